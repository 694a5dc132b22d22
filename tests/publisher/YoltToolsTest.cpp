/*
 * Checks the plugin's stored switches, its logger, the handling of the licence key and the two
 * debugger pages. The page tests open the panel with its key, act by taps and read values back by
 * their caption. The logger's level and custom log are static state, which the base fixture's
 * destructor resets after each test.
 */
#include "YoltTest.h"
#include "engine/platform/Device.h"
#include "engine/ui/Label.h"
#include "publisher/core/PreferenceStore.h"
#include "publisher/debugger/DebuggerPanel.h"
#include "publisher/yolt/YoltPreferences.h"
#include "publisher/yolt/debugger/YoltDebuggerScreens.h"
#include "publisher/yolt/signals/YoltAmbrel.h"
#include "support/Found.h"

namespace keld {
namespace {

using Level = YoltLogger::LogLevel;

/// Keeps what the plugin's log hands it.
struct KeptLog : ICustomLogger {
    void Log(const std::string& tag, const std::string& message, Level level) override {
        // The level is written as its number, so a line reads "[YoltSdk] e 1;" and one string
        // comparison checks tag, text, level and order.
        lines += fmt::format("{} {} {};", tag, message, static_cast<int>(level));
    }
    std::string lines;
};

using Tools = YoltTest;

TEST_F(Tools, TheSwitchesOutlastARestartAndOnlyAOneIsOn) {
    YoltPreferences::SetTestAdsEnabled(true);
    YoltPreferences::SetDebugModeEnabled(true);
    YoltPreferences::SetDebugModeEnabled(false);
    Restart();
    EXPECT_TRUE(YoltPreferences::IsTestAdsEnabled());
    EXPECT_FALSE(YoltPreferences::IsDebugModeEnabled());
    // Only a stored 1 means on, so another non-zero number reads as off.
    PreferenceStore::Instance().SetInt(YoltPreferences::TEST_ADS_KEY, 2);
    EXPECT_FALSE(YoltPreferences::IsTestAdsEnabled());
    // A key that was never stored yields the default passed in.
    EXPECT_TRUE(YoltPreferences::GetBool("never_set", true));
}

TEST_F(Tools, TheLoggerPassesWhatItsLevelAllows) {
    const auto kept = std::make_shared<KeptLog>();
    YoltLogger::SetCustomLogger(kept);
    const std::pair<Level, const char*> cases[] = {
        {Level::Debug, "[YoltSdk] e 1;[YoltSdk] w 2;[YoltSdk] d 3;"},
        {Level::Warning, "[YoltSdk] e 1;[YoltSdk] w 2;"},
        {Level::Error, "[YoltSdk] e 1;"},
        {Level::None, ""},
    };
    for (const auto& [level, lines] : cases) {
        kept->lines.clear();
        YoltLogger::SetCurrentLogLevel(level);
        YoltLogger::LogError("e");
        YoltLogger::LogWarning("w");
        YoltLogger::LogDebug("d");
        EXPECT_EQ(kept->lines, lines);
    }
    // Without a custom logger, messages go to the engine's own log, where LoggedError looks for
    // them.
    YoltLogger::SetCustomLogger(nullptr);
    // The last case above left the level at None, which would swallow the error.
    YoltLogger::SetCurrentLogLevel(Level::Error);
    YoltLogger::LogError(std::runtime_error("to the log"));
    EXPECT_TRUE(LoggedError("[YoltSdk] to the log"));
}

TEST_F(Tools, TheLicenceKeyIsASettingThatIsNeverLoggedAndShownMasked) {
    EXPECT_EQ(YoltAmbrelConfiguration().licenseKey, "");
    // Set before Start, because the configuration is loaded there and takes this default.
    YoltAmbrelConfiguration::SetDefaultLicenseKey("k3y-from-settings");
    std::string log;
    // Listens from before Start and at every severity, so that start-up messages are covered.
    const LogListener listener([&](Severity, std::string_view text) { log += std::string(text) + "\n"; });
    Start(true);
    EXPECT_EQ(YoltAmbrel::LoadedAmbrelConfiguration().licenseKey, "k3y-from-settings");
    // Shows that the set-up did write to the log; without this, the missing key below would prove
    // little.
    EXPECT_NE(log.find("Ambrel is set up, with a delay of 150 ms"), std::string::npos);
    // Searching for the first characters alone also catches a key that is printed in part.
    EXPECT_EQ(log.find("k3y"), std::string::npos) << log;
    EXPECT_EQ(Library().SignalsText().find("k3y"), std::string::npos);
    // The mask has eight characters for a key of seventeen, so it does not give away the length.
    EXPECT_EQ(YoltAmbrel::LoadedAmbrelConfiguration().MaskedLicenseKey(), "********");
}

struct Pages : YoltTest {
    Pages() {
        // The gate must let the panel open before a test presses its key.
        Debugger::DebuggerPanel::SetGate([] { return true; });
        RegisterYoltDebuggerScreens();
    }

    void Open(const std::string& page) {
        Input::PushKeyPress(Debugger::DebuggerPanel::kKey);
        // The key press is handled in a frame, so the page's button can be tapped only after one
        // has run.
        Frames(1);
        Tap(page);
    }

    /// The value beside a caption.
    static std::string Row(const std::string& caption) {
        // A row is a node named after its caption, with the label in a child named "Value".
        const Node* row = World::Find(caption);
        return row ? Found(Found(row->Find("Value")).Get<Label>()).Text() : "no row";
    }
};

TEST_F(Pages, ThePluginsPageShowsItsStateAndSetsItsSwitches) {
    // Started without consent, the plugin still counts as initialized.
    Start(false);
    Open("YOLT Debugger");
    EXPECT_EQ(Row("YOLT Initialized"), "Yes");
    Tap("Enable Test Ads/Toggle");
    Tap("Enable Debug Mode/Toggle");
    EXPECT_TRUE(YoltPreferences::IsTestAdsEnabled() && YoltPreferences::IsDebugModeEnabled());
    // A toggle has to reach the running library as well as the stored preference.
    EXPECT_TRUE(Library().IsTestMode() && Library().IsVerbose());
    Tap("Copy SDK Info");
    EXPECT_NE(Device::Clipboard().find("test mode: on\nverbose logging: on"), std::string::npos);
}

TEST_F(Pages, TheContextSignalsPageShowsTheLoadedSettingsMasked) {
    // Written before Start, which reads the remote records.
    WriteAsset("Publisher/RemoteRecords.json",
               R"({"YoltAmbrelConfiguration": {"enabled": false, "delay": 90, "licenseKey": "remote-key"}})");
    Start(true);
    Open("Ambrel Debugger");
    // Although the record disables the feature, its delay is still loaded and shown; the signals
    // stay an empty object.
    EXPECT_EQ(Row("Initialized") + "|" + Row("Enabled") + "|" + Row("Delay") + "|" + Row("Golden Signals"),
              "No|No|90 ms|{}");
    EXPECT_FALSE(Shows("remote-key"));
    EXPECT_TRUE(Shows("********"));
    Tap("Copy Golden Signals");
    EXPECT_EQ(Device::Clipboard(), "{}");
}

}  // namespace
}  // namespace keld
