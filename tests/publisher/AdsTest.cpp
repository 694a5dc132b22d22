/*
 * Plays ads through the Kestrum facade against the local ad library and checks when they show,
 * what they answer and what they report. The fixture delivers the library's texts by hand, so a
 * request, a load or a close takes effect when Deliver pumps them. A showing ad suspends the
 * world, which is why the tests read World::IsSuspended to see whether one is up. The gap between
 * interstitials runs on the unscaled clock, from the start of the services or the close of the
 * last ad, and the timing tests step that clock exactly.
 */
#include "PublisherTest.h"
#include "engine/core/Time.h"
#include "publisher/Kestrum.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/analytics/AnalyticsManager.h"
#include "publisher/yolt/native/AdOverlay.h"
#include "publisher/yolt/native/LocalAdLibrary.h"

namespace keld {
namespace {

/// The services started, with the ad library's texts delivered by hand.
struct Ads : PublisherTest {
    /// `playedBefore` seconds of the game's running time pass before the services start.
    explicit Ads(float playedBefore = 0) {
        RunFor(playedBefore);
        // Read before the services start, so the tests can tell the state left by mere playing
        // from the one after Initialize.
        isGapPassedBeforeStart = AdsManager::Instance().HasGapPassed();
        // Must come before Initialize, or the first texts could arrive on their own.
        LocalAdLibrary::Instance().DeliverByHand();
        // Taken right before Initialize, with no frame between, so it equals the moment the first
        // gap starts counting.
        startedAt = Time::UnscaledNow();
        Kestrum::Initialize();
        Deliver();
    }

    /// Lets the library's texts through, a frame at a time: each answer may ask for more.
    void Deliver() {
        for (int round = 0; round < 3; ++round) {
            LocalAdLibrary::Instance().Pump();
            Frames(1);
        }
    }

    void Close() {
        // The tap only asks for the close; the answer and the request for the next ad travel as
        // texts, so they need Deliver.
        Tap("CloseAd");
        Deliver();
    }

    /// Moves the clock on by exactly `seconds` in two frames, as a frame's length is a float and the clock a double.
    static void AdvanceExactly(double seconds) {
        float most = static_cast<float>(seconds);
        // The cast may round up, which would leave a negative rest for the second tick. For 0.1
        // the nearest float is about 0.1000000015, so it steps down to about 0.0999999940 and the
        // second tick adds the missing 0.000000006.
        if (most > seconds) most = std::nextafter(most, 0.0f);
        World::Tick(most);
        World::Tick(static_cast<float>(seconds - most));
    }

    Kestrum::Answer Record() {
        // The answers are kept in the order they arrive, which lets a test compare a whole series
        // of shows and refusals at once.
        return [this](bool answer) { answers.push_back(answer); };
    }

