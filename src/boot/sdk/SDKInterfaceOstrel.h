/*
 * Declares how level events, item transactions, privacy windows, word checks and purchases pass
 * from the game to the services. Init is a Routine that has to end before the services can be
 * relied on. Word checks, purchases and restores answer through callbacks: a bool for the first
 * two, an int for a restore.
 */
#pragma once

#include "app/sdk/SDKInterface.h"
#include "boot/sdk/IAPInterfaceOstrel.h"

namespace keld {

/// Binds the game's SDK front to the `Kestrum` services.
class SDKInterfaceOstrel : public SDKInterface {
public:
    /// Ends once the services have started and the remote records are loaded.
    Routine Init() override;

    void OnGameLevelStart(const std::string& levelId, const Bag& param) override;
    void OnGameLevelFinished(const std::string& levelId, int score, const Bag& param) override;
    void OnGameLevelFail(const std::string& levelId, int score, const Bag& param) override;
    void ReportEvent(const std::string& eventName, const Bag& data) override;
    void OnGameInteractable() override;
    void OnGamePauseButtonClicked(bool isPause) override;
    void OnItemTransaction(const Bag& param) override;
    void OnRewardedVideoButtonShown(const std::string& adPosition) override;

    bool OpenPersonalPrivacySettingWindow() override;
    /// Shows the terms of use; answers true.
    bool OpenUserProtocol() override;
    void VerifySensitiveWords(const std::string& words, std::function<void(bool)> callback) override;
    // Returns the words as they came; a verdict on them comes only through the callback of
    // VerifySensitiveWords.
    std::string FilterSensitiveWords(const std::string& words) override { return words; }
    bool InAppRating() override;

    std::string GetLocalizedProductPrice(const std::string& productId) override;
    void Purchase(const std::string& shopId, std::function<void(bool)> callback) override;
    void RestorePurchases(std::function<void(int)> successCallback) override;
    void EnablePremium() override;
    void DisEnablePremium() override;
    bool IsPremium() override;
    void RemoveInterstitialAds() override;

private:
    // Held by value, so it lives exactly as long as this object and its full type has to be
    // included above.
    IAPInterfaceOstrel mIapInterface;
};

}  // namespace keld
