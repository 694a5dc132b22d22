#include "PublisherTest.h"
#include "engine/core/Time.h"
#include "publisher/Kestrum.h"
#include "publisher/ads/AdsManager.h"
#include "publisher/analytics/AnalyticsManager.h"

namespace keld {
namespace {

struct Ads : PublisherTest {
    Kestrum::Answer Record() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    std::vector<bool> answers;
};

TEST_F(Ads, AVideoPaysOnlyWhenWatchedOutAndTheGameStandsStillMeanwhile) {
    for (const float watched : {2.5f, 3.1f}) {
        Kestrum::ShowRewardedVideo(Record(), "revive");
        const double before = Time::Now();
        RunFor(watched);
        EXPECT_TRUE(Shows("revive"));
        EXPECT_EQ(Time::Now(), before);
        Tap("CloseAd");
        EXPECT_FALSE(World::IsSuspended());
    }
    EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_F(Ads, ASecondRequestIsRefusedWhileOneShowsButNotFromItsAnswer) {
    Kestrum::ShowRewardedVideo([&](bool) { Kestrum::ShowRewardedVideo(Record(), "next"); }, "first");
    Kestrum::ShowRewardedVideo(Record(), "second");
    Tap("CloseAd");
    EXPECT_EQ(answers, std::vector{false});
    EXPECT_TRUE(Shows("next") && World::IsSuspended());
}

TEST_F(Ads, AnAdReportsItsLifeInOrderUnderAFreshId) {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    std::string trail;
    std::set<std::string> ids;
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
    analytics.OnRewardedVideoClosedEvent.Subscribe(
        [&](const auto& ad) { trail += fmt::format("closed {} {} ", ad.AdDuration / 1000, ad.AdReward.value()); });

    Kestrum::ShowRewardedVideo({}, "revive");
    RunFor(4);
    Tap("Banner");
    Tap("CloseAd");
    Kestrum::ShowInterstitial({}, true, "level");
    EXPECT_EQ(trail, "request loaded shown impression clicked closed 4 true otherimpression ");
    EXPECT_EQ(ids.size(), 2u);
}

TEST_F(Ads, InterstitialsKeepTheirGapAndStopUnderPremiumOrWithoutAnAdUnit) {
    Kestrum::ShowInterstitial(Record(), false, "level");
    Tap("CloseAd");
    EXPECT_FALSE(Kestrum::InterstitialCanBeShown());
    Kestrum::ShowInterstitial(Record(), false, "level");
    Kestrum::ShowInterstitial(Record(), true, "level");
    Tap("CloseAd");
    RunFor(AdsManager::kInterstitialGap + 1);
    EXPECT_TRUE(Kestrum::InterstitialCanBeShown());

    Kestrum::EnablePremium();
    Kestrum::ShowInterstitial(Record(), true, "level");
    Kestrum::DisablePremium();
    Kestrum::SetAdUnit(AdUnitType::Interstitial, std::nullopt);
    Kestrum::ShowInterstitial(Record(), true, "level");
    EXPECT_EQ(answers, (std::vector{true, false, true, false, false}));
    EXPECT_TRUE(Kestrum::IsRewardedVideoAvailable(false));
}

}  // namespace
}  // namespace keld
