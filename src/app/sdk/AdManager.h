#pragma once

#include "app/core/CustomBehaviour.h"
#include "app/sdk/AdInterface.h"

namespace keld {

/// Shows rewarded videos, interstitials and banners through the installed provider, and keeps a video preloaded.
class AdManager : public SceneSingleton<AdManager, CustomBehaviour> {
public:
    using RewardCallback = std::function<void(AdCloseType)>;

    /// Installs the provider. Until then every request is refused.
    void Init(std::unique_ptr<AdInterface> adInterface);

    /// Answers `FINISHED` or `NONE`. A newer request replaces one that is still waiting, which is never answered.
    void ShowRewardAd(const std::string& adPosition, RewardCallback callback);
    void ShowInterstitial(std::function<void(bool)> callBack, bool ingoreConditional, const std::string& intervalType);
    void ShowBandAd(std::function<void(float)> callBack) { mAdInterface->ShowBanner(std::move(callBack)); }
    void HideBanner() { mAdInterface->HideBanner(); }

private:
    void StartLoadAd();
    void PreLoadAd();
    /// Grants without an ad, in the two test modes.
    void RewardSend(const std::string& tip);
    void ResetStatus();
    void AnswerRequest(AdCloseType result);

    std::unique_ptr<AdInterface> mAdInterface = std::make_unique<AdInterfaceDefault>();
    RewardCallback mRewardAdCallback;
    bool mIsLoadingAd = false;
    bool mIsAdReady = false;
    /// Seconds until the next look at the preload.
    int mIntervalTime = 0;
};

}  // namespace keld
