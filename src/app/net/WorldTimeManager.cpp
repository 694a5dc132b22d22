#include "app/net/WorldTimeManager.h"

#include <algorithm>
#include <list>

#include "app/core/ConstantKeys.h"
#include "app/core/GameSettings.h"
#include "app/dialog/DialogManager.h"
#include "app/save/GameClock.h"
#include "app/save/PlayerPrefsEx.h"
#include "app/util/TimeHelper.h"
#include "app/util/Utils.h"
#include "engine/core/Logging.h"
#include "engine/core/Time.h"
#include "engine/net/TimeQuery.h"

namespace keld {
namespace {

/// How often the clock is checked while it is not safe, of the servers that are due.
constexpr float kPollInterval = 1;
constexpr float kFetchTimeout = 10;
constexpr int kReplyTimeoutMs = 9000;
/// A measurement this close to the present correction changes nothing, and two this close agree.
constexpr int64_t kDeadBandMs = 30000;
/// A measurement that would move the game's time on by more than this needs a second one.
constexpr int64_t kDoubtfulMs = kMsPerDay;
/// The kind of failure of a server whose far answer no other confirms, apart from what its errors say.
constexpr const char* kDoubted = "doubted";

std::list<TimeQuery> AskServers(const std::vector<std::string>& hosts) {
    const GameSettings& settings = *GameSettings::Instance();
    std::list<TimeQuery> queries;
    for (const std::string& host : hosts) {
        try {
            queries.emplace_back(host, settings.NTP_PORT, kReplyTimeoutMs);
        } catch (const std::system_error&) {
            LogWarn("线程错误");
        }
    }
    return queries;
}

/// Drops the queries that have failed, up to the first that has a time, and measures the correction that it asks for.
/// The failures go to `retries`; an answer goes there once it is taken or doubted.
std::optional<WorldTimeManager::Measurement> TakeAnswer(std::list<TimeQuery>& queries, TimeServerRetries& retries) {
    std::optional<WorldTimeManager::Measurement> answer;
    queries.remove_if([&](const TimeQuery& query) {
        if (answer || !query.IsDone()) return false;
        try {
            answer = {query.Host(), query.Server(), query.UnixMs() - TimeHelper::ClientNow()};
        } catch (const std::runtime_error& error) {
            retries.Failed(query.Host(), error.what(), Time::Now());
        }
        return true;
    });
    return answer;
}

/// The queries still waiting when the fetch's time is up have failed as a silent server's do.
void GiveUp(const std::list<TimeQuery>& queries, TimeServerRetries& retries) {
    for (const TimeQuery& query : queries) {
        if (query.IsDone()) continue;
        retries.Failed(query.Host(), fmt::format("{}: {}", query.Host(), UdpQuery::kNoReply), Time::Now());
    }
}

}  // namespace

REGISTER_CLASS(WorldTimeManager);

void WorldTimeManager::OnStart() {
    MessageManager::Instance().AddListener(CommonEventType::COMMON_EVENT_TYPE_GAME_SHOW, this);
    // An unreadable shift must not keep the clock from being checked.
    Guarded(Constant::KEY_GM_OFFLINE_TIME,
            [this] { _addGMOffLineTime = PlayerPrefsEx::GetObject<int>(Constant::KEY_GM_OFFLINE_TIME).value_or(0); });
    // The game's time starts with the game, so that every save from then on keeps its anchor.
    GameClock::Now();
    mIsNTPEnable = GameSettings::Instance()->NTP_CHECK_ENABLE;
    if (!mIsNTPEnable) return;
    // A server that does not answer, or whose answer is doubted, is asked again less and less often. Once any is due,
    // all are asked, so that two far answers that agree always meet in one fetch.
    const auto fetchIfStale = [this] {
        if (mIsFetching || mWorldTimeValid) return;
        const std::vector<std::string>& hosts = GameSettings::Instance()->NTP_SERVER_URL_LIST;
        if (std::ranges::any_of(hosts, [&](const std::string& host) { return mRetries.IsDue(host, Time::Now()); })) {
            GetWorldTime();
        }
    };
    fetchIfStale();
    StartScheduler(fetchIfStale, kPollInterval, kForever);
}

void WorldTimeManager::MessageCallbackHandler(const std::string&, const Value&) {
    mWorldTimeValid = false;
    LogInfo("非安全时间");
}

int64_t WorldTimeManager::TimestampNow() const { return GameClock::Now() + _addGMOffLineTime * kMsPerSecond; }

void WorldTimeManager::AddGMOffLineTime(int offLine) {
    using Limits = std::numeric_limits<int>;
    _addGMOffLineTime =
        static_cast<int>(Clamp<int64_t>(int64_t{_addGMOffLineTime} + offLine, Limits::min(), Limits::max()));
    PlayerPrefsEx::SetObject(Constant::KEY_GM_OFFLINE_TIME, _addGMOffLineTime);
}

bool WorldTimeManager::Adopt(const Measurement& measured, std::vector<Measurement>& doubted) {
    const int64_t offset = measured.offset;
    // A trusted time ahead of the game's is time that has passed, as after a new boot; one behind changes nothing.
    // The device's date is no measure: within a boot it moves nothing that the game counts.
    const int64_t trusted = Utils::TimestampNow() + offset;
    const int64_t ahead = trusted - GameClock::Now();
    // With the servers off there is no answer to doubt: the device's clock is all there is.
    const bool isDoubtful = !measured.server.empty() && ahead > kDoubtfulMs;
    const auto agrees = [&](const Measurement& earlier) {
        return earlier.server != measured.server && std::abs(offset - earlier.offset) <= kDeadBandMs;
    };
    if (isDoubtful && !std::ranges::any_of(doubted, agrees)) {
        mRetries.Failed(measured.host, kDoubted, Time::Now(),
                        fmt::format("The time server {} puts the game's time {} ms ahead; that counts only when "
                                    "another server agrees",
                                    measured.server, ahead));
        doubted.push_back(measured);
        return false;
    }
    // The servers whose answers are taken, by this one's or by agreeing with it, are doubted no more.
    mRetries.Answered(measured.host);
    for (const Measurement& earlier : doubted) {
        if (agrees(earlier)) mRetries.Answered(earlier.host);
    }
    if (std::abs(offset - mOffsetTime) > kDeadBandMs) mOffsetTime = offset;
    mWorldTimeValid = true;
    if (!measured.server.empty() && ahead > kDeadBandMs) GameClock::Reach(trusted);
    return true;
}

Routine WorldTimeManager::GetWorldTime(std::function<void(int64_t)> callback) {
    return Fetch(GameSettings::Instance()->NTP_SERVER_URL_LIST, std::move(callback));
}

Routine WorldTimeManager::Fetch(std::vector<std::string> hosts, std::function<void(int64_t)> callback) {
    if (std::exchange(mIsFetching, true)) {
        LogWarn("当前正在更新世界时间，无法重复获取");
        co_return;
    }
    // The queries and the far answers belong to this fetch alone, so that neither a late answer nor a server's
    // earlier one can count for the next.
    std::list<TimeQuery> queries;
    std::vector<Measurement> doubted;
    bool adopted = !mIsNTPEnable && Adopt({}, doubted);
    if (mIsNTPEnable) queries = AskServers(hosts);
    const double deadline = Time::Now() + kFetchTimeout;
    while (!adopted && !queries.empty() && Time::Now() < deadline) {
        co_await WaitFrame();
        const std::optional<Measurement> answer = TakeAnswer(queries, mRetries);
        adopted = answer && Adopt(*answer, doubted);
    }
    if (!adopted) GiveUp(queries, mRetries);
    mIsFetching = false;

    if (adopted) {
        const DateTime now = Utils::TimestampToDateTime(TimestampNow(), GameSettings::Instance()->TIMEZONE_OFFSET_HOUR);
        LogInfo("获取时间成功：{} 误差值：{}", now.ToString(), mOffsetTime);
    } else {
        LogInfo("获取时间失败");
    }
    if (callback) callback(adopted ? Utils::TimestampNow() + mOffsetTime : 0);
}

Routine WorldTimeManager::UpdateWorldTime() {
    while (!mWorldTimeValid) {
        LogInfo("UpdateWorldTime");
        if (!mIsFetching) GetWorldTime();
        while (mIsFetching) co_await WaitFrame();
        if (mWorldTimeValid) break;
        const Future<bool> confirmed;
        DialogManager::Instance()->AddPopDialog("连接超时，请检查网络后重试", [confirmed] { confirmed.Set(true); });
        co_await confirmed.Arrival();
    }
}

}  // namespace keld
