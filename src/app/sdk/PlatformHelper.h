#pragma once

#include <string>

namespace keld {

/// The device's services that the game uses outside the publisher's SDK.
struct PlatformHelper {
    static constexpr const char* kAppVersion = "1.0.0";
    static constexpr const char* kAppId = "keldrimstow";

    /// Whether part of the screen's height is cut off by the device's shape.
    static bool IsNotch();
    /// A desktop window has no notch; tests and tools can pretend that it has.
    static void SimulateNotch(bool present);
    static void GotoOtherApp(const std::string& url);
    /// Opens the messenger on the page for joining the group.
    static void AddQQClub(const std::string& qqNum, const std::string& qqkey);
    static void CopyText(const std::string& text);
    /// Deletes downloaded ad packages from the game's data folder.
    static void ClearAdCache();
    static void InAppRating();

    static void PlayEmphasis(float amplitude, float frequency);
    static void PlayPreset(int presetType);
};

}  // namespace keld
