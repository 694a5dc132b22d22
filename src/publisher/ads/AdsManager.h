#pragma once

#include <memory>
#include <optional>

#include "engine/core/Global.h"
#include "engine/scene/Routine.h"
#include "publisher/ads/AdNetwork.h"

namespace keld {

/// Keeps an ad of each full-screen kind loaded, decides whether one may be shown, has the network show it, and reports
/// its life to the analytics.
class AdsManager : public Singleton<AdsManager> {
public:
    using Answer = std::function<void(bool)>;

    /// Seconds of the game's running time before the first interstitial, and from the end of each ad, of either kind,
    /// to the next one: a few minutes of play between forced breaks. Rewarded videos never wait for it.
    static constexpr float kInterstitialGap = 3 * 60;
    static constexpr float kBannerHeight = 100;
    /// A failed load is tried again after 2, 4, 8... seconds, at most this many.
    static constexpr float kLongestRetry = 64;

    AdsManager();
    /// Takes effect at `Start`.
    void SetNetwork(std::unique_ptr<AdNetwork> network) { mNetwork = std::move(network); }
    /// Starts the network, and the gap before the first interstitial. Once the network has started, each kind is
    /// loaded, again after each close and after each failure.
    void Start();

    /// Whether the kind is served now, the gap between interstitials aside.
    bool IsAvailable(AdUnitType type) const;
    /// Whether the gap has passed since the services started and since the last ad closed.
    bool HasGapPassed() const;
    /// Answers exactly once, on the main thread: for a rewarded video whether it was watched out, else whether one
    /// was shown.
    void Show(AdUnitType type, const std::string& placement, Answer answer);
    /// A kind without an ad unit is not served for the rest of the run.
    void SetAdUnit(AdUnitType type, const std::optional<std::string>& adUnit);

    /// Loads the kind again after a failure.
    void Retry(AdUnitType type) { RequestLoad(type); }

    void ShowBanner(const std::function<void(float)>& onShown);
    void HideBanner() { mIsBannerShown = false; }

private:
    static constexpr int kKinds = 3;

    /// The ad of one full-screen kind that is loading or loaded.
    struct Slot {
        std::string impressionId, creative;
        bool isLoading = false;
        int failures = 0;
        Routine retry;
    };

    bool IsServed(AdUnitType type) const;
    void RequestLoad(AdUnitType type);
    void OnLoaded(AdUnitType type, const AdNetwork::LoadedAd& ad);
    void OnLoadFailed(AdUnitType type, int code, const std::string& message);
    Slot& SlotOf(AdUnitType type) { return mSlots[static_cast<int>(type)]; }

    std::unique_ptr<AdNetwork> mNetwork;
    bool mIsStarted = false;
    Slot mSlots[kKinds];
    bool mHasNoUnit[kKinds] = {};
    bool mIsShowing = false;
    bool mIsBannerShown = false;
    /// When the gap began: at the start, then at each close. None before the start.
    std::optional<double> mGapStartedAt;
};

}  // namespace keld
