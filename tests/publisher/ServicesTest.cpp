/*
 * Exercises the publisher services from outside, mostly through the Kestrum calls a game would
 * make, and checks what subscribers hear, what is counted and what reaches the disk. Many tests
 * follow one path: write a file or an asset, restart, initialize, then compare the counters or the
 * logged errors with what was written. The restart has to come between the writing and the checks,
 * as the services hold in memory what they have loaded. Tests that look at files on disk first
 * wait for the disk writer to finish. The last two tests work through taps, keys and typed text.
 */
#include <filesystem>
#include <thread>

#include "PublisherTest.h"
#include "engine/assets/Template.h"
#include "engine/platform/Device.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/DurableFile.h"
#include "publisher/Kestrum.h"
#include "publisher/analytics/AnalyticsManager.h"
#include "publisher/analytics/AnalyticsSettings.h"
#include "publisher/analytics/AnalyticsStorage.h"
#include "publisher/core/KeptCopies.h"
#include "publisher/core/RemoteRecordFile.h"
#include "publisher/core/Utilities.h"
#include "publisher/debugger/DebuggerPanel.h"

namespace keld {
namespace {

using Services = PublisherTest;

// Asks for the instance on each call, so that a check after a restart reads the counters of that
// moment.
const AnalyticsCounters& Counters() { return AnalyticsStorageHelper::Instance().Get(); }

TEST_F(Services, EverySubscriberHearsInitOnceEvenWithBrokenRecords) {
    WriteAsset(RemoteRecordFile::kPath, "{\n oops");
    int early = 0, dropped = 0, late = 0, droppedId = 0;
    int earlyId = Kestrum::SubscribeOnInitFinishedEvent([&](auto) {
        ++early;
        // The ids are captured by reference, because both get their values only after this handler
        // is made. Unsubscribing here also shows that a handler may remove itself while the event
        // is being raised.
        Kestrum::UnSubscribeOnInitFinishedEvent(earlyId);
        Kestrum::UnSubscribeOnInitFinishedEvent(droppedId);
        EXPECT_FALSE(Kestrum::GetItem<AmbrelConfiguration>());
    });
    // Subscribed after the early handler, which removes it during the same event, before its turn;
    // so its count stays 0.
    droppedId = Kestrum::SubscribeOnInitFinishedEvent([&](auto) { ++dropped; });
    Kestrum::Initialize();
    Frames(2);
    // Initialization is over by now, so this handler hears of it only if late subscribers are told
    // as well.
    Kestrum::SubscribeOnInitFinishedEvent([&](auto) { ++late; });
    Frames(2);
    EXPECT_EQ(std::tuple(early, dropped, late), std::tuple(1, 0, 1));
    EXPECT_TRUE(LoggedError("RemoteRecords.json:2"));
}

TEST_F(Services, ARemoteRecordKeepsItsDefaultsAndItsKeyIsNeverBuiltIn) {
    EXPECT_EQ(Kestrum::GetItemOrDefault<AmbrelConfiguration>().licenseKey, "");
    WriteAsset(RemoteRecordFile::kPath, R"({"AmbrelConfiguration": {"licenseKey": "s3cret", "newer": 1}})");
    Restart();
    const auto record = Kestrum::GetItem<AmbrelConfiguration>();
    ASSERT_TRUE(record);
    // The record gives no delay, so the default stands, and the unknown field "newer" does not
    // spoil the reading.
    EXPECT_EQ(record->delay, 150);
    EXPECT_EQ(record->licenseKey, "s3cret");
    // Not even the first two characters of the key may show in its masked form.
    EXPECT_EQ(record->MaskedLicenseKey().find("s3"), std::string::npos);
}

TEST_F(Services, PremiumConsentAndCountersOutlastARestart) {
    Kestrum::Initialize();
    const std::string userId = AnalyticsUserIdHelper::GetUserId();
    EXPECT_FALSE(Counters().consent);
    Kestrum::EnablePremium();
    Kestrum::OnGameStarted("1", {});
    int closed = 0;
    Kestrum::ShowGDPRSettings([&] { ++closed; });
    Tap("Consent");
    Tap("Done");
    EXPECT_EQ(closed, 1);

    RunFor(5);
    Restart();
    Kestrum::Initialize();
    EXPECT_TRUE(Kestrum::IsPremium() && Counters().consent);
    EXPECT_EQ(AnalyticsUserIdHelper::GetUserId(), userId);
    EXPECT_EQ(Counters().firstLaunchDate, kStartUnixMs);
    // Two initializations make two launches, while the one game was started before the restart, so
    // its count must come from the disk.
    EXPECT_EQ(std::tuple(Counters().appLaunchCount, Counters().gameCount), std::tuple(2, 1));
    EXPECT_EQ(AnalyticsSessionManager::Instance().Session().count, 2);
}

TEST_F(Services, CountersStopAtTheirLimitAndABadValueKeepsItsDefault) {
    // Both counters start at the largest int, where one more launch or game would overflow; they
    // must stay there instead.
    const std::string largest = std::to_string(std::numeric_limits<int>::max());
    DurableFile(Folders::UserData() + "/services.json")
        .Write(R"({"appLaunchCount":)" + largest + R"(,"sessionCount":"many","gameCount":)" + largest +
               R"(,"consent":true})");
    Restart();
    Kestrum::Initialize();
    Kestrum::OnGameStarted("1", {});
    EXPECT_EQ(Counters().appLaunchCount, std::numeric_limits<int>::max());
    EXPECT_EQ(Counters().gameCount, std::numeric_limits<int>::max());
    // The text "many" is no number, so the count starts from its default 0 and this session makes
    // it 1. The consent, which stands after it in the file, is still read.
    EXPECT_EQ(Counters().sessionCount, 1);
    EXPECT_TRUE(Counters().consent);
}

TEST_F(Services, AServicesFileThatReadingLeftAPartOfIsKeptAsReadAndToldBeforeItIsWrittenAgain) {
    const DurableFile services(Folders::UserData() + "/services.json");
    // The first text has a consent of the wrong kind, the second a user id with a byte that is not
    // UTF-8. The other values of both are still used: 4 launches become 5.
    for (const char* asRead : {R"({"premium":true,"consent":"yes","appLaunchCount":4})",
                               "{\"premium\":true,\"userId\":\"u-\xff\",\"appLaunchCount\":4}"}) {
        SCOPED_TRACE(asRead);
        services.Delete();
        // Frees the name for the second round, which expects its copy under the same number.
        std::filesystem::remove(services.Path() + ".damaged-1");
        ASSERT_TRUE(services.Write(asRead));
        Restart();
        Kestrum::Initialize();
        EXPECT_TRUE(Kestrum::IsPremium());
        EXPECT_EQ(Counters().appLaunchCount, 5);
        EXPECT_EQ(KeptCopies::Untold(), std::vector{services.Path() + ".damaged-1"});
        DiskWriter::Finish();
        EXPECT_EQ(DurableFile::Peek(services.Path() + ".damaged-1"), asRead);
    }

    // Both versions damaged: both are set aside and told of.
    ASSERT_TRUE(services.Write("[]"));
    // Writing again makes "[]" the previous version. Neither can be used, one being no object and
    // the other no JSON, so the launches start from 0 and come to 1.
    ASSERT_TRUE(services.Write("no JSON"));
    Restart();
    Kestrum::Initialize();
    EXPECT_EQ(Counters().appLaunchCount, 1);
    EXPECT_EQ(KeptCopies::Untold().size(), 2u);
    EXPECT_TRUE(LoggedError("not valid JSON"));

    // A name twice in one object, which no version writes, is damaged too, and the version before read.
    DiskWriter::Finish();
    // With the earlier copies gone, the next one is again numbered 1. The wait before it keeps
    // pending writes from landing over the versions written below.
    for (const std::string& copy : services.Copies()) std::filesystem::remove(copy);
    const std::string twice = R"({"premium":true,"appLaunchCount":4,"appLaunchCount":9})";
    ASSERT_TRUE(services.Write(R"({"premium":true,"appLaunchCount":4})"));
    ASSERT_TRUE(services.Write(twice));
    Restart();
    Kestrum::Initialize();
    // The previous version's 4 plus this launch. Had the later of the two repeated values been
    // taken, it would be 10.
    EXPECT_EQ(Counters().appLaunchCount, 5);
    EXPECT_EQ(KeptCopies::Untold(), std::vector{services.Path() + ".damaged-1"});
    EXPECT_EQ(DurableFile::Peek(services.Path() + ".damaged-1"), twice);
    EXPECT_TRUE(LoggedError("services.json:1: the name appLaunchCount is given twice in one object"));
}

TEST_F(Services, AServicesFileThatWouldNotFitOnceWrittenLeavesOutItsLargestValueAndIsKeptAsRead) {
    // Within the limit as read, but each value that it lacks is written with its default.
    const std::string id(DurableFile::kSizeLimit - 100, 'u');
    // The names and the two short values add 47 bytes to the id, so this text is 53 bytes under
    // the limit, too few for the defaults that are added on writing.
    const std::string asRead = R"({"premium":true,"appLaunchCount":4,"userId":")" + id + R"("})";
    const DurableFile services(Folders::UserData() + "/services.json");
    DiskWriter::Finish();
    ASSERT_TRUE(services.Write(asRead));
    Restart();
    Kestrum::Initialize();
    EXPECT_TRUE(Kestrum::IsPremium());
    EXPECT_EQ(Counters().appLaunchCount, 5);
    // The huge id is gone, while the small values beside it were kept.
    EXPECT_LT(Counters().userId.size(), 100u);
    EXPECT_EQ(KeptCopies::Untold(), std::vector{services.Path() + ".damaged-1"});
    DiskWriter::Finish();
    // Compared inside EXPECT_TRUE, so that a failure does not print two texts of nearly the size
    // limit.
    EXPECT_TRUE(DurableFile::Peek(services.Path() + ".damaged-1") == asRead);
    EXPECT_NE(services.Read().value_or("").find(R"("appLaunchCount":5)"), std::string::npos);
}

TEST_F(Services, AFinishedGameCarriesItsDuration) {
    GameFinishedParameters heard;
    AnalyticsManager::Instance().OnGameFinishedEvent.Subscribe([&](const auto& parameters) { heard = parameters; });
    Kestrum::OnGameStarted("12", {});
    RunFor(2);
    Kestrum::OnGameFinished(false, 37, "12", {});
    EXPECT_EQ(std::tuple(heard.level, heard.status, heard.score), std::tuple("12", false, 37));
    // The duration is in milliseconds: two seconds of running give 2000.
    EXPECT_NEAR(heard.gameDuration, 2000, 1);
}

TEST_F(Services, TheAnalyticsSettingsJudgeTheFramesOfAGameOrAskToBeRefreshed) {
    const AnalyticsSettings* shipped = AnalyticsSettings::Load();
    ASSERT_TRUE(shipped);
    // Compares the pointers, not the contents: a second load must return the same object.
    EXPECT_EQ(AnalyticsSettings::Load(), shipped) << "loaded once";
    EXPECT_LT(shipped->badFrameSeconds, shipped->terribleFrameSeconds);

    // Plays one game with frames of 0.01, 0.3 and 0.6 seconds and returns how many were bad and
    // how many terrible. The event is looked up on each call, since the test restarts in between.
    const auto framesOfAGame = [] {
        PerformanceMetricsAnalyticsInfo heard;
        auto& metrics = AnalyticsManager::Instance().OnTrackPerformanceMetricsEvent;
        const auto listening = metrics.Subscribe([&](auto frames) { heard = frames; });
        Kestrum::OnGameStarted("1", {});
        for (const float seconds : {0.01f, 0.3f, 0.6f}) AnalyticsManager::Instance().CountFrame(seconds);
        Kestrum::OnGameFinished(true, 1, "1", {});
        // The handler writes to a local variable, so it must not stay subscribed after this
        // function returns.
        metrics.Unsubscribe(listening);
        return std::pair(heard.BadFrames, heard.TerribleFrames);
    };
    Restart();
    WriteAsset("Publisher/AnalyticsSettings.xml", R"(<Asset badFrameSeconds="0.2" terribleFrameSeconds="0.5"/>)");
    // With limits of 0.2 and 0.5, the 0.3 frame is bad and the 0.6 frame is terrible; a terrible
    // frame is not counted as bad too.
    EXPECT_EQ(framesOfAGame(), std::pair(1, 1));

    Restart();
    WriteAsset("Publisher/AnalyticsSettings.xml", "<Asset badFrameSeconds=");
    EXPECT_EQ(AnalyticsSettings::Load(), nullptr);
    EXPECT_TRUE(LoggedError("AnalyticsSettings: Please refresh the Kestrum Settings."));
    EXPECT_EQ(framesOfAGame(), std::pair(0, 2)) << "the built-in limits";
    TakeErrors();
}

TEST_F(Services, Utilities) {
    EXPECT_EQ(DateTimeExtension::ToIsoFormat(1709388309007), "2024-03-02T14:05:09.007Z");

    Bag bag;
    DictionaryExtension::AddIfNotNull(bag, "none", "", std::nullopt);
    // An empty text counts as missing, so the fallback "n/a" is stored. The next call finds the
    // name taken, logs an error and leaves the first value.
    DictionaryExtension::AddIfNotNull(bag, "some", "", "n/a");
    DictionaryExtension::AddIfNotNull(bag, "some", std::optional(3));
    EXPECT_TRUE(LoggedError("already present"));
    EXPECT_EQ(bag.Size(), 1);
    EXPECT_EQ(bag.Get("some").ToString(), "n/a");

    int runs = 0;
    MainThreadExecutor::Execute([&] { ++runs; });
    // From another thread the action waits for the next frame, whereas the call above ran at once.
    // Joining first makes sure that it has been handed over before the count is checked.
    std::thread([&] { MainThreadExecutor::Execute([&] { ++runs; }); }).join();
    EXPECT_EQ(runs, 1);
    Frames(1);
    EXPECT_EQ(runs, 2);
}

TEST_F(Services, ATapOpensOnlyTheLinkUnderIt) {
    Template::Parse(R"(<Canvas><Label class="HyperLinkOpener" literal="true" size="800,60" align="left"
        text="&lt;link=https://example.org/terms>Terms&lt;/link> and other words that are no link"/></Canvas>)")
        .Instantiate();
    Frames(1);
    // The tap beside the link comes first, since the last opened address would still be set after
    // a hit.
    for (const auto& [x, opened] : {std::pair(500.0f, ""), std::pair(110.0f, "https://example.org/terms")}) {
        Input::PushPointerDown({x, 960});
        Input::PushPointerUp({x, 960});
        Frames(1);
        EXPECT_EQ(Device::LastOpenedUrl(), opened);
    }
}

/// A page with a widget of each kind, whose set-up fails at its end.
struct CounterPage : Debugger::CustomDebugger {
    int count = 0;

