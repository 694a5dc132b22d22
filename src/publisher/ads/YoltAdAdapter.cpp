/*
 * Turns the plugin's static events into calls on the listeners that the caller hands over. `Start`
 * subscribes and then sets up the plugin; load results go to its one load listener, while the
 * events of a shown ad go to the listener that `Show` stored for that kind. A hidden event takes
 * the stored listener out and so ends the ad. The slots of the shown ads are shared between
 * threads and are reached under the state's mutex.
 */
#include "publisher/ads/YoltAdAdapter.h"

#include <mutex>

#include "publisher/analytics/AnalyticsStorage.h"
#include "publisher/yolt/YoltSdk.h"
#include "publisher/yolt/YoltSdkCallbacks.h"
#include "publisher/yolt/YoltSdkInitializer.h"

namespace keld {
namespace {

bool StoredConsent() { return AnalyticsStorageHelper::Instance().Get().consent; }

// Every kind but the rewarded video gets 0, a banner too; `Show` stores no banner's listener, as
// `IsReady` refuses it first.
int IndexOf(AdUnitType type) { return type == AdUnitType::RewardedVideo ? 1 : 0; }

}  // namespace

/// What the plugin's events need. Impressions come on the plugin's thread, so the listeners of shown ads are locked.
struct YoltAdAdapter::State {
    LoadListener loads;
    std::mutex mutex;
    Listener shown[2];

    // Gives a copy, so that the callback runs after the lock is released and may itself call
    // `Show`, which takes the same mutex.
    Listener Shown(AdUnitType type) {
        std::lock_guard lock(mutex);
        return shown[IndexOf(type)];
    }
    /// The listener of the ad that closed; it hears of nothing more.
    Listener TakeShown(AdUnitType type) {
        std::lock_guard lock(mutex);
        // The slot is left empty, so a second hidden event for the same ad finds no `onClosed` and
        // answers nothing.
        return std::exchange(shown[IndexOf(type)], {});
    }
};

YoltAdAdapter::YoltAdAdapter() : mState(std::make_shared<State>()) {}

void YoltAdAdapter::Start(LoadListener listener) {
    mState->loads = std::move(listener);
    // The handlers hold the state weakly: an event that comes after the adapter is gone finds
    // nothing to lock and does nothing. While a handler runs, the locked pointer keeps the state
    // alive.
    const std::weak_ptr<State> weak = mState;
    const auto on = [weak](auto handle) {
        return [weak, handle](const auto&... payload) {
            if (const auto state = weak.lock()) handle(*state, payload...);
        };
    };
    // Subscribes to the five events whose payloads are alike for both kinds. The hidden events
    // stay outside, as the rewarded one also carries whether the player earned the reward.
    const auto events = [&](AdUnitType type, YoltSdkCallbacks::AdEvent& loaded,
                            YoltSdkCallbacks::ErrorEvent& loadFailed, YoltSdkCallbacks::AdEvent& displayed,
                            YoltSdkCallbacks::AdEvent& clicked, YoltSdkCallbacks::AdEvent& impression) {
        mSubscriptions.push_back(loaded.Subscribe(on([type](State& state, const YoltAdInfo& ad) {
            if (state.loads.onLoaded) state.loads.onLoaded(type, {ad.CreativeId, std::nullopt});
        })));
        mSubscriptions.push_back(loadFailed.Subscribe(on([type](State& state, const YoltErrorInfo& error) {
            if (state.loads.onLoadFailed) state.loads.onLoadFailed(type, error.Code, error.Message);
        })));
        mSubscriptions.push_back(displayed.Subscribe(on([type](State& state, const YoltAdInfo&) {
            if (const auto onDisplayed = state.Shown(type).onDisplayed) onDisplayed();
        })));
        mSubscriptions.push_back(clicked.Subscribe(on([type](State& state, const YoltAdInfo&) {
            if (const auto onClicked = state.Shown(type).onClicked) onClicked();
        })));
        mSubscriptions.push_back(impression.Subscribe(on([type](State& state, const YoltAdInfo& ad) {
            // Runs on the thread that raised the event, so the listener must be fit to be called
            // off the main thread.
            if (const auto onImpression = state.Shown(type).onImpression) onImpression(ad.Revenue);
        })));
    };
    using Interstitial = YoltSdkCallbacks::Interstitial;
    using Rewarded = YoltSdkCallbacks::Rewarded;
    events(AdUnitType::Interstitial, Interstitial::OnAdLoaded(), Interstitial::OnAdLoadFailed(),
           Interstitial::OnAdDisplayed(), Interstitial::OnAdClicked(), Interstitial::OnAdImpression());
    events(AdUnitType::RewardedVideo, Rewarded::OnAdLoaded(), Rewarded::OnAdLoadFailed(), Rewarded::OnAdDisplayed(),
           Rewarded::OnAdClicked(), Rewarded::OnAdImpression());
    mSubscriptions.push_back(Interstitial::OnAdHidden().Subscribe(on([](State& state, const YoltAdInfo&) {
        // An interstitial has no reward to lose, so its close counts as a success however it came
        // about.
        if (const auto onClosed = state.TakeShown(AdUnitType::Interstitial).onClosed) onClosed(true);
    })));
    mSubscriptions.push_back(Rewarded::OnAdHidden().Subscribe(on([](State& state, bool rewardUser, const YoltAdInfo&) {
        if (const auto onClosed = state.TakeShown(AdUnitType::RewardedVideo).onClosed) onClosed(rewardUser);
    })));
    mSubscriptions.push_back(YoltSdkCallbacks::OnSdkInitialized().Subscribe(on([](State& state, bool started) {
        if (state.loads.onStarted) state.loads.onStarted(started);
    })));

    // Only the other phone platform adds a parameter: its store's id of the app.
    const YoltParameters extraParameters;
    // Comes after all the subscriptions, so that an event raised during the setup already finds
    // its handler.
    YoltSdkInitializer::SetupSdk(YoltSdkInitializationMode::Standalone, StoredConsent(), &extraParameters);
}

void YoltAdAdapter::StartWithMediation() {
    // Being static, this road has no state and subscribes to nothing.
    YoltSdkInitializer::SetupSdk(YoltSdkInitializationMode::WithMediation, StoredConsent(), nullptr);
}

void YoltAdAdapter::Load(AdUnitType type) {
    type == AdUnitType::RewardedVideo ? YoltSdk::LoadRewardedAd() : YoltSdk::LoadInterstitial();
}

bool YoltAdAdapter::IsReady(AdUnitType type) const {
    // Without this a banner would be given the interstitial's readiness, and `Show` would go on to
    // show an interstitial for it.
    if (type == AdUnitType::Banner) return false;
    return type == AdUnitType::RewardedVideo ? YoltSdk::IsRewardedAdReady() : YoltSdk::IsInterstitialReady();
}

bool YoltAdAdapter::Show(AdUnitType type, const std::string& placement, Listener listener) {
    // The listener is neither stored nor called here, so a listener stored earlier for this kind
    // stays in place.
    if (!IsReady(type)) return false;
    YoltSdk::SetPublisherSignal(YoltSdk::kPlacementSignal, placement);
    {
        // The listener is in place before the ad is shown, or an early displayed event would miss
        // it. The block frees the mutex before the plugin is called, since a handler run within
        // that call would need it.
        std::lock_guard lock(mState->mutex);
        mState->shown[IndexOf(type)] = std::move(listener);
    }
    type == AdUnitType::RewardedVideo ? YoltSdk::ShowRewardedAd() : YoltSdk::ShowInterstitial();
    return true;
}

}  // namespace keld
