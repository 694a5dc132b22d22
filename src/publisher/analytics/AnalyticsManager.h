#pragma once

#include "engine/core/Global.h"
#include "publisher/analytics/AnalyticsEvents.h"
#include "publisher/analytics/AnalyticsSettings.h"
#include "publisher/core/Signal.h"

namespace keld {

/// The events in the life of one kind of full-screen ad.
struct AdEvents {
    Signal<AdAnalyticsInfo> loadRequest;
    Signal<AdLoadedEventAnalyticsInfo> loaded;
    Signal<AdShownEventAnalyticsInfo> shown;
    Signal<AdShowFailedEventAnalyticsInfo> showFailed;
    Signal<AdClickEventAnalyticsInfo> clicked;
    Signal<AdClosedEventAnalyticsInfo> closed;
    Signal<AdReviewAnalyticsInfo> review;
};

/// Takes the game's reports and offers the services' events to listeners. Nothing leaves this machine.
class AnalyticsManager : public Singleton<AnalyticsManager> {
public:
    /// Accepts a report: it goes to the debug log and to `OnReport`.
    void Report(const std::string& name, const Bag& properties = {});
    void GameStarted(const GameStartedParameters& parameters);
    void GameFinished(GameFinishedParameters parameters);
    void ItemTransaction(const ItemTransactionParameters& parameters);

    /// What an attribution partner knows of this install.
    struct AttributionData {
        std::string UserId;
    };
    /// Asks the attribution providers in order; the first that knows answers. There are none unless one is added.
    static std::optional<AttributionData> GetAttributionData();
    std::vector<std::function<std::optional<AttributionData>()>> attributionProviders;

    /// Every report, by name; where a real service, or a test, would listen.
    Signal<std::string, Bag> OnReport;

    AdEvents interstitial, rewardedVideo;

    Signal<GameFinishedParameters> OnGameFinishedEvent;
    Signal<ImpressionAnalyticsInfo> OnImpressionTrackedEvent;
    Signal<AdAnalyticsInfo>& OnInterstitialLoadRequestEvent = interstitial.loadRequest;
    Signal<AdAnalyticsInfo>& OnRewardedVideoLoadRequestEvent = rewardedVideo.loadRequest;
    Signal<AdLoadedEventAnalyticsInfo>& OnInterstitialLoadedEvent = interstitial.loaded;
    Signal<AdLoadedEventAnalyticsInfo>& OnRewardedVideoLoadedEvent = rewardedVideo.loaded;
    Signal<AdShownEventAnalyticsInfo>& OnInterstitialShownEvent = interstitial.shown;
    Signal<AdShownEventAnalyticsInfo>& OnRewardedVideoShownEvent = rewardedVideo.shown;
    Signal<AdShowFailedEventAnalyticsInfo>& OnInterstitialShowFailedEvent = interstitial.showFailed;
    Signal<AdShowFailedEventAnalyticsInfo>& OnRewardedVideoShowFailedEvent = rewardedVideo.showFailed;
    Signal<AdClickEventAnalyticsInfo>& OnInterstitialClickedEvent = interstitial.clicked;
    Signal<AdClickEventAnalyticsInfo>& OnRewardedVideoClickedEvent = rewardedVideo.clicked;
    Signal<AdClosedEventAnalyticsInfo>& OnInterstitialDismissedEvent = interstitial.closed;
    Signal<AdClosedEventAnalyticsInfo>& OnRewardedVideoClosedEvent = rewardedVideo.closed;
    Signal<AdReviewAnalyticsInfo>& OnInterstitialAdReviewEvent = interstitial.review;
    Signal<AdReviewAnalyticsInfo>& OnRewardedVideoAdReviewEvent = rewardedVideo.review;
    Signal<PerformanceMetricsAnalyticsInfo> OnTrackPerformanceMetricsEvent;
    Signal<AttributionAnalyticsInfo> OnAttributionChangedEvent;
    Signal<AdIncidentAnalyticsInfo> OnAdIncident;

    /// Counts a frame of this length towards the figures that the end of a level reports.
    void CountFrame(float seconds);

private:
    std::optional<double> mGameStartedAt;
    PerformanceMetricsAnalyticsInfo mFrames;
    /// From the settings at the start of each game; the defaults while they cannot be read.
    AnalyticsSettings mFrameLimits;
};

}  // namespace keld
