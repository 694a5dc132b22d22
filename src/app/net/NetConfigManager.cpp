/*
 * Fetches the server's key/value configuration with a few retries and works out from it whether
 * the lottery is open. The lookups go through TextOr, which answers from the loaded map or else
 * with the fallback from the settings. The status is worked out even when all tries fail, from
 * whatever the map then holds, which is nothing before the first success.
 */
#include "app/net/NetConfigManager.h"

#include "app/core/GameSettings.h"
#include "app/net/WorldTimeManager.h"
#include "app/util/Utils.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

constexpr int kMaxAttempts = 3;
constexpr float kRetryDelay = 1;
constexpr const char* kDatePattern = "yyyy年MM月dd日";

/// Reads "year-month-day".
std::optional<DateTime> ParseDate(const std::string& text) {
    try {
        const std::vector<int> numbers = Utils::ParseIntStrings(text, '-');
        // "2024-5-1" gives three numbers and a date; "2024-5" gives two and falls through to the
        // empty result without a log line.
        if (numbers.size() == 3) return DateTime(numbers[0], numbers[1], numbers[2]);
    } catch (const std::logic_error& error) {
        LogWarn("Lottery date {}: {}", text, error.what());
    }
    return std::nullopt;
}

}  // namespace

REGISTER_CLASS(NetConfigManager);

void NetConfigManager::Init() {
    if (GameSettings::Instance()->NetEnable) LoadNetConfig();
}

Routine NetConfigManager::LoadNetConfig() {
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        if (attempt > 1) co_await WaitSeconds(kRetryDelay);
        LogInfo("加载服务器配置:{}", attempt);
        // Each try has a Future of its own, so a late callback from an earlier try cannot answer
        // for this one.
        const Future<std::optional<Data>> answer;
        mLoadConfig([answer](const Data& config) { answer.Set(config); }, [answer] { answer.Set(std::nullopt); });
        // This wait has no time limit of its own: if the installed request calls neither callback,
        // the routine stays here and no retry follows.
        co_await answer.Arrival();
        if (answer.Get()) {
            LogInfo("加载服务器配置：成功");
            mNetConfig = *answer.Get();
            break;
        }
        LogWarn("加载服务器配置：失败");
    }
    OnNetConfigLoaded();
}

void NetConfigManager::UpdateLotteryActiveOpenStatus() {
    const GameSettings& settings = *GameSettings::Instance();
    if (!settings.LotteryEnable) return;
    // A missing key gives the empty text and closes the lottery, so the settings' dates alone
    // never open it. A JSON boolean true passes as well as the text "true", since TextOr writes it
    // out as JSON.
    if (TextOr("lotteryEnable", "") != "true") {
        mIsLotteryActiveOpen = false;
        LogInfo("抽奖活动未开启");
        return;
    }
    LogInfo("抽奖活动开启");
    const std::string startText = TextOr("lotteryStartTime", settings.LotteryStartTime);
    const std::string endText = TextOr("lotteryEndTime", settings.LotteryEndTime);
    LogInfo("抽奖活动时间：{0}——{1}", startText, endText);
    const auto start = ParseDate(startText);
    const auto end = ParseDate(endText);
    if (!start || !end) return;

    mStartTime = *start;
    // The end date counts as a whole day: 2024-5-3 becomes 2024-5-3 23:59:59.
    mEndTime = end->AddDays(1).AddSeconds(-1);
    const DateTime now =
        Utils::TimestampToDateTime(WorldTimeManager::Instance()->TimestampNow(), settings.TIMEZONE_OFFSET_HOUR);
    // This is a snapshot for the moment of the call, by the rules' clock with its GM shift; the
    // flag does not change by itself when the window opens or ends. Both comparisons are strict,
    // so the two boundary instants are outside.
    mIsLotteryActiveOpen = mStartTime < now && now < mEndTime;
}

std::string NetConfigManager::GetLotteryActiveTime() const {
    return mStartTime.ToString(kDatePattern) + "-" + mEndTime.ToString(kDatePattern);
}

std::string NetConfigManager::GetQQKey() const {
    return TextOr("androidQQKey", GameSettings::Instance()->QQKeyAndroid);
}

std::string NetConfigManager::GetQQNum() const {
    return TextOr("androidQQNum", GameSettings::Instance()->QQNumAndroid);
}

std::string NetConfigManager::TextOr(std::string_view key, const std::string& fallback) const {
    const Data* value = mNetConfig.Find(key);
    // A JSON null counts as a missing key. Values that are not text come back as JSON, so the
    // number 12345 gives "12345".
    if (!value || value->IsNull()) return fallback;
    return value->IsText() ? value->Text() : WriteJson(*value);
}

}  // namespace keld
