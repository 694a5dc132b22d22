/*
 * Tests the road from Kestrum and YoltSdk down to the local ad library: start parameters, the
 * event texts sent back, retries after failed loads and saved switches. Recorder stands in as the
 * library's callback where the texts themselves matter; the other tests look at the library's
 * state or at the publisher's counters. With DeliverByHand the texts wait for Pump, which makes
 * their order exact; without it they come from a thread of the library's own, and tests have to
 * wait for them.
 */
#include <thread>

#include "YoltTest.h"
#include "engine/core/Time.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/ads/YoltAdAdapter.h"
#include "publisher/analytics/AnalyticsManager.h"
#include "publisher/yolt/YoltEventExecutor.h"
#include "publisher/yolt/YoltPreferences.h"
#include "publisher/yolt/YoltSdkDesktop.h"
#include "publisher/yolt/native/AdOverlay.h"

namespace keld {
namespace {

/// Keeps the texts that the library sends, and the thread they came on.
struct Recorder : NativeEventCallback {
    void onEvent(const std::string& json) override {
        // The library may call this on its own thread while the test reads the texts, so both
        // sides take the lock.
        std::lock_guard lock(mutex);
        texts.push_back(json);
        thread = std::this_thread::get_id();
    }
    // Returns the texts received so far, each ended by a newline, and empties the list, so the
    // next call starts afresh.
    std::string Take() {
        std::lock_guard lock(mutex);
        std::string all;
        for (const std::string& text : std::exchange(texts, {})) all += text + "\n";
        return all;
    }

