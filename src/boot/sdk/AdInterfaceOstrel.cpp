/*
 * Hands the game's ad requests to `Kestrum` and, when a rewarded video or an interstitial cannot
 * be shown, answers the caller with false itself, so that whoever waits for the ad can go on.
 */
#include "boot/sdk/AdInterfaceOstrel.h"

#include "app/dialog/DialogManager.h"
#include "publisher/Kestrum.h"

namespace keld {

bool AdInterfaceOstrel::IsReadying(const std::string&) { return Kestrum::IsRewardedVideoAvailable(false); }

void AdInterfaceOstrel::LoadAd(Answer callback) {
    // No loading is started here, so true comes back at once, even while `IsReadying` still says
    // no.
    if (callback) callback(true);
}

void AdInterfaceOstrel::ShowAd(const std::string& adPosition, Answer callback) {
    if (IsReadying(adPosition)) return Kestrum::ShowRewardedVideo(std::move(callback), adPosition);
    DialogManager::Instance()->AddTipDialog("Ads Not Ready");
    if (callback) callback(false);
}

void AdInterfaceOstrel::ShowBanner(std::function<void(float)> callBack) { Kestrum::ShowBanner(callBack); }
void AdInterfaceOstrel::HideBanner() { Kestrum::HideBanner(); }

void AdInterfaceOstrel::ShowInterstitial(Answer onComplete, bool ignoreConditions,
                                         const std::string& interstitialType) {
    if (Kestrum::InterstitialCanBeShown()) {
        Kestrum::ShowInterstitial(std::move(onComplete), ignoreConditions, interstitialType);
    } else if (onComplete) {
        // A caller that gave no callback learns nothing of the refusal.
        onComplete(false);
    }
}

}  // namespace keld
