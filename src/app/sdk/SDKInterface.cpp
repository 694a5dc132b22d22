/*
 * Supplies the answers the game gets when no publisher's SDK stands behind the interface. The base
 * class logs game events, takes the version and app id from `PlatformHelper` and refuses
 * purchases, while `SDKInterfaceDefault` fills in the operations that the base leaves abstract.
 * Operations with a callback call it before they return, so a caller must be ready for the answer
 * inside its own call. An empty callback is allowed and skipped.
 */
#include "app/sdk/SDKInterface.h"

#include "app/core/ConstantKeys.h"
#include "app/save/PlayerPrefsEx.h"
#include "app/sdk/PlatformHelper.h"
#include "app/util/Utils.h"
#include "engine/core/Logging.h"
#include "engine/platform/Device.h"

namespace keld {
namespace {

void LogUnsupported() { LogInfo("接口未实现"); }

// The first call makes the id and stores it in the preferences; later calls find it there. An
// empty stored text counts as no id, so it is replaced by a new one.
std::string FakeDeviceId() {
    std::string id = PlayerPrefsEx::GetString(Constant::KEY_FAKE_DEVICE_ID);
    if (id.empty()) {
        id = Utils::RandomString();
        PlayerPrefsEx::SetString(Constant::KEY_FAKE_DEVICE_ID, id);
        LogInfo("随机生成设备ID字符串");
    }
    return id;
}

}  // namespace

void SDKInterface::OnGameLoadingShow() { LogInfo("GameEvent: OnGameLoadingShow"); }

void SDKInterface::OnGameAppShow() { LogInfo("GameEvent: OnGameAppShow"); }

// The extra parameters of the level events are left out of the log here; a binding that needs them
// has to override these methods.
void SDKInterface::OnGameLevelStart(const std::string& levelId, const Bag&) {
    LogInfo("GameEvent: OnGameLevelStart={}", levelId);
}

void SDKInterface::OnGameLevelFinished(const std::string& levelId, int score, const Bag&) {
    LogInfo("GameEvent: OnGameLevelFinished={0},{1}", levelId, score);
}

void SDKInterface::OnGameLevelFail(const std::string& levelId, int score, const Bag&) {
    LogInfo("GameEvent: OnGameLevelFail={0},{1}", levelId, score);
}

void SDKInterface::SetClipboardData(const std::string& text) { Device::SetClipboard(text); }

std::string SDKInterface::AppVersion() { return PlatformHelper::kAppVersion; }

std::string SDKInterface::GetUserID() { return FakeDeviceId(); }

std::string SDKInterface::GetAppId() { return PlatformHelper::kAppId; }

// Uses the same stored key as `GetUserID`, so the two ids are equal whichever is asked for first.
std::string SDKInterface::GetDeviceId() { return FakeDeviceId(); }

std::string SDKInterface::FetchAgeLimitTips() {
    LogInfo("当前平台不支持：适龄提示");
    return "";
}

std::string SDKInterface::GetLocalizedProductPrice(const std::string&) {
    LogInfo("未实现接口");
    // An empty text stands for an unknown price, so the caller has to cope with having none to
    // show.
    return "";
}

void SDKInterface::Purchase(const std::string&, std::function<void(bool)> callback) {
    LogUnsupported();
    if (callback) callback(false);
}

void SDKInterface::RestorePurchases(std::function<void(int)> successCallback) {
    LogUnsupported();
    // The answer is a status number, not a count of restored goods: 0 is `kRestoreFailed`.
    if (successCallback) successCallback(kRestoreFailed);
}

void SDKInterface::OnGameInteractable() { LogUnsupported(); }

void SDKInterface::OnGamePauseButtonClicked(bool) { LogUnsupported(); }

void SDKInterface::OnItemTransaction(const Bag&) { LogUnsupported(); }

void SDKInterface::EnablePremium() { LogUnsupported(); }

void SDKInterface::DisEnablePremium() { LogUnsupported(); }

void SDKInterface::OnRewardedVideoButtonShown(const std::string&) { LogUnsupported(); }

// Nothing needs preparing, but the `co_await` makes this body a coroutine, and start-up goes on
// after a single frame.
Routine SDKInterfaceDefault::Init() { co_await WaitFrame(); }

bool SDKInterfaceDefault::OpenPersonalPrivacySettingWindow() {
    LogInfo("当前平台不支持：打开隐私协议");
    return false;
}

bool SDKInterfaceDefault::OpenUserProtocol() {
    LogInfo("当前平台不支持：打开用户协议");
    return false;
}

void SDKInterfaceDefault::ReportEvent(const std::string& eventName, const Bag&) {
    LogInfo("当前平台不支持：数据上报--{}", eventName);
}

void SDKInterfaceDefault::VerifySensitiveWords(const std::string&, std::function<void(bool)> callback) {
    LogInfo("当前平台不支持：敏感词检测");
    // Answers true without looking at the words, so the result says nothing about them.
    if (callback) callback(true);
}

std::string SDKInterfaceDefault::FilterSensitiveWords(const std::string& words) {
    LogInfo("当前平台不支持：过滤敏感词");
    // The words come back unchanged, so text shown after this call may be exactly what was typed.
    return words;
}

bool SDKInterfaceDefault::InAppRating() {
    LogInfo("当前平台不支持：评分");
    // False tells the caller that no rating was opened, as with the two windows above.
    return false;
}

}  // namespace keld