    std::vector<bool> answers;
    double startedAt = 0;
    // Starts as true, so a test that expects false can't pass on the default.
    bool isGapPassedBeforeStart = true;
};

/// The services started well after the game, as after a long loading.
struct AdsStartedLate : Ads {
    // With half a gap played beforehand, a gap wrongly counted from the start of the game would
    // end half a gap too early and be noticed.
    AdsStartedLate() : Ads(AdsManager::kInterstitialGap / 2) {}
};

TEST_F(Ads, AVideoPaysOnlyWhenWatchedOutAndTheGameStandsStillMeanwhile) {
    // One time lies on either side of the three-second countdown: 2.5 seconds answers false, 3.1
    // answers true.
    for (const float watched : {2.5f, 3.1f}) {
        Kestrum::ShowRewardedVideo(Record(), "revive");
        const double before = Time::Now();
        RunFor(watched);
        EXPECT_TRUE(Shows("revive"));
        // The ad's own time ran on during RunFor while the game's clock didn't move at all.
        EXPECT_EQ(Time::Now(), before);
        Close();
        EXPECT_FALSE(World::IsSuspended());
    }
    EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_F(Ads, TheBreakSaysWhatTheAdIsForInPlaceOfThePlacementName) {
    LocalAdLibrary::Instance().SetCaptionOf([](const std::string& placement, bool isRewarded) {
        return fmt::format("{} {}", isRewarded ? "Watch to get" : "A break at", placement);
    });
    Kestrum::ShowRewardedVideo(Record(), "revive");
    Frames(1);
    EXPECT_TRUE(Shows("Watch to get revive"));
    // Shows compares a whole text: "revive" is part of the caption on screen, yet it doesn't count
    // as shown.
    EXPECT_FALSE(Shows("revive"));
    Close();
    Kestrum::ShowInterstitial(Record(), true, "shop");
    Frames(1);
    EXPECT_TRUE(Shows("A break at shop")) << "a forced break is told apart from a rewarded one";
}

TEST_F(Ads, TheCountdownGivesWayToTheCloseButtonWhileTheCornerCloseServesThroughout) {
    for (const bool waitsItOut : {true, false}) {
        // The `true` lets the break skip the gap, without which the second round would be refused
        // right after the first.
        Kestrum::ShowInterstitial(Record(), true, "level");
        Frames(1);
        EXPECT_TRUE(Shows("3") && !Shows("Close"));
        if (waitsItOut) {
            // Once the countdown is over, the close button has taken its place. The other round
            // leaves by the corner while the countdown still runs.
            RunFor(AdOverlay::kSeconds);
            EXPECT_TRUE(Shows("Close") && !Shows("1"));
            Tap("LeaveAd");
        } else {
            Tap("CloseAd");
        }
        Deliver();
        EXPECT_FALSE(World::IsSuspended());
    }
    // An interstitial answers true even when cut short, unlike a rewarded video, as there is
    // nothing to earn.
    EXPECT_EQ(answers, (std::vector{true, true}));
}

TEST_F(Ads, ASecondRequestIsRefusedWhileOneShowsButNotFromItsAnswer) {
    // By the time the first ad answers, it no longer counts as showing, so its answer may open the
    // next one.
    Kestrum::ShowRewardedVideo([&](bool) { Kestrum::ShowRewardedVideo(Record(), "next"); }, "first");
    Kestrum::ShowRewardedVideo(Record(), "second");
    Close();
    // The one recorded answer is the refusal of "second". The first ad's answer isn't recorded,
    // and "next" is still on screen.
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_TRUE(Shows("next") && World::IsSuspended());
}

TEST_F(Ads, AnAdReportsItsLifeInOrderUnderAFreshId) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    std::string trail;
    std::set<std::string> ids;
    // Builds a subscriber that adds its step to the trail and collects the ad's id; a set keeps an
    // id that several steps share only once.
    const auto note = [&](const char* step) {
        return [&, step](const AdAnalyticsInfo& ad) {
            trail += step;
            ids.insert(ad.ImpressionId);
        };
    };
    analytics.OnRewardedVideoLoadRequestEvent.Subscribe(note("request "));
    analytics.OnInterstitialLoadRequestEvent.Subscribe(note("other"));
    analytics.OnRewardedVideoLoadedEvent.Subscribe(note("loaded "));
    analytics.OnRewardedVideoShownEvent.Subscribe(note("shown "));
    analytics.OnImpressionTrackedEvent.Subscribe([&](const auto&) { trail += "impression "; });
    analytics.OnRewardedVideoClickedEvent.Subscribe(note("clicked "));
    // AdDuration is in milliseconds, so the four seconds watched read as 4. This subscriber
    // doesn't collect the id.
    analytics.OnRewardedVideoClosedEvent.Subscribe(
        [&](const auto& ad) { trail += fmt::format("closed {} {} ", ad.AdDuration / 1000, ad.AdReward.value()); });

    Kestrum::ShowRewardedVideo({}, "revive");
    RunFor(4);
    Tap("Banner");
    Close();
    Kestrum::ShowInterstitial({}, true, "level");
    Close();
    // The first video was loaded in the fixture's constructor, before anyone subscribed, so the
    // trail begins with its impression. Its close asks for and loads the next video; the
    // interstitial then adds its impression and, once closed, a request of its own.
    EXPECT_EQ(trail, "impression shown clicked closed 4 true request loaded impression other");
    // The video shown, the video loaded after it and the interstitial requested at the end: three
    // ids, with shown and clicked sharing the first.
    EXPECT_EQ(ids.size(), 3u);
}

TEST_F(Ads, AForcedBreakWaitsForMinutesOfPlaySinceTheStartAndEachAdWhileARewardedVideoNeverWaits) {
    using enum AdUnitType;
    const double gap = AdsManager::kInterstitialGap;
    /// What is asked for how long after the gap began (the start, or the last ad's close), and whether it is shown.
    struct Case {
        const char* what;
        AdUnitType kind;
        double since;
        bool isShown;
    };
    // The order matters, as the rows share one clock and a shown ad starts a new gap. Rows with
    // the same `since` and no ad between them happen at the same instant, such as the first two.
    const Case cases[] = {
        {"a forced break a frame before the gap since the start", Interstitial, gap - kFrame, false},
        {"a rewarded video inside the gap", RewardedVideo, gap - kFrame, true},
        {"a forced break a frame before the gap since the video", Interstitial, gap - kFrame, false},
        {"a forced break once the gap has passed", Interstitial, gap, true},
        {"a second forced break at once", Interstitial, 1, false},
        {"a rewarded video right after a forced break", RewardedVideo, 1, true},
        {"a forced break well inside the gap since the video", Interstitial, gap / 2, false},
        {"a forced break well after the gap", Interstitial, gap * 2, true},
    };
    double gapStartedAt = startedAt;
    // A refused request is answered at once, before the ad would have shown.
    bool isShowing = false;
    const Kestrum::Answer noteClose = [&](bool) {
        // A refusal answers while isShowing is still false and leaves the gap alone; only the
        // close of an ad that was up moves its start.
        if (std::exchange(isShowing, false)) gapStartedAt = Time::UnscaledNow();
    };
    for (const auto& [what, kind, since, isShown] : cases) {
        AdvanceExactly(gapStartedAt + since - Time::UnscaledNow());
        if (kind == Interstitial) {
            EXPECT_EQ(Kestrum::InterstitialCanBeShown(), isShown) << what;
            Kestrum::ShowInterstitial(noteClose, false, "level");
        } else {
            Kestrum::ShowRewardedVideo(noteClose, "revive");
        }
        isShowing = World::IsSuspended();
        EXPECT_EQ(isShowing, isShown) << what;
        // After a refusal the next row still counts from the same start, so `gap` there lies one
        // frame after `gap - kFrame`.
        if (!isShowing) continue;
        RunFor(AdOverlay::kSeconds);
        Close();
    }
}

TEST_F(Ads, InterstitialsKeepTheirGapAndStopUnderPremiumOrWithoutAnAdUnit) {
    Kestrum::ShowInterstitial(Record(), true, "level");
    Close();
    EXPECT_FALSE(Kestrum::InterstitialCanBeShown());
    // With `false` the request respects the gap and is refused; the same request with `true` goes
    // through at once.
    Kestrum::ShowInterstitial(Record(), false, "level");
    Kestrum::ShowInterstitial(Record(), true, "level");
    Close();
    RunFor(AdsManager::kInterstitialGap + 1);
    EXPECT_TRUE(Kestrum::InterstitialCanBeShown());

    Kestrum::EnablePremium();
    Kestrum::ShowInterstitial(Record(), true, "level");
    // Premium ends before the ad unit is taken away, so the last refusal can come from the missing
    // unit alone.
    Kestrum::DisablePremium();
    Kestrum::SetAdUnit(AdUnitType::Interstitial, std::nullopt);
    Kestrum::ShowInterstitial(Record(), true, "level");
    // In order: the first break, the refusal inside the gap, the break that skips it, the refusal
    // under premium and the one without a unit.
    EXPECT_EQ(answers, (std::vector{true, false, true, false, false}));
    EXPECT_TRUE(Kestrum::IsRewardedVideoAvailable(false));
}

TEST_F(Ads, TheNextInterstitialMayComeAtTheGapButNotAFrameSooner) {
    double closedAt = 0;
    // The moment of the answer serves as the start of the gap, not the tap that closed the ad.
    Kestrum::ShowInterstitial([&](bool) { closedAt = Time::UnscaledNow(); }, true, "level");
    Close();
    const double gap = AdsManager::kInterstitialGap;
    std::vector<bool> passed;
    for (const double since : {gap - kFrame, gap, gap + kFrame}) {
        AdvanceExactly(since - (Time::UnscaledNow() - closedAt));
        // Compared without tolerance: a clock off by a rounding error could land on the wrong side
        // of the gap and make the middle result a matter of luck.
        ASSERT_EQ(Time::UnscaledNow() - closedAt, since);
        passed.push_back(AdsManager::Instance().HasGapPassed());
    }
    EXPECT_EQ(passed, (std::vector{false, true, true}));
}

TEST_F(AdsStartedLate, TheFirstForcedBreakMayComeAtTheGapSinceTheServicesStartedButNotAFrameSooner) {
    EXPECT_FALSE(isGapPassedBeforeStart);
    const double gap = AdsManager::kInterstitialGap;
    std::vector<bool> passed;
    for (const double since : {gap - kFrame, gap, gap + kFrame}) {
        // Counts from the start of the services, although the game had already run for half a gap
        // by then.
        AdvanceExactly(startedAt + since - Time::UnscaledNow());
        ASSERT_EQ(Time::UnscaledNow() - startedAt, since);
        passed.push_back(AdsManager::Instance().HasGapPassed());
    }
    EXPECT_EQ(passed, (std::vector{false, true, true}));
}

}  // namespace
}  // namespace keld