    std::mutex mutex;
    std::vector<std::string> texts;
    std::thread::id thread;
};

using Plugin = YoltTest;

// Each parameter is written as key=value with a space after it, the last one too, so the expected
// texts end in a space.
std::string Parameters() {
    std::string text;
    for (const auto& [key, value] : LocalAdLibrary::Instance().SdkParameters()) text += key + "=" + value + " ";
    return text;
}

TEST_F(Plugin, BothRoadsStartWithTheStoredConsent) {
    struct Case {
        bool consent, standalone;
        const char* parameters;
        const char* document;
    };
    // Consent decides tcf_mode, 1 with it and 2 without, and whether a kestrum part follows the
    // engine version. The documents are only beginnings, so the first one may stop in the middle
    // of a name.
    const Case cases[] = {
        {true, true, "enable_self_attribution_tracking=true tcf_mode=1 ", R"({"engine_version":"1.0.0","kestrum)"},
        {false, true, "enable_self_attribution_tracking=true tcf_mode=2 ", R"({"engine_version":"1.0.0"})"},
        {false, false, "enable_self_attribution_tracking=true tcf_mode=2 ", R"({"engine_version":"1.0.0"})"},
    };
    for (const Case& c : cases) {
        Restart();
        // Stored before the start, because the start reads the consent.
        AnalyticsStorageHelper::Instance().Update([&](AnalyticsCounters& counters) { counters.consent = c.consent; });
        Library().DeliverByHand();
        Kestrum::Initialize();
        // The mediation road begins with another restart, so that nothing is left of the
        // standalone start just made; the stored consent outlasts it. On this road the SDK does
        // not count as initialized and no executor is made.
        if (!c.standalone) {
            Restart();
            Library().DeliverByHand();
            YoltAdAdapter::StartWithMediation();
        }
        EXPECT_EQ(Parameters(), c.parameters);
        EXPECT_TRUE(Library().SignalsText().starts_with(c.document)) << Library().SignalsText();
        EXPECT_EQ(YoltSdk::IsSdkInitialized(), c.standalone);
        EXPECT_EQ(YoltEventExecutor::Exists(), c.standalone);
    }
    TakeErrors();
}

TEST_F(Plugin, WithoutTheLibrarysClassEveryCallIsSkipped) {
    YoltSdkDesktop bridge("no.such.Plugin");
    // The missing class is reported once, by the constructor. The calls below then do nothing, and
    // the queries answer false or nullopt.
    EXPECT_TRUE(LoggedError("no.such.Plugin"));
    bridge.Initialize(YoltSdkInitializationMode::Standalone);
    bridge.SetDebugModeEnabled(true);
    bridge.LoadRewardedAd();
    bridge.ShowRewardedAd();
    EXPECT_FALSE(bridge.IsInitialized() || bridge.IsInterstitialReady() || bridge.IsRewardedAdReady());
    EXPECT_EQ(bridge.LogSdkDebugInfo(), std::nullopt);
    EXPECT_EQ(Parameters(), "");
}

TEST_F(Plugin, TheDebugSwitchAddsTheSamplingOnlyWhenTurnedOn) {
    YoltSdk::SetDebugModeEnabled(false);
    // Turning off what was never on adds no parameter, so only the verbose flag is in the text.
    EXPECT_EQ(Parameters() + fmt::format("{}", Library().IsVerbose()), "false");
    YoltSdk::SetDebugModeEnabled(true);
    YoltSdk::SetDebugModeEnabled(false);
    // Turning the switch off clears the verbose flag, but the sampling parameter stays once it has
    // been added.
    EXPECT_EQ(Parameters() + fmt::format("{}", Library().IsVerbose()), "diagnostic_sampling_percentage=100 false");
}

TEST_F(Plugin, TheLibraryTellsOfEachAdAsTheNetworkWould) {
    const auto recorder = std::make_shared<Recorder>();
    const auto call = [](const char* method) { return Library().CallStatic(method, {}); };
    Library().DeliverByHand();
    // Asked before initialize, so the load fails. Its text waits until there is a callback and
    // Pump runs, and so comes ahead of the one for the start.
    call("loadRewardedAd");
    Library().CallStatic("initialize", {std::shared_ptr<NativeEventCallback>(recorder)});
    Library().Pump();
    EXPECT_EQ(recorder->Take(),
              R"({"name":"OnRewardedAdLoadFailedEvent","errorCode":1,"errorMessage":"The library has not started"})"
              "\n"
              R"({"name":"OnSdkInitializedEvent","isSuccessfullyInitialized":true})"
              "\n");

    call("loadRewardedAd");
    EXPECT_TRUE(call("isRewardedAdReady").ToBool());
    call("showRewardedAd");
    EXPECT_FALSE(call("isRewardedAdReady").ToBool());
    // Lets the whole break play before it is closed; the hidden event below then carries
    // rewardUser true.
    RunFor(AdOverlay::kSeconds);
    Tap("Banner");
    Tap("CloseAd");
    // The one loaded ad is used up, so this second show adds no text to those expected below.
    call("showRewardedAd");
    TakeErrors();
    Library().Pump();
    const std::string ad = R"("id":"local-1","adFormat":"REWARDED","creativeId":"local-break")";
    EXPECT_EQ(recorder->Take(), R"({"name":"OnRewardedAdLoadedEvent",)" + ad + "}\n" +
                                    R"({"name":"OnRewardedAdDisplayedEvent",)" + ad + "}\n" +
                                    R"({"name":"OnRewardedAdImpressionEvent",)" + ad + R"(,"revenue":0.0})" + "\n" +
                                    R"({"name":"OnRewardedAdClickedEvent",)" + ad + "}\n" +
                                    R"({"name":"OnRewardedAdHiddenEvent",)" + ad + R"(,"rewardUser":true})" + "\n");
    EXPECT_THROW(call("playGame"), std::invalid_argument);
}

TEST_F(Plugin, TheLibrarysOwnThreadDeliversAndIsJoinedAtTheEnd) {
    const auto recorder = std::make_shared<Recorder>();
    Library().CallStatic("initialize", {std::shared_ptr<NativeEventCallback>(recorder)});
    Library().CallStatic("loadInterstitial", {});
    const auto heard = [&] {
        std::lock_guard lock(recorder->mutex);
        // Two texts are due: one for the start and one for the loaded interstitial.
        return recorder->texts.size() == 2;
    };
    EXPECT_TRUE(WaitFor(heard));
    EXPECT_NE(recorder->thread, std::this_thread::get_id());
    Restart();
    // The library held a reference of its own to the recorder. A count of 1 shows that the restart
    // released it, so no thread can still call it.
    EXPECT_EQ(recorder.use_count(), 1);
}

TEST_F(Plugin, AFailedLoadIsTriedAgainLaterAndLongerEachTime) {
    int requests = 0;
    // Subscribed before Start, so that the first request is counted too.
    AnalyticsManager::Instance().rewardedVideo.loadRequest.Subscribe([&](const auto&) { ++requests; });
    Library().FailNextLoads(4);
    Start(false);
    Deliver();
    EXPECT_FALSE(Kestrum::IsRewardedVideoAvailable(false));
    std::vector<int> counts;
    // The steps end at 1.9, 2.1, 5.9, 6.1 and 20.1 seconds, just before and just after each retry
    // is due. The long last step shows that requests stop once the video has loaded.
    for (const float seconds : {1.9f, 0.2f, 3.8f, 0.2f, 14.0f}) {
        RunFor(seconds);
        // Failures are handed over only here, and a retry can be planned only after its failure
        // has arrived.
        Deliver();
        counts.push_back(requests);
    }
    // Two failures each for the two kinds: the video's retries come after 2 and 4 s, then it loads.
    EXPECT_EQ(counts, (std::vector{1, 2, 2, 3, 3}));
    EXPECT_TRUE(Kestrum::IsRewardedVideoAvailable(false));
}

TEST_F(Plugin, TheSavedSwitchesReachTheLibraryAtStart) {
    YoltPreferences::SetTestAdsEnabled(true);
    YoltPreferences::SetDebugModeEnabled(true);
    // The switches are set before the restart, so what the library gets afterwards has to come
    // from the saved preferences.
    Restart();
    Start(false);
    EXPECT_TRUE(Library().IsTestMode() && Library().IsVerbose());
    EXPECT_NE(Parameters().find("diagnostic_sampling_percentage=100"), std::string::npos);
    EXPECT_NE(YoltSdk::LogSdkStateSnapshot()->find("test mode: on"), std::string::npos);
}

}  // namespace
}  // namespace keld
