/*
 * Turns taps on a hidden rectangle into one of two actions once a scheduled check reads their
 * number: copying the user id, or asking the test-tools server for a permission number and opening
 * the panel when that is not 0. The taps share one counter, which the check reads and clears in a
 * single step. The request posts the user and app details through NetManager, and a transfer error
 * and a refusing reply meet in the same logging failure callback.
 */
#include "app/gm/GameConfigSwitchComponent.h"

#include "app/core/GameSettings.h"
#include "app/dialog/DialogManager.h"
#include "app/gm/GameConfigComponent.h"
#include "app/net/NetManager.h"
#include "app/sdk/SDKManager.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

constexpr float kClickIntervalTime = 2;
constexpr int kShowInfoTarget = 6;
constexpr int kRequestTarget = 8;
constexpr float kSpinnerDelay = 2;

/// Throws, with the reason, when the reply grants or denies nothing.
int PermissionIn(const Data& reply) {
    // The code is checked before the permissions, so a reply with code 3 is reported with that
    // code and not as one that lacks permissions.
    const Data* code = reply.Find("code");
    if (!code) throw std::runtime_error("返回数据为空");
    if (code->AsInt() != 0) throw std::runtime_error(fmt::format("code错误:{0}", code->AsInt()));
    const Data* permissions = reply.Find("permissions");
    if (!permissions) throw std::runtime_error("权限未下发");
    int permission = 0;
    FromData(permission, *permissions);
    return permission;
}

// One handler serves both outcomes, so the loading indicator comes down after a failure as it does
// after a reply.
void AskForPanel() {
    DialogManager::Instance()->AddLoadingCricle(kSpinnerDelay);
    const auto answered = [](int permission) {
        DialogManager::Instance()->RemoveLoadingCricle();
        if (permission != 0) GameConfigComponent::Instance()->ShowGameConfig();
    };
    // The reason is dropped here because GetPermission has already logged it; passing 0 keeps the
    // panel shut.
    GameConfigSwitchComponent::GetPermission(answered, [answered](const std::string&) { answered(0); });
}

}  // namespace

REGISTER_CLASS(GameConfigSwitchComponent);

void GameConfigSwitchComponent::ButtonClick() {
    LogInfo("点击次数：{0}", ++ClickCount);
    // The first tap of a count starts no timer; from the second on each tap asks for a check.
    if (ClickCount != 1) StartSchedulerOnce([this] { ShowGameConfig(); }, kClickIntervalTime);
}

void GameConfigSwitchComponent::ShowGameConfig() {
    // The count is cleared before anything acts on it, so a further check with no new tap finds 0
    // and does nothing.
    const int taps = std::exchange(ClickCount, 0);
    // Only the exact totals act: 7 taps copy nothing, and 9 ask for nothing.
    if (taps == kRequestTarget) {
        AskForPanel();
    } else if (taps == kShowInfoTarget) {
        SDKManager::Instance()->SetClipboardData(SDKManager::Instance()->GetUserID());
        DialogManager::Instance()->AddTipDialog("用户id已复制到剪切板");
    }
}

void GameConfigSwitchComponent::GetPermission(std::function<void(int)> success,
                                              std::function<void(const std::string&)> fail) {
    const auto failed = [fail = std::move(fail)](const std::string& reason) {
        LogWarn("{}", reason);
        fail(reason);
    };
    const std::string& server = GameSettings::Instance()->TestToolsUrl;
    if (server.empty()) return failed("The settings name no test-tools server");

    SDKManager& sdk = *SDKManager::Instance();
    Data body = Data::Map();
    body.Add("uid", Data::OfText(sdk.GetUserID()));
    body.Add("appId", Data::OfText(sdk.GetAppId()));
    body.Add("appVersion", Data::OfText(sdk.AppVersion()));
    const auto replied = [success = std::move(success), failed](const Data& reply) {
        int permission = 0;
        try {
            permission = PermissionIn(reply);
        } catch (const std::runtime_error& refusal) {
            return failed(refusal.what());
        }
        // The call stands outside the try block, so an exception from the callback is not taken
        // for a refusal, which would call the failure callback as well.
        success(permission);
    };
    NetManager::Instance()->Post(server + "/tools/testPermission", body, replied, failed);
}

}  // namespace keld
