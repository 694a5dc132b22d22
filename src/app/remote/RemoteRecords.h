#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/core/ABTestManager.h"
#include "app/core/ConstantFunctions.h"

namespace keld {

class Fields;

// What the publisher can tune without a new build. An `IsUnlockFunction` answers true for the key of a feature that
// its record does not decide.

/// The A/B test group that the player is in.
struct RemoteConfigDataGroup {
    int DataGroup = 0;

    ABTestGroup GetTestGroup() const;
    std::string ToString() const;
    void Describe(Fields& fields);
};

/// Step curves over the chapters; each value is a fraction that is added (0 is no change).
struct RemoteConfigLevelDifficulty {
    std::vector<int> SkillCoefficientAdjust_LevelArray;
    std::vector<float> SkillCoefficientAdjust_ValueArray;
    std::vector<int> LevelEnemyHPAdjust_LevelArray;
    std::vector<float> LevelEnemyHPAdjust_ValueArray;
    std::vector<int> LevelEnemyATKAdjust_LevelArray;
    std::vector<float> LevelEnemyATKAdjust_ValueArray;
    std::vector<int> LevelPullStrengthAdjuest_LevelArray;
    std::vector<float> LevelPullStrengthAdjuest_ValueArray;

    float GetSkillCoefficientValue(int chapterID) const;
    float GetEnemyHPValue(int chapterID) const;
    float GetEnemyATKValue(int chapterID) const;
    float GetPullStrengthValue(int chapterID) const;
    void Describe(Fields& fields);
};

/// Step curves of added reward fractions. Each kind of reward gets its own curve plus the general one.
struct RemoteConfigLevelReward {
    std::vector<int> LevelRewardAdjust_LevelArray;
    std::vector<float> LevelRewardAdjust_ValueArray;
    std::vector<int> LevelRewardGoldAdjust_LevelArray;
    std::vector<float> LevelRewardGoldAdjust_ValueArray;
    std::vector<int> LevelRewardDiamondAdjust_LevelArray;
    std::vector<float> LevelRewardDiamondAdjust_ValueArray;
    std::vector<int> LevelRewardCardAdjust_LevelArray;
    std::vector<float> LevelRewardCardAdjust_ValueArray;
    std::vector<int> LevelRewardPartsAdjust_LevelArray;
    std::vector<float> LevelRewardPartsAdjust_ValueArray;
    std::vector<int> LevelRewardPowerStoneAdjust_LevelArray;
    std::vector<float> LevelRewardPowerStoneAdjust_ValueArray;
    std::vector<int> LevelRewardCardSilverKeyAdjust_LevelArray;
    std::vector<float> LevelRewardCardSilverKeyAdjust_ValueArray;
    std::vector<int> LevelRewardEquipSilverKeyAdjust_LevelArray;
    std::vector<float> LevelRewardEquipSilverKeyAdjust_ValueArray;

    float GetLevelReward(int chapterID) const;
    float GetRewardGold(int chapterID) const;
    float GetRewardDiamond(int chapterID) const;
    float GetRewardCard(int chapterID) const;
    float GetRewardParts(int chapterID) const;
    float GetRewardPowerStone(int chapterID) const;
    float GetRewardCardSilver(int chapterID) const;
    float GetRewardEquipSilver(int chapterID) const;
    void Describe(Fields& fields);
};

/// Rewarded-ad offers inside a level.
struct RemoteConfigAd {
    bool EnableInBattleRV = false;
    bool EnableInBattleRV_Reborn = false;

    bool IsOpenAd() const { return EnableInBattleRV; }
    bool IsOpenRebirdAd() const { return EnableInBattleRV && EnableInBattleRV_Reborn; }
    void Describe(Fields& fields);
};

/// The chapter fund, and whether the talent tree (on) or the manor (off) gives attributes.
struct RemoteConfigFunctionController {
    /// The remote experiment that sets `TalentSwitch`, and its two variants.
    static constexpr const char* kGrowthExperiment = "GrowthScreen";
    static constexpr const char* kTalentTreeVariant = "TalentTree";
    static constexpr const char* kManorVariant = "Manor";

    bool LevelFundSwitch = false;
    bool TalentSwitch = false;

    bool IsUnlockFunction(std::string_view key) const {
        return key != Constant::Function_Key_FunctionChapterFund || LevelFundSwitch;
    }
    bool IsSwitchTalent() const { return TalentSwitch; }
    void Describe(Fields& fields);
};

/// Whether the talent fund is offered, and which one.
struct RemoteConfigTalentFund {
    bool FunctionSwitch = false;
    std::string TalentFundID;

    bool IsUnlockFunction(std::string_view) const { return FunctionSwitch; }
    void Describe(Fields& fields);
};

/// The battle pass and the seven-day tasks.
struct RemoteConfigBattlePass {
    bool FunctionSwitch = false;
    bool DailyTaskFunctionSwitch = false;

    bool IsUnlockFunction(std::string_view key) const;
    void Describe(Fields& fields);
};

/// The newer skill box of the shop.
struct RemoteConfigShopChest {
    bool IsOpenNewBrickChest = false;

    bool GetIsOpenNewSkillBox() const { return IsOpenNewBrickChest; }
    void Describe(Fields& fields);
};

/// How often a day an ad gives an extra reward at the end of a chapter.
struct RemoteConfigLevelExtraAdReward {
    int LevelExtraAdRewardDaliyMaxTimes = 0;

