/*
 * Turns analytics events into the publisher signals document and passes it to the SDK. With
 * consent, Initialize makes the three collectors, ties them to the events through Subscribe and
 * sends a first document; without it, that first document is all that Initialize sends. Each event
 * handler updates the collectors it concerns, and those for load requests and loaded ads then call
 * SendSignals. That method has BuildSignals assemble the text, keeps a copy under mLastMutex and
 * hands it over.
 */
#include "publisher/yolt/signals/YoltPublisherSignals.h"

#include "publisher/analytics/AnalyticsManager.h"
#include "publisher/yolt/YoltLogger.h"
#include "publisher/yolt/YoltSdk.h"
#include "publisher/yolt/signals/YoltAdsSignalsCollector.h"
#include "publisher/yolt/signals/YoltAmbrel.h"
#include "publisher/yolt/signals/YoltAppSignalsCollector.h"
#include "publisher/yolt/signals/YoltSignalsConstants.h"

namespace keld {

// The services' events outlive the collector, which must therefore be made after them.
YoltSignalsCollector::YoltSignalsCollector() { AnalyticsManager::Instance(); }

// The handlers hold plain references to the collectors. This body runs before the members are
// destroyed, so no event can reach a collector that is gone.
YoltSignalsCollector::~YoltSignalsCollector() {
    for (const auto& unsubscribe : mUnsubscribers) unsubscribe();
}

void YoltSignalsCollector::Initialize(bool consent, const YoltAmbrelConfiguration& configuration) {
    // The flag is set before any work, so a failed first call is not retried, and a later call
    // with another consent value changes nothing.
    if (std::exchange(_isInitialized, true)) return;
    try {
        _canCollectSignals = consent;
        if (consent) {
            _appSignalsCollector = std::make_unique<YoltAppSignalsCollector>();
            _adsSignalsCollector = std::make_unique<YoltAdsSignalsCollector>();
            _ambrelSignalsCollector = std::make_unique<YoltAmbrelSignalsCollector>(configuration);
            // Subscribe dereferences all three collectors, so they have to be made before it.
            Subscribe();
        }
        // Outside the consent branch on purpose: without consent the document of one key still
        // goes out.
        SendSignals();
    } catch (const std::exception& failure) {
        YoltLogger::LogError(std::string("Yolt publisher signals: initialization error: ") + failure.what());
    }
}

// Subscribes the handler and records how to undo it. The stored closure keeps the address of the
// event, not a copy, so the event has to stay in place until the destructor has run.
template <class Payload>
void YoltSignalsCollector::On(Signal<Payload>& event, std::function<void(const Payload&)> handler) {
    const SubscriptionId id = event.Subscribe(std::move(handler));
    mUnsubscribers.push_back([&event, id] { event.Unsubscribe(id); });
}

void YoltSignalsCollector::Subscribe() {
    AnalyticsManager& analytics = AnalyticsManager::Instance();
    // The lambdas capture the collectors themselves through these references, so they stay valid
    // after this method returns, for as long as the unique_ptr members keep their objects.
    YoltAppSignalsCollector& app = *_appSignalsCollector;
    YoltAdsSignalsCollector& ads = *_adsSignalsCollector;
    YoltAmbrelSignalsCollector& ambrel = *_ambrelSignalsCollector;
    On<GameFinishedParameters>(analytics.OnGameFinishedEvent, [&app](const auto& game) { app.UpdateInfo(game); });
    On<ImpressionAnalyticsInfo>(analytics.OnImpressionTrackedEvent,
                                [&ads](const auto& impression) { ads.UpdateAdImpressionInfo(impression); });
    // The same set of handlers is attached twice, once for each kind of full-screen ad, and
    // differs only in the placement name.
    for (const auto& [events, placement] : {std::pair{&analytics.interstitial, YoltSignalsConstants::kInterstitial},
                                            std::pair{&analytics.rewardedVideo, YoltSignalsConstants::kRewarded}}) {
        // Each handler captures its own copy of the name, as this local ends with the loop's turn.
        const std::string p = placement;
        On<AdAnalyticsInfo>(events->loadRequest, [this, &ads, &ambrel, p](const auto& ad) {
            ambrel.OnAdLoadRequestEvent(ad.ImpressionId);
            ads.UpdateLoadRequestInfo(p, ad);
            // Sending comes last, so the document already contains this request.
            SendSignals();
        });
        On<AdLoadedEventAnalyticsInfo>(events->loaded, [this, &ads, &ambrel, p](const auto& ad) {
            ambrel.OnAdLoadedEvent(ad.ImpressionId);
            ads.UpdateAdLoadedInfo(p, ad);
            SendSignals();
        });
        // Showing an ad updates the collectors but sends nothing; the change goes out with the
        // next document, at a later load request or loaded ad.
        On<AdShownEventAnalyticsInfo>(events->shown, [&ads, &ambrel, p](const auto& ad) {
            ambrel.OnAdShownEvent(ad.ImpressionId);
            ads.ResetLastAd(p);
        });
        On<AdShowFailedEventAnalyticsInfo>(events->showFailed,
                                           [&ambrel](const auto& ad) { ambrel.OnAdShowFailedEvent(ad.ImpressionId); });
        On<AdClickEventAnalyticsInfo>(events->clicked, [&ads, &ambrel, p](const auto& ad) {
            ambrel.OnAdClickedEvent(ad.ImpressionId);
            ads.UpdateAdClickInfo(p, ad);
        });
        On<AdClosedEventAnalyticsInfo>(events->closed, [&ads, &ambrel, p](const auto& ad) {
            ambrel.OnAdClosedEvent(ad.ImpressionId);
            ads.UpdateAdCloseInfo(p, ad);
        });
        On<AdReviewAnalyticsInfo>(events->review, [&ads, p](const auto& review) { ads.UpdateAdReviewInfo(p, review); });
    }
    On<PerformanceMetricsAnalyticsInfo>(analytics.OnTrackPerformanceMetricsEvent,
                                        [&app](const auto& metrics) { app.UpdateInfo(metrics); });
    On<AttributionAnalyticsInfo>(analytics.OnAttributionChangedEvent,
                                 [&app](const auto& attribution) { app.UpdateAttributionInfo(attribution); });
    On<AdIncidentAnalyticsInfo>(analytics.OnAdIncident,
                                [&ads](const auto& incident) { ads.UpdateAdIncidentInfo(incident); });
}

std::string YoltSignalsCollector::BuildSignals() {
    Data document = Data::Map();
    // This also covers a call before Initialize, when the flag is still false and the collectors
    // do not exist yet.
    if (!_canCollectSignals) {
        SignalsJson::AddText(document, "engine_version", YoltAppSignalsCollector::kEngineVersion);
        return WriteJson(document);
    }
    // The app writes first, the ads next and the context signals last, which sets the order in
    // which members are added.
    _appSignalsCollector->Write(document);
    _adsSignalsCollector->Write(document);
    document.Add("ambrel_signals", SignalsToData(_ambrelSignalsCollector->GetLatestSignals()));
    return WriteJson(document);
}

void YoltSignalsCollector::SendSignals() {
    // Failures are logged here and go no further, so an analytics event that triggers a send is
    // not disturbed by one.
    try {
        const std::string signals = BuildSignals();
        {
            // The lock ends before the SDK is called, so a reader of the last document never waits
            // for the SDK.
            std::lock_guard lock(mLastMutex);
            mLastCollectedSignals = signals;
        }
        YoltSdk::SetPublisherSignals(signals);
    } catch (const std::exception& failure) {
        YoltLogger::LogError(std::string("Send Publisher Signals error: ") + failure.what());
    }
}

std::optional<std::string> YoltSignalsCollector::LastCollectedSignals() const {
    // The copy is made under the lock, so a reader on another thread cannot see a half-written
    // text.
    std::lock_guard lock(mLastMutex);
    return mLastCollectedSignals;
}

void YoltPublisherSignals::Initialize(bool consent, const YoltAmbrelConfiguration& configuration) {
    Instance().signalsCollector.Initialize(consent, configuration);
}

std::optional<std::string> YoltPublisherSignals::GetLastCollectedSignals() {
    return Instance().signalsCollector.LastCollectedSignals();
}

}  // namespace keld
