#pragma once

#include <functional>
#include <string>

#include "engine/core/Value.h"
#include "engine/scene/Routine.h"

namespace keld {

/// What the game asks of a publisher's SDK. Where an operation has a body here, it only logs, refuses or gives the
/// platform's own answer.
class SDKInterface {
public:
    /// What `RestorePurchases` answers when there is no store.
    static constexpr int kRestoreFailed = 0;

    virtual ~SDKInterface() = default;

    /// Start-up waits for this routine, however long it takes.
    virtual Routine Init() = 0;
    /// Called once a frame.
    virtual void Update() {}

    virtual void OnGameLoadingShow();
    virtual void OnGameAppShow();
    virtual void OnGameLevelStart(const std::string& levelId, const Bag& param);
    virtual void OnGameLevelFinished(const std::string& levelId, int score, const Bag& param);
    virtual void OnGameLevelFail(const std::string& levelId, int score, const Bag& param);
    virtual void SetClipboardData(const std::string& text);
    virtual std::string AppVersion();
    /// Both ids are one random text that lives as long as the save.
    virtual std::string GetUserID();
    virtual std::string GetAppId();
    virtual std::string GetDeviceId();
    virtual bool OpenPersonalPrivacySettingWindow() = 0;
    virtual bool OpenUserProtocol() = 0;
    virtual void ReportEvent(const std::string& eventName, const Bag& data) = 0;
    virtual std::string FetchAgeLimitTips();
    virtual void VerifySensitiveWords(const std::string& words, std::function<void(bool)> callback) = 0;
    virtual std::string FilterSensitiveWords(const std::string& words) = 0;
    virtual bool InAppRating() = 0;
    virtual std::string GetLocalizedProductPrice(const std::string& productId);
    /// Answers exactly once: true when the gift was paid for.
    virtual void Purchase(const std::string& shopId, std::function<void(bool)> callback);
    /// Answers exactly once, with the store's status.
    virtual void RestorePurchases(std::function<void(int)> successCallback);
    /// The tables and the player record are loaded.
    virtual void OnGameInteractable();
    virtual void OnGamePauseButtonClicked(bool isPause);
    virtual void OnItemTransaction(const Bag& param);
    /// Premium switches forced ads off.
    virtual void EnablePremium();
    virtual void DisEnablePremium();
    virtual bool IsPremium() { return false; }
    /// No interstitial is shown for the rest of this run.
    virtual void RemoveInterstitialAds() {}
    virtual void OnRewardedVideoButtonShown(const std::string& adPosition);
};

/// Runs the game without any publisher's SDK. It installs no ad provider.
class SDKInterfaceDefault : public SDKInterface {
public:
    Routine Init() override;
    bool OpenPersonalPrivacySettingWindow() override;
    bool OpenUserProtocol() override;
    void ReportEvent(const std::string& eventName, const Bag& data) override;
    void VerifySensitiveWords(const std::string& words, std::function<void(bool)> callback) override;
    std::string FilterSensitiveWords(const std::string& words) override;
    bool InAppRating() override;
};

/// The purchase provider behind an SDK binding.
class IAPInterface {
public:
    virtual ~IAPInterface() = default;

    virtual bool IsEnable() = 0;
    /// The price as the store shows it.
    virtual std::string GetPrice(const std::string& productId) = 0;
};

}  // namespace keld
