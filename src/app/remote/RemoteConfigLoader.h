/*
 * Keeps the settings that the publisher can tune in one singleton and lends them to the app as
 * const references. Load and Reload fetch records through a Source, which is asked by class name
 * and may have no answer. The getters do no work and do not look at IsInitialized, so a read
 * before delivery simply sees the defaults. The records are held by value, so a reference from a
 * getter stays bound to the same member and shows whatever that member holds at the time of
 * reading. Code that copies a value keeps the old one after a Reload.
 */
#pragma once

#include <functional>
#include <optional>

#include "app/remote/RemoteRecords.h"
#include "engine/core/Data.h"
#include "engine/scene/Node.h"

namespace keld {

/// Holds the remote-configuration records. Until the publisher's service has delivered them they have their defaults.
class RemoteConfigLoader : public SceneSingleton<RemoteConfigLoader> {
public:
    /// The service's record of a class name; nothing when it has none.
    using Source = std::function<std::optional<Data>(const std::string& className)>;

    /// Takes every record from the service and sets the A/B group. The SDK binding calls it when the SDK has finished
    /// initialising; later calls do nothing.
    void Load(const Source& source);
    /// Takes every record again, as after a change of the player's experiment variant.
    void Reload(const Source& source);
    // The getters answer either way, so a caller that must not act on defaults has to ask this
    // first.
    bool IsInitialized() const { return mIsInitialized; }

    // Returns the same record as LevelDifficulty(); both give the test group, not the difficulty
    // curves.
    const keld::RemoteConfigDataGroup& GetABTestConfig() const { return mLevelDifficulty; }
    const keld::RemoteConfigDataGroup& LevelDifficulty() const { return mLevelDifficulty; }
    // This getter has the name of its record type and hides it inside the class. That is why the
    // types are written with keld:: here; without it the name would mean the function.
    const keld::RemoteConfigLevelDifficulty& RemoteConfigLevelDifficulty() const {
        return mRemoteConfigLevelDifficulty;
    }
    const keld::RemoteConfigLevelReward& RemoteConfigLevelReward() const { return mRemoteConfigLevelReward; }
    const keld::RemoteConfigAd& RemoteConfigAd() const { return mRemoteConfigAd; }
    const keld::RemoteConfigFunctionController& RemoteConfigFunctionController() const {
        return mRemoteConfigFunctionController;
    }
    const keld::RemoteConfigTalentFund& RemoteConfigTalentFund() const { return mRemoteConfigTalentFund; }
    const keld::RemoteConfigBattlePass& RemoteConfigBattlePass() const { return mRemoteConfigBattlePass; }
    const keld::RemoteConfigShopChest& RemoteConfigShop() const { return mRemoteConfigShop; }
    const keld::RemoteConfigLevelExtraAdReward& RemoteConfigChapterReward() const { return mRemoteConfigChapterReward; }
    const keld::RemoteConfigCar& RemoteConfigCar() const { return mRemoteConfigCar; }
    const keld::RemoteConfigAdFund& RemoteConfigAdFund() const { return mRemoteConfigAdFund; }
    const keld::RemoteConfigLevelFund& RemoteConfigLevelFund() const { return mRemoteConfigLevelFund; }
    const keld::IAPGiftRewardController& IAPGiftRewardController() const { return mIAPGiftRewardController; }
    const keld::RemoteConfigTalentDialog& RemoteConfigTalentDialog() const { return mRemoteConfigTalentDialog; }
    const keld::RemoteConfigInterstitialAd& RemoteConfigInterstitialAd() const { return mRemoteConfigInterstitialAd; }
    const keld::RemoteConfigAdFreeCard& RemoteConfigAdFreeCard() const { return mRemoteConfigAdFreeCard; }
    const keld::RemoteConfigInBattleExtraSkill& RemoteConfigInBattleExtraSkill() const {
        return mRemoteConfigInBattleExtraSkill;
    }
    const keld::RemoteConfigInBattleAds& RemoteConfigInBattleAds() const { return mRemoteConfigInBattleAds; }
    const keld::RemoteConfigRemoveInterstitialAd& RemoteConfigRemoveInterstitialAd() const {
        return mRemoteConfigRemoveInterstitialAd;
    }
    const keld::RemoteConfigRemoveInterstitialAdType& RemoteConfigRemoveInterstitialAdType() const {
        return mRemoteConfigRemoveInterstitialAdType;
    }
    const keld::RemoteConfigAdSkipTicketPurchaseAmount& RemoteConfigAdSkipTicketPurchaseAmount() const {
        return mRemoteConfigAdSkipTicketPurchaseAmount;
    }

    // The A/B group record, despite its name. The curves for skill, enemies and pull strength are
    // in mRemoteConfigLevelDifficulty.
    keld::RemoteConfigDataGroup mLevelDifficulty;
    keld::RemoteConfigLevelDifficulty mRemoteConfigLevelDifficulty;
    keld::RemoteConfigLevelReward mRemoteConfigLevelReward;
    // Both flags start on, unlike the defaults of the struct, so in-battle and rebirth ads are
    // offered before any record arrives. The values go by position: EnableInBattleRV, then
    // EnableInBattleRV_Reborn.
    keld::RemoteConfigAd mRemoteConfigAd{true, true};
    keld::RemoteConfigFunctionController mRemoteConfigFunctionController;
    keld::RemoteConfigTalentFund mRemoteConfigTalentFund;
    keld::RemoteConfigBattlePass mRemoteConfigBattlePass;
    keld::RemoteConfigShopChest mRemoteConfigShop;
    keld::RemoteConfigLevelExtraAdReward mRemoteConfigChapterReward;
    keld::RemoteConfigCar mRemoteConfigCar;
    keld::RemoteConfigAdFund mRemoteConfigAdFund;
    // This record and the two after it have no getter here, so readers use the public members
    // directly.
    keld::RemoteConfigRandomEvent mRemoteConfigCarEvent;
    keld::RemoteConfigVipController mRemoteConfigVipShow;
    keld::RemoteConfigAdGift mRemoteConfigAdPackShow;
    keld::RemoteConfigLevelFund mRemoteConfigLevelFund;
    keld::IAPGiftRewardController mIAPGiftRewardController;
    keld::RemoteConfigTalentDialog mRemoteConfigTalentDialog;
    keld::RemoteConfigInterstitialAd mRemoteConfigInterstitialAd;
    // Filled by position in the order of the struct's declaration: lifetime card on, weekly card
    // off, skip ticket off. Reordering the bool members in RemoteRecords.h would change these
    // defaults without a compile error.
    keld::RemoteConfigAdFreeCard mRemoteConfigAdFreeCard{true, false, false};
    keld::RemoteConfigInBattleExtraSkill mRemoteConfigInBattleExtraSkill;
    keld::RemoteConfigInBattleAds mRemoteConfigInBattleAds;
    keld::RemoteConfigRemoveInterstitialAd mRemoteConfigRemoveInterstitialAd;
    keld::RemoteConfigRemoveInterstitialAdType mRemoteConfigRemoveInterstitialAdType;
    keld::RemoteConfigAdSkipTicketPurchaseAmount mRemoteConfigAdSkipTicketPurchaseAmount;

private:
    // Private although the records are public, so outside code can read the state through
    // IsInitialized but cannot set it.
    bool mIsInitialized = false;
};

}  // namespace keld