    std::string GetTitle() const override { return "Counter"; }
    int GetOrderIndex() const override { return 0; }
    void SetupScreen(Debugger::Screen& screen) override {
        // The widgets keep copies of this function, which refers to the screen, so the screen must
        // outlive the set-up. The count changes before the refresh, because the label reads it
        // then.
        const auto set = [this, &screen](int value) {
            count = value;
            screen.RefreshWidgets();
        };
        screen.Label("Count", [this] { return fmt::format("is {}", count); });
        screen.OpenFoldout("More", false);
        screen.Button("Add", [=, this] { set(count + 1); });
        screen.CloseFoldout();
        screen.ButtonWithInput("Set", "number", [=](const std::string& text) { set(std::stoi(text)); });
        screen.Toggle("Ten", false, [=](bool on) { set(on ? 10 : 0); });
        // Thrown once the widgets are added, so the test can see that they stay usable although
        // the set-up failed.
        throw std::runtime_error("halfway");
    }
};

TEST_F(Services, TheDebuggerOpensOnlyThroughItsGateAndItsWidgetsWork) {
    const auto pressKey = [this] {
        Input::PushKeyPress(Debugger::DebuggerPanel::kKey);
        Frames(1);
    };
    const std::string noPages = "No debugger pages in this build.";
    Debugger::DebuggerPanel::SetGate([] { return true; });
    pressKey();
    EXPECT_TRUE(Shows(noPages));
    // Closes the panel again, so that the next allowed press opens it.
    pressKey();

    Debugger::DebuggerPanel::Register(std::make_unique<CounterPage>());
    // The refused press comes first and leaves the panel closed; the allowed one then opens it.
    for (const bool allowed : {false, true}) {
        Debugger::DebuggerPanel::SetGate([=] { return allowed; });
        pressKey();
        EXPECT_EQ(Shows("is 0"), allowed);
    }
    EXPECT_FALSE(Shows(noPages));
    EXPECT_TRUE(LoggedError("halfway"));
    // The foldout starts closed and hides its button until the heading is tapped.
    EXPECT_FALSE(Shows("Add"));
    Tap("More/Heading");
    Tap("Add");
    EXPECT_TRUE(Shows("is 1"));
    // The field is tapped before the text is pushed, so that the typing goes to it.
    Tap("Set/Field");
    Input::PushText("7");
    Tap("Set/Run");
    EXPECT_TRUE(Shows("is 7"));
    Tap("Ten/Toggle");
    EXPECT_TRUE(Shows("is 10"));
}

}  // namespace
}  // namespace keld
