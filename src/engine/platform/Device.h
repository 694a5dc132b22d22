#pragma once

#include <string>

namespace keld {

/// Small services of the machine that the game runs on.
class Device {
public:
    /// The desktop's clipboard while a window is open; without one, a clipboard private to the game.
    static void SetClipboard(const std::string& text);
    static std::string Clipboard();

    /// Hands an address with a scheme to the desktop's handler, without a shell; false when it is refused or fails.
    /// Without a window the address is only remembered.
    static bool OpenUrl(const std::string& url);
    /// The last address that OpenUrl accepted.
    static const std::string& LastOpenedUrl();

    /// The user's language as "en", "pt-BR" or "zh-TW"; "en" when the environment names none.
    static std::string Language();

    /// The system and processor kind, such as "Linux x86_64".
    static std::string Model();

    /// Desktops have no vibration motor, so this does nothing.
    static void Vibrate() {}

    /// Whether any network interface other than loopback is up and has an address.
    static bool IsNetworkReachable();

    /// The most frames a second that the main loop runs; 0 or less leaves the pace to the display.
    static void SetTargetFrameRate(int framesPerSecond);
    static int TargetFrameRate();
    /// Whether the screen may go to sleep while the game is open.
    static void SetScreenSleepAllowed(bool allowed);
};

}  // namespace keld
