#pragma once

#include <string_view>

namespace keld {

/// The plugin's two developer switches, kept across runs in the platform's preference store.
struct YoltPreferences {
    static constexpr const char* TEST_ADS_KEY = "yolt_test_ads_enabled";
    static constexpr const char* DEBUG_MODE_KEY = "yolt_debug_mode_enabled";

    /// The ad network serves test ads.
    static bool IsTestAdsEnabled() { return GetBool(TEST_ADS_KEY, false); }
    static void SetTestAdsEnabled(bool enabled) { SetBool(TEST_ADS_KEY, enabled); }
    /// The ad library logs every call and samples all diagnostics.
    static bool IsDebugModeEnabled() { return GetBool(DEBUG_MODE_KEY, false); }
    static void SetDebugModeEnabled(bool enabled) { SetBool(DEBUG_MODE_KEY, enabled); }

    /// A switch is on only when it holds exactly 1.
    static bool GetBool(std::string_view key, bool fallback);
    static void SetBool(std::string_view key, bool value);
};

}  // namespace keld
