/*
 * Sends the game's requests to its server and sorts each outcome into the caller's `success` or
 * `fail`. The public calls build a body, wrap `success` in a reply handler and hand both to Post,
 * which tests the reply's "code" in one place. A handler given to Post therefore sees accepted
 * replies only, and has just its own members left to check.
 */
#include "model/net/NetAPI.h"

#include "app/core/GameSettings.h"
#include "app/net/NetManager.h"
#include "app/sdk/SDKManager.h"
#include "engine/core/Logging.h"
#include "engine/core/Text.h"
#include "engine/platform/Device.h"

namespace keld::NetAPI {

namespace {

// Calling an empty std::function throws std::bad_function_call, so the caller's callbacks are run
// through this test.
template <class Function, class... Args>
void CallIfGiven(const Function& callback, const Args&... args) {
    if (callback) callback(args...);
}

/// A member that is a whole number, or a text that spells one.
std::optional<int64_t> NumberIn(const Data& reply, std::string_view name) {
    const Data* member = reply.Find(name);
    if (member && member->GetKind() == Data::Kind::Int) return member->AsInt();
    // A "code" sent as the text "0" counts like the number 0; an absent member gives nullopt.
    return member ? TryParseLong(member->Text()) : std::nullopt;
}

/// A body that names this device, followed by `texts`.
Data BodyOf(std::initializer_list<std::pair<std::string_view, std::string>> texts) {
    Data body = Data::Map();
    body.Add("did", Data::OfText(SDKManager::Instance()->GetDeviceId()));
    for (const auto& [name, text] : texts) body.Add(name, Data::OfText(text));
    return body;
}

void Post(const char* path, const Data& body, NetManager::Success accepted, const Callback& fail) {
    // Both handlers own copies of what they need, because they run after Post has returned and its
    // parameters are gone.
    const auto onReply = [accepted = std::move(accepted), fail](const Data& reply) {
        // An empty optional never equals 0, so a reply without a readable "code" is refused as
        // well.
        if (NumberIn(reply, "code") == 0) return accepted(reply);
        CallIfGiven(fail);
    };
    const auto onFailure = [fail](const std::string& error) {
        WriteLog(Severity::Warning, error);
        CallIfGiven(fail);
    };
    NetManager::Instance()->Post(GameSettings::Instance()->HttpUrl + path, body, onReply, onFailure);
}

NetManager::Success IgnoringReply(Callback success) {
    return [success = std::move(success)](const Data&) { CallIfGiven(success); };
}

}  // namespace

void LoadConfig(std::function<void(const Data&)> success, Callback fail) {
    const auto accepted = [success](const Data& reply) {
        const Data* config = reply.Find("config");
        // An accepted reply without "config" is still a success.
        CallIfGiven(success, config ? *config : Data());
    };
    Post("services/loadConfig", Data::Map(), accepted, fail);
}

void commitIssue(const std::string& content, Callback success, Callback fail) {
    if (!GameSettings::Instance()->NetEnable) {
        LogWarn("提交失败：服务器未启用");
        return;
    }
    // The server expects this platform name from every client.
    const Data body = BodyOf({{"content", content},
                              {"version", SDKManager::Instance()->AppVersion()},
                              {"platform", "Android"},
                              {"deviceKind", Device::Model()}});
    Post("player/commitIssue", body, IgnoringReply(std::move(success)), fail);
}

void Lottery(int lotteryCount, std::function<void(int)> success, Callback fail) {
    Data body = BodyOf({});
    // Added separately because BodyOf writes texts only, and the count is sent as a number.
    body.Add("lotteryCount", Data::OfInt(lotteryCount));
    const auto accepted = [success, fail](const Data& reply) {
        const auto rewardType = NumberIn(reply, "rewardType");
        // An accepted reply that names no reward is turned into a failure here, which is why
        // `fail` is captured as well as passed to Post. Only one of the two uses can run for a
        // reply.
        if (!rewardType) return CallIfGiven(fail);
        CallIfGiven(success, static_cast<int>(*rewardType));
    };
    Post("services/lottery", body, accepted, fail);
}

void CommitAddress(const std::string& name, const std::string& phone, const std::string& qq, const std::string& address,
                   Callback success, Callback fail) {
    const Data body = BodyOf({{"name", name}, {"phone", phone}, {"qq", qq}, {"address", address}});
    Post("services/commitAddress", body, IgnoringReply(std::move(success)), fail);
}

}  // namespace keld::NetAPI