    bool GetIsOpenChapterExtraReward() const { return LevelExtraAdRewardDaliyMaxTimes > 0; }
    int GetLevelExtraAdRewardDaliyMaxTimes() const { return LevelExtraAdRewardDaliyMaxTimes; }
    void Describe(Fields& fields);
};

/// Whether cars are unlocked with car gold.
struct RemoteConfigCar {
    bool IsOpenUnlockMotorCoin = false;

    bool GetIsOpenUnlockCarGold() const { return IsOpenUnlockMotorCoin; }
    void Describe(Fields& fields);
};

/// The fund that pays for watching ads.
struct RemoteConfigAdFund {
    bool IsOpenAdFund = false;

    bool IsUnlockFunction(std::string_view key) const {
        return key != Constant::Function_Key_FunctionAdFund || IsOpenAdFund;
    }
    void Describe(Fields& fields);
};

/// The car events.
struct RemoteConfigRandomEvent {
    int EventDailyWatchAdsMaxTimes = 0;
    int EventCumulativeMaxNumber = 0;
    int EventUnlockLevel = 0;

    /// `chapterID` is the chapter that the player is on.
    bool IsUnlockFunction(std::string_view key, int chapterID) const;
    int GetEventCumulativeMaxNumber() const { return EventCumulativeMaxNumber; }
    int GetEventDailyWatchAdsMaxTimes() const { return EventDailyWatchAdsMaxTimes; }
    void Describe(Fields& fields);
};

/// Whether the ad-free card is shown.
struct RemoteConfigVipController {
    bool IsOpenAdFreeCardShow = false;

    bool IsUnlockFunction(std::string_view key) const {
        return key != Constant::Function_Key_FunctionOpenInorgeAdShow || IsOpenAdFreeCardShow;
    }
    void Describe(Fields& fields);
};

/// The gift that is paid for by watching ads.
struct RemoteConfigAdGift {
    bool IsOpenAdGift = false;

    bool GetIsOpenAdPackShow() const { return IsOpenAdGift; }
    void Describe(Fields& fields);
};

/// Whether the chapter fund is offered, and which one.
struct RemoteConfigLevelFund {
    bool FunctionSwitch = false;
    std::string LevelFundID;

    bool IsUnlockFunction(std::string_view) const { return FunctionSwitch; }
    void Describe(Fields& fields);
};

/// Replaces configuration tables by others with the same columns.
struct IAPGiftRewardController {
    std::vector<std::string> OldExcelArray;
    std::vector<std::string> NewExcelArray;

    /// The table to load instead of `oldExecl`; empty when there is none.
    std::string GetNewExecl(std::string_view oldExecl) const;
    void Describe(Fields& fields);
};

/// The order of the manor's attributes.
struct RemoteConfigTalentDialog {
    int AttributeOrder = 0;

    int GetAttributeOrder() const { return AttributeOrder; }
    void Describe(Fields& fields);
};

/// Whether interstitials are shown at all.
struct RemoteConfigInterstitialAd {
    bool InterstitialAdEnable = false;

    bool IsShowInterstitialAd() const { return InterstitialAdEnable; }
    void Describe(Fields& fields);
};

/// Which ways to skip ads are on sale.
struct RemoteConfigAdFreeCard {
    bool LifetimeAdFreeCardEnable = false;
    bool WeeklyAdFreeCardEnable = false;
    bool RvSkipTicketEnable = false;

    bool GetLifetimeAdFreeCardEnable() const { return LifetimeAdFreeCardEnable; }
    void Describe(Fields& fields);
};

/// The offer of an extra skill for an ad inside a level.
struct RemoteConfigInBattleExtraSkill {
    int LimiteTimes = 0;
    int MinWave = 0;
    int AppearLimiteTimes = 0;

    int GetLimitTimes() const { return LimiteTimes; }
    int GetMinWave() const { return MinWave; }
    int GetAppearLimiteTimes() const { return AppearLimiteTimes; }
    void Describe(Fields& fields);
};

/// The offers of extra score and extra pulls for an ad inside a level.
struct RemoteConfigInBattleAds {
    int ExtraBrickLimiteTimes = 0;
    int ExtraBrickGetNumber = 0;
    int ExtraPullsLimiteTimes = 0;
    float ExtraPullsGetPower = 0;

    void Describe(Fields& fields);
};

/// Whether a purchase of its own removes interstitials.
struct RemoteConfigRemoveInterstitialAd {
    bool RemoveByDesignatedIAP = false;

    bool IsRemoveByDesignatedIAP() const { return RemoveByDesignatedIAP; }
    void Describe(Fields& fields);
};

/// The rule by which purchases remove interstitials.
struct RemoteConfigRemoveInterstitialAdType {
    int RemoveType = 0;

    int GetRemoveType() const { return RemoveType; }
    void Describe(Fields& fields);
};

/// Scales the number of ad-skip tickets in a purchase.
struct RemoteConfigAdSkipTicketPurchaseAmount {
    float AmountMultiplier = 0;

    float GetAmountMultiplier() const { return AmountMultiplier; }
    void Describe(Fields& fields);
};

}  // namespace keld
