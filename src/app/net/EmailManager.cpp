/*
 * Builds a feedback mail from the settings, the device details and the caller's text, and sends it
 * on a routine that outlives the call. A stored flag is checked first and set as soon as the send
 * has been started, without waiting for its result, so a mail that fails later still uses up the
 * try.
 */
#include "app/net/EmailManager.h"

#include <cstdlib>

#include <sys/utsname.h>

#include "app/core/GameSettings.h"
#include "app/save/ReflashDataManager.h"
#include "app/sdk/SDKManager.h"
#include "engine/core/Data.h"
#include "engine/core/Logging.h"
#include "engine/net/Transfer.h"

namespace keld {
namespace {

std::string AccountPassword(const GameSettings& settings) {
    const char* password = std::getenv("KELDRIMSTOW_MAIL_PASSWORD");
    // A variable that is set but empty counts as unset, so the settings' password is used then
    // too.
    return password && *password ? password : settings.DEV_EMAIL_PASSWORD;
}

std::string DeviceModel() {
    // Zeroed first, so that both fields are terminated strings even where uname fills nothing in.
    utsname system{};
    uname(&system);
    return fmt::format("{} {}", system.sysname, system.machine);
}

}  // namespace

void EmailManager::SendEmail(const std::string& title, const std::string& content) {
    ReflashDataManager& today = *ReflashDataManager::Instance();
    if (today.GetBool(SAVE_KEY_SEND_EMAIL_KEY)) {
        LogWarn("今日已上报，不再重复上报");
        return;
    }
    _sendEmail(FeedbackMail(title, content));
    today.SetBool(SAVE_KEY_SEND_EMAIL_KEY, true);
}

MailMessage EmailManager::FeedbackMail(const std::string& title, const std::string& content) {
    const GameSettings& settings = *GameSettings::Instance();
    return {.host = settings.SMTP_SERVER,
            .port = settings.DEV_EMAIL_PORT,
            .from = settings.DEV_EMAIL,
            .password = AccountPassword(settings),
            .to = settings.DEV_EMAIL,
            .subject = title,
            .body = FeedbackBody(content)};
}

std::string EmailManager::FeedbackBody(const std::string& content) {
    Data body = Data::Map();
    body.Add("did", Data::OfText(SDKManager::Instance()->GetDeviceId()));
    body.Add("version", Data::OfText(SDKManager::Instance()->AppVersion()));
    body.Add("platform", Data::OfText("Android"));
    body.Add("deviceKind", Data::OfText(DeviceModel()));
    body.Add("content", Data::OfText(content));
    // Written as JSON so that quotes and line breaks in the player's text cannot break the
    // structure of the body.
    return WriteJson(body);
}

// The mail is taken by value because the routine goes on after SendEmail has returned; a reference
// to the caller's temporary would dangle after the first wait.
Routine EmailManager::_sendEmail(MailMessage mail) {
    Transfer transfer(mail);
    while (!transfer.Poll()) co_await WaitFrame();
    if (!transfer.Result().Succeeded()) LogError("The mail was not sent: {}", transfer.Result().error);
}

}  // namespace keld
