#pragma once

#include <memory>
#include <optional>

#include "engine/core/Global.h"
#include "publisher/ads/AdNetwork.h"

namespace keld {

/// Decides whether an ad may be shown, has the network show it, and reports its life to the analytics.
class AdsManager : public Singleton<AdsManager> {
public:
    using Answer = std::function<void(bool)>;

    /// Seconds from the end of one ad to the next interstitial.
    static constexpr float kInterstitialGap = 30;
    static constexpr float kBannerHeight = 100;

    AdsManager();
    void SetNetwork(std::unique_ptr<AdNetwork> network) { mNetwork = std::move(network); }

    /// Whether the kind is served now, the gap between interstitials aside.
    bool IsAvailable(AdUnitType type) const;
    bool HasGapPassed() const;
    /// Answers exactly once: for a rewarded video whether it was watched out, else whether one was shown.
    void Show(AdUnitType type, const std::string& placement, Answer answer);
    /// A kind without an ad unit is not served for the rest of the run.
    void SetAdUnit(AdUnitType type, const std::optional<std::string>& adUnit);

    void ShowBanner(const std::function<void(float)>& onShown);
    void HideBanner() { mIsBannerShown = false; }
    bool IsBannerShown() const { return mIsBannerShown; }

private:
    static constexpr int kKinds = 3;

    bool IsServed(AdUnitType type) const;

    std::unique_ptr<AdNetwork> mNetwork;
    bool mHasNoUnit[kKinds] = {};
    bool mIsShowing = false;
    bool mIsBannerShown = false;
    std::optional<double> mLastClosedAt;
};

}  // namespace keld
