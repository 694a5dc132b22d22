/*
 * Builds two debugger pages, one for the ad plugin and one for the context signals. Both ask to be
 * set up again when shown, so values read as plain text during setup are fresh at each visit.
 * Labels and buttons that get a function instead read their value when that function runs. The
 * plugin page also changes state: its switches write to the stored preferences and to the running
 * plugin.
 */
#include "publisher/yolt/debugger/YoltDebuggerScreens.h"

#include "engine/core/Text.h"
#include "publisher/core/Utilities.h"
#include "publisher/debugger/DebuggerPanel.h"
#include "publisher/localization/Localization.h"
#include "publisher/yolt/YoltPreferences.h"
#include "publisher/yolt/YoltSdk.h"
#include "publisher/yolt/signals/YoltAmbrel.h"

namespace keld {
namespace {

std::string YesOrNo(bool yes) { return Localization::GetTranslation(yes ? "Yes" : "No"); }

}  // namespace

std::string YoltDebuggerScreen::GetTitle() const { return Localization::GetTranslation("YOLT Debugger"); }

void YoltDebuggerScreen::SetupScreen(Debugger::Screen& screen) {
    // The switches start from the stored preferences, not from what the running plugin reports.
    _isTestAdsEnabled = YoltPreferences::IsTestAdsEnabled();
    _isDebugModeEnabled = YoltPreferences::IsDebugModeEnabled();
    screen.Label(Localization::GetTranslation("Status"));
    // Passed as a function, so the state can be asked for after the page is built, for example
    // when the plugin starts later.
    screen.Label(Localization::GetTranslation("YOLT Initialized"), [] { return YesOrNo(YoltSdk::IsSdkInitialized()); });
    screen.Label(Localization::GetTranslation("Debug Settings"));
    // The callback keeps a pointer to this page, so the page must outlive the toggle.
    screen.Toggle(Localization::GetTranslation("Enable Test Ads"), _isTestAdsEnabled, [this](bool enabled) {
        _isTestAdsEnabled = enabled;
        YoltPreferences::SetTestAdsEnabled(enabled);
        // The preference alone would not reach the plugin that is already running, so the switch
        // is applied to it as well.
        YoltSdk::SetTestAdsEnabled(enabled);
    });
    screen.Toggle(Localization::GetTranslation("Enable Debug Mode"), _isDebugModeEnabled, [this](bool enabled) {
        _isDebugModeEnabled = enabled;
        YoltPreferences::SetDebugModeEnabled(enabled);
        YoltSdk::SetDebugModeEnabled(enabled);
    });
    screen.Button(Localization::GetTranslation("Copy SDK Info"), [] {
        // Without a snapshot the clipboard keeps what it held.
        if (const auto info = YoltSdk::LogSdkStateSnapshot()) StringExtension::CopyToClipboard(*info);
    });
}

std::string YoltAmbrelDebuggerScreen::GetTitle() const { return Localization::GetTranslation("Ambrel Debugger"); }

void YoltAmbrelDebuggerScreen::SetupScreen(Debugger::Screen& screen) {
    screen.Label(Localization::GetTranslation("Status"));
    screen.Label(Localization::GetTranslation("Initialized"), YesOrNo(YoltAmbrel::IsSdkInitialized()));
    // This is the key the signals SDK holds now, while the one further down comes from the loaded
    // configuration. They can differ, and both are masked before they are shown.
    screen.Label(Localization::GetTranslation("License Key"),
                 YoltAmbrelConfiguration::Mask(YoltAmbrel::SDKLicenseKey()));
    screen.Label(Localization::GetTranslation("Marlix Settings"));
    const YoltAmbrelConfiguration configuration = YoltAmbrel::LoadedAmbrelConfiguration();
    screen.Label(Localization::GetTranslation("Enabled"), YesOrNo(configuration.enabled));
    // The translation carries the placeholder, so each language can place the number itself: a
    // delay of 250 turns "<number> ms" into "250 ms".
    screen.Label(Localization::GetTranslation("Delay"), ReplaceAll(Localization::GetTranslation("<number> ms"),
                                                                   "<number>", std::to_string(configuration.delay)));
    screen.Label(Localization::GetTranslation("License Key"), configuration.MaskedLicenseKey());
    screen.Label(Localization::GetTranslation("Infos"));
    screen.Label(Localization::GetTranslation("SDK Version"), YoltAmbrel::SDKVersion());
    screen.Label(Localization::GetTranslation("Golden Signals"),
                 [] { return WriteJson(SignalsToData(YoltAmbrel::LatestSignals())); });
    screen.Button(Localization::GetTranslation("Copy Golden Signals"), [] {
        // Reads the signals again at the press, so the copy can be newer than the text on the
        // page.
        StringExtension::CopyToClipboard(WriteJson(SignalsToData(YoltAmbrel::LatestSignals()), true));
    });
}

void RegisterYoltDebuggerScreens() {
    Debugger::DebuggerPanel::Register(std::make_unique<YoltDebuggerScreen>());
    Debugger::DebuggerPanel::Register(std::make_unique<YoltAmbrelDebuggerScreen>());
}

}  // namespace keld
