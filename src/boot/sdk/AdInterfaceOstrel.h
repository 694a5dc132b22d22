#pragma once

#include "app/sdk/AdInterface.h"

namespace keld {

/// Shows the game's ads through the `Kestrum` services, which load them by themselves.
class AdInterfaceOstrel : public AdInterface {
public:
    void Init() override {}
    bool IsReadying(const std::string& adName) override;
    void LoadAd(Answer callback) override;
    void ShowAd(const std::string& adPosition, Answer callback) override;
    void ShowBanner(std::function<void(float)> callBack) override;
    void HideBanner() override;
    void ShowInterstitial(Answer onComplete, bool ignoreConditions, const std::string& interstitialType) override;
};

}  // namespace keld
