#pragma once

#include "app/sdk/SDKInterface.h"
#include "engine/scene/Node.h"

namespace keld {

/// The game's door to the publisher's SDK: it forwards every call to one `SDKInterface`.
class SDKManager : public SceneSingleton<SDKManager> {
public:
    /// Replaces the implementation that does nothing; start-up installs the publisher's binding before `Init`.
    void SetInterface(std::unique_ptr<SDKInterface> sdk) { mSDKInterface = std::move(sdk); }
    Routine Init() { return mSDKInterface->Init(); }

    void OnGameLoadingShow() { mSDKInterface->OnGameLoadingShow(); }
    void OnGameAppShow() { mSDKInterface->OnGameAppShow(); }
    void OnGameLevelStart(const std::string& levelId, const Bag& param) {
        mSDKInterface->OnGameLevelStart(levelId, param);
    }
    void OnGameLevelFinished(const std::string& levelId, int score, const Bag& param) {
        mSDKInterface->OnGameLevelFinished(levelId, score, param);
    }
    void OnGameLevelFail(const std::string& levelId, int score, const Bag& param) {
        mSDKInterface->OnGameLevelFail(levelId, score, param);
    }
    void SetClipboardData(const std::string& text) { mSDKInterface->SetClipboardData(text); }
    std::string AppVersion() { return mSDKInterface->AppVersion(); }
    std::string GetUserID() { return mSDKInterface->GetUserID(); }
    std::string GetAppId() { return mSDKInterface->GetAppId(); }
    std::string GetDeviceId() { return mSDKInterface->GetDeviceId(); }
    bool OpenPersonalPrivacySettingWindow() { return mSDKInterface->OpenPersonalPrivacySettingWindow(); }
    bool OpenUserProtocol() { return mSDKInterface->OpenUserProtocol(); }
    void ReportEvent(const std::string& eventName, const Bag& data) { mSDKInterface->ReportEvent(eventName, data); }
    std::string FetchAgeLimitTips() { return mSDKInterface->FetchAgeLimitTips(); }
    void VerifySensitiveWords(const std::string& words, std::function<void(bool)> callback) {
        mSDKInterface->VerifySensitiveWords(words, std::move(callback));
    }
    std::string FilterSensitiveWords(const std::string& words) { return mSDKInterface->FilterSensitiveWords(words); }
    bool InAppRating() { return mSDKInterface->InAppRating(); }
    std::string GetLocalizedProductPrice(const std::string& productId) {
        return mSDKInterface->GetLocalizedProductPrice(productId);
    }
    void Purchase(const std::string& shopId, std::function<void(bool)> callback) {
        mSDKInterface->Purchase(shopId, std::move(callback));
    }
    void RestorePurchases(std::function<void(int)> successCallback) {
        mSDKInterface->RestorePurchases(std::move(successCallback));
    }
    void OnGameInteractable() { mSDKInterface->OnGameInteractable(); }
    void OnGamePauseButtonClicked(bool isPause) { mSDKInterface->OnGamePauseButtonClicked(isPause); }
    void OnItemTransaction(const Bag& param) { mSDKInterface->OnItemTransaction(param); }
    void EnablePremium() { mSDKInterface->EnablePremium(); }
    void DisEnablePremium() { mSDKInterface->DisEnablePremium(); }
    bool IsPremium() { return mSDKInterface->IsPremium(); }
    void RemoveInterstitialAds() { mSDKInterface->RemoveInterstitialAds(); }
    void OnRewardedVideoButtonShown(const std::string& adPosition) {
        mSDKInterface->OnRewardedVideoButtonShown(adPosition);
    }

private:
    void OnUpdate() override;

    std::unique_ptr<SDKInterface> mSDKInterface = std::make_unique<SDKInterfaceDefault>();
};

}  // namespace keld
