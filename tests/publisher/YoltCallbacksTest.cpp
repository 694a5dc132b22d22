/*
 * Feeds JSON texts into YoltSdkBase as the ad library would and checks what subscribers of
 * YoltSdkCallbacks hear. Events such as loaded, clicked and hidden are queued on YoltEventExecutor
 * and arrive with the next frame, while impressions are raised at once on the sending thread. A
 * subscription lasts as long as its handle, so tests park handles in the fixture or drop them on
 * purpose. The last test runs both threads against each other.
 */
#include <atomic>
#include <thread>

#include "YoltTest.h"
#include "publisher/analytics/AnalyticsManager.h"
#include "publisher/yolt/YoltEventExecutor.h"
#include "publisher/yolt/YoltSdkCallbacks.h"

namespace keld {
namespace {

using Rewarded = YoltSdkCallbacks::Rewarded;
using Interstitial = YoltSdkCallbacks::Interstitial;

/// The event lists and a running executor, with texts entering as from the library's thread.
struct Callbacks : YoltTest {
    Callbacks() {
        YoltSdkCallbacks::Prepare();
        YoltEventExecutor::InitializeIfNeeded();
    }

    static void Send(const std::string& json) { YoltSdkBase::HandleEventBackgroundCallback(json); }

    // Holds the handles for the length of a test; a handle that is dropped ends its subscription.
    std::vector<YoltSubscription> subscriptions;
    std::string heard;
};

TEST_F(Callbacks, TheLibrarysTextsAreReadLenientlyAndBadOnesAreDropped) {
    subscriptions.push_back(YoltSdkCallbacks::OnSdkInitialized().Subscribe(
        [this](bool started) { heard += fmt::format("started {};", started); }));
    subscriptions.push_back(
        Rewarded::OnAdLoadFailed().Subscribe([this](const YoltErrorInfo& error) { heard += error.ToString() + ";"; }));
    subscriptions.push_back(Rewarded::OnAdHidden().Subscribe([this](bool reward, const YoltAdInfo& ad) {
        heard += fmt::format("hidden {} {} {};", reward, ad.Revenue, ad.CreativeId);
    }));
    struct Case {
        const char* json;
        const char* heard;
        const char* logged;
    };
    // Values may come as texts: "True" reads as true, "204" as 204 and "0.25" as 0.25, while the
    // number 7 becomes the text 7. Absent fields take defaults: false for the start, -1 for the
    // error code, but true for the reward. A revenue that is no number becomes 0, and an unknown
    // event is dropped without an error.
    const Case cases[] = {
        {R"({"name":"OnSdkInitializedEvent","isSuccessfullyInitialized":"True"})", "started true;", ""},
        {R"({"name":"OnSdkInitializedEvent"})", "started false;", ""},
        {R"({"name":"OnRewardedAdLoadFailedEvent","errorMessage":"none"})", "[ErrorInfo code: -1, message: none];", ""},
        {R"({"name":"OnRewardedAdLoadFailedEvent","errorCode":"204"})", "[ErrorInfo code: 204, message: ];", ""},
        {R"({"name":"OnRewardedAdHiddenEvent","revenue":"0.25"})", "hidden true 0.25 ;", ""},
        {R"({"name":"OnRewardedAdHiddenEvent","rewardUser":false,"revenue":"lots","creativeId":7})",
         "hidden false 0 7;", ""},
        {R"({"name":"OnRewardedAdSparkleEvent"})", "", ""},
        {R"({"name":""})", "", "Event name is missing"},
        {R"({"id":"a"})", "", "Event name is missing"},
        {R"([1,2])", "", "Failed to forward event due to invalid event data"},
        {R"({"name":"OnRewardedAdHiddenEvent",)", "", "Publisher callback execution failed"},
    };
    for (const Case& c : cases) {
        heard.clear();
        Send(c.json);
        Frames(1);
        EXPECT_EQ(heard, c.heard) << c.json;
        if (*c.logged) {
            EXPECT_TRUE(LoggedError(c.logged)) << c.json;
        } else {
            // A case without an expected error must leave none at all, so lenient reading is also
            // quiet reading.
            EXPECT_EQ(TakeErrors(), "") << c.json;
        }
    }
}

TEST_F(Callbacks, AQueuedEventReachesTheSubscribersOfItsArrivalInOrder) {
    YoltSubscription early =
        Rewarded::OnAdLoaded().Subscribe([this](const YoltAdInfo& ad) { heard += "early " + ad.Id + ";"; });
    Send(R"({"name":"OnRewardedAdLoadedEvent","id":"1"})");
    // Dropped after the event was sent but before any frame ran. The first event still reaches it,
    // because the subscribers are fixed when an event arrives; for the same reason the late one
    // hears only the second event.
    early.Reset();
    subscriptions.push_back(
        Rewarded::OnAdLoaded().Subscribe([this](const YoltAdInfo& ad) { heard += "late " + ad.Id + ";"; }));
    Send(R"({"name":"OnRewardedAdLoadedEvent","id":"2"})");
    EXPECT_EQ(heard, "");
    Frames(1);
    EXPECT_EQ(heard, "early 1;late 2;");
}

TEST_F(Callbacks, ImpressionsAreHeardAtOnceOnTheLibrarysThread) {
    std::thread::id heardOn;
    subscriptions.push_back(
        Interstitial::OnAdImpression().Subscribe([&](const YoltAdInfo&) { heardOn = std::this_thread::get_id(); }));
    std::thread library([] { Send(R"({"name":"OnInterstitialImpressionEvent","revenue":0.5})"); });
    // Taken before the join, since a joined thread no longer has its id. The join also makes it
    // fine to read heardOn without a lock.
    const std::thread::id libraryThread = library.get_id();
    library.join();
    EXPECT_EQ(heardOn, libraryThread);
}

TEST_F(Callbacks, AThrowingSubscriberIsLoggedAndTheRestGoOn) {
    subscriptions.push_back(
        Rewarded::OnAdClicked().Subscribe([](const YoltAdInfo&) { throw std::runtime_error("boom"); }));
    subscriptions.push_back(Rewarded::OnAdDisplayed().Subscribe([this](const YoltAdInfo&) { heard += "displayed;"; }));
    subscriptions.push_back(
        Rewarded::OnAdImpression().Subscribe([](const YoltAdInfo&) { throw std::runtime_error("bang"); }));
    Send(R"({"name":"OnRewardedAdClickedEvent"})");
    Send(R"({"name":"OnRewardedAdDisplayedEvent"})");
    Send(R"({"name":"OnRewardedAdImpressionEvent"})");
    // Checked before any frame runs: the impression is raised inside Send, so its error is logged
    // there under the name of the event. The click's error appears only after the frame, logged by
    // the executor.
    EXPECT_TRUE(LoggedError("Error in event: OnRewardedAdImpressionEvent, bang"));
    Frames(1);
    // The click was queued ahead of the display, so this shows that the executor goes on after an
    // exception.
    EXPECT_EQ(heard, "displayed;");
    EXPECT_TRUE(LoggedError("[YoltEventExecutor] Exception during event execution: boom"));
}

TEST_F(Callbacks, ManySubscribersAreWarnedOfAndNoneIsQueuedForNobody) {
    std::vector<std::string> warnings;
    const LogListener listener([&](Severity severity, std::string_view text) {
        if (severity == Severity::Warning) warnings.emplace_back(text);
    });
    // Sent while nobody is subscribed, so it adds no warning to the count below.
    Send(R"({"name":"OnInterstitialClickedEvent"})");
    // Six is the first number above the limit of five named in the warning.
    for (int i = 0; i < 6; ++i)
        subscriptions.push_back(Interstitial::OnAdClicked().Subscribe([](const YoltAdInfo&) {}));
    Send(R"({"name":"OnInterstitialClickedEvent"})");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "[YoltSdk] Event OnInterstitialClickedEvent has too many subscribers (>5)");
}

// Run under the sanitizers, or a race checker, this is where a race between the threads would show.
TEST_F(Callbacks, EventsFromTheLibrarysThreadMeetSubscribersThatComeAndGo) {
    Start(true, false);
    ASSERT_TRUE(WaitFor([] { return YoltSdk::IsRewardedAdReady(); }));
    // Atomic because the impressions are counted on the library's thread while the test's thread
    // reads the sum, and isDone is what ends the loop below.
    std::atomic<int> impressions = 0, hidden = 0;
    std::atomic<bool> isDone = false;
    std::thread library([&] {
        for (int i = 0; i < 3000; ++i) {
            Send(R"({"name":"OnRewardedAdImpressionEvent","revenue":0.5})");
            Send(R"({"name":"OnRewardedAdHiddenEvent","rewardUser":true})");
            // Raises an analytics event from the same thread, so that its handling meets the loads
            // requested on the test's thread.
            AnalyticsManager::Instance().OnImpressionTrackedEvent.Raise({ImpressionAdUnitFormat::Interstitial, 0.25});
        }
        isDone = true;
    });
    // Goes on until the other thread is done, and for at least 20 rounds even if it finishes
    // early. Both handles end with each round, so subscribers come and go while events arrive.
    for (int round = 0; !isDone || round < 20; ++round) {
        const YoltSubscription onImpression =
            Rewarded::OnAdImpression().Subscribe([&](const YoltAdInfo&) { ++impressions; });
        const YoltSubscription onHidden = Rewarded::OnAdHidden().Subscribe([&](bool, const YoltAdInfo&) { ++hidden; });
        YoltSdk::LoadRewardedAd();
        YoltSdk::LoadInterstitial();
        Frames(1);
    }
    library.join();
    // Delivers what was still queued when the thread ended; the counters outlive the handles, so
    // late deliveries can still add to them.
    Frames(1);
    // Only the sum is checked, since how many events fall between two subscriptions depends on
    // timing.
    EXPECT_GT(impressions + hidden, 0);
    EXPECT_NE(Document().find(R"("count_req":)"), std::string::npos);
}

}  // namespace
}  // namespace keld
