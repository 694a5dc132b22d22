/*
 * Passes the game's requests on to the device, the file helper or the log. The only state is the
 * notch flag, which is shared by the whole program and stays false until `SimulateNotch` sets it.
 */
#include "app/sdk/PlatformHelper.h"

#include "app/core/GameSettings.h"
#include "app/util/FileHelper.h"
#include "engine/core/Folders.h"
#include "engine/core/Logging.h"
#include "engine/net/Transfer.h"
#include "engine/platform/Device.h"

namespace keld {
namespace {

struct Notch {
    bool present = false;
};

}  // namespace

bool PlatformHelper::IsNotch() { return Global<Notch>().present; }

void PlatformHelper::SimulateNotch(bool present) { Global<Notch>().present = present; }

void PlatformHelper::GotoOtherApp(const std::string& url) { Device::OpenUrl(url); }

void PlatformHelper::AddQQClub(const std::string&, const std::string& qqkey) {
    const GameSettings& settings = *GameSettings::Instance();
    if (settings.QQLinkPrefix.empty()) return LogWarn("The settings name no link to the chat group");
    // The page address and key are encoded together as one value, so that the question mark and
    // ampersands in it are not read as parts of the outer link. The group number is not used.
    const std::string page =
        fmt::format("http://{}/cgi-bin/qm/qr?from=app&p=android&jump_from=webapi&k=", settings.QQGroupHost);
    GotoOtherApp(settings.QQLinkPrefix + UrlEncode(page + qqkey));
}

void PlatformHelper::CopyText(const std::string& text) { Device::SetClipboard(text); }

void PlatformHelper::ClearAdCache() { FileHelper::DeleteFile(Folders::UserData(), ".apk"); }

void PlatformHelper::InAppRating() { LogWarn("应用内评分：未实现"); }

// Strength and frequency are ignored here, as is the preset below: each call gives the same plain
// vibration.
void PlatformHelper::PlayEmphasis(float, float) { Device::Vibrate(); }

void PlatformHelper::PlayPreset(int) { Device::Vibrate(); }

}  // namespace keld
