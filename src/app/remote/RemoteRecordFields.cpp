/*
 * Lists the data members of each remote record for the engine's Fields, with one FIELD line per
 * member inside the record's Describe. The functions hold no rules of their own: pairing, range
 * checks and switches are applied later, when the getters in the records are called. A member
 * added to a record in RemoteRecords.h needs a line here as well, since nothing else in these
 * functions would pick it up.
 */
#include "app/remote/RemoteRecords.h"
#include "engine/core/Codecs.h"

namespace keld {

void RemoteConfigDataGroup::Describe(Fields& fields) { FIELD(DataGroup); }

// The arrays form pairs in which entry i of a LevelArray belongs to entry i of its ValueArray.
// Their lengths are not compared here; Step does that when a curve is read.
void RemoteConfigLevelDifficulty::Describe(Fields& fields) {
    FIELD(SkillCoefficientAdjust_LevelArray);
    FIELD(SkillCoefficientAdjust_ValueArray);
    FIELD(LevelEnemyHPAdjust_LevelArray);
    FIELD(LevelEnemyHPAdjust_ValueArray);
    FIELD(LevelEnemyATKAdjust_LevelArray);
    FIELD(LevelEnemyATKAdjust_ValueArray);
    FIELD(LevelPullStrengthAdjuest_LevelArray);
    FIELD(LevelPullStrengthAdjuest_ValueArray);
}

// The first pair is the general curve. GetLevelReward reads it, and the getters for the single
// kinds of reward add it to their own curve.
void RemoteConfigLevelReward::Describe(Fields& fields) {
    FIELD(LevelRewardAdjust_LevelArray);
    FIELD(LevelRewardAdjust_ValueArray);
    FIELD(LevelRewardGoldAdjust_LevelArray);
    FIELD(LevelRewardGoldAdjust_ValueArray);
    FIELD(LevelRewardDiamondAdjust_LevelArray);
    FIELD(LevelRewardDiamondAdjust_ValueArray);
    FIELD(LevelRewardCardAdjust_LevelArray);
    FIELD(LevelRewardCardAdjust_ValueArray);
    FIELD(LevelRewardPartsAdjust_LevelArray);
    FIELD(LevelRewardPartsAdjust_ValueArray);
    FIELD(LevelRewardPowerStoneAdjust_LevelArray);
    FIELD(LevelRewardPowerStoneAdjust_ValueArray);
    FIELD(LevelRewardCardSilverKeyAdjust_LevelArray);
    FIELD(LevelRewardCardSilverKeyAdjust_ValueArray);
    FIELD(LevelRewardEquipSilverKeyAdjust_LevelArray);
    FIELD(LevelRewardEquipSilverKeyAdjust_ValueArray);
}

void RemoteConfigAd::Describe(Fields& fields) {
    // Also governs the rebirth ad: IsOpenRebirdAd needs both flags, so the second has no effect
    // while this one is off.
    FIELD(EnableInBattleRV);
    FIELD(EnableInBattleRV_Reborn);
}

// Only the two switches are listed; the experiment and variant names are compile-time constants of
// the struct.
void RemoteConfigFunctionController::Describe(Fields& fields) {
    FIELD(LevelFundSwitch);
    FIELD(TalentSwitch);
}

void RemoteConfigTalentFund::Describe(Fields& fields) {
    FIELD(FunctionSwitch);
    FIELD(TalentFundID);
}

void RemoteConfigBattlePass::Describe(Fields& fields) {
    FIELD(FunctionSwitch);
    FIELD(DailyTaskFunctionSwitch);
}

void RemoteConfigShopChest::Describe(Fields& fields) { FIELD(IsOpenNewBrickChest); }

// Number and switch in one: zero or less turns the extra chapter reward off.
void RemoteConfigLevelExtraAdReward::Describe(Fields& fields) { FIELD(LevelExtraAdRewardDaliyMaxTimes); }

void RemoteConfigCar::Describe(Fields& fields) { FIELD(IsOpenUnlockMotorCoin); }

void RemoteConfigAdFund::Describe(Fields& fields) { FIELD(IsOpenAdFund); }

void RemoteConfigRandomEvent::Describe(Fields& fields) {
    FIELD(EventDailyWatchAdsMaxTimes);
    FIELD(EventCumulativeMaxNumber);
    FIELD(EventUnlockLevel);
}

void RemoteConfigVipController::Describe(Fields& fields) { FIELD(IsOpenAdFreeCardShow); }

void RemoteConfigAdGift::Describe(Fields& fields) { FIELD(IsOpenAdGift); }

void RemoteConfigLevelFund::Describe(Fields& fields) {
    FIELD(FunctionSwitch);
    FIELD(LevelFundID);
}

// The two lists are matched by index, so an entry inserted in one needs its partner at the same
// place in the other.
void IAPGiftRewardController::Describe(Fields& fields) {
    FIELD(OldExcelArray);
    FIELD(NewExcelArray);
}

void RemoteConfigTalentDialog::Describe(Fields& fields) { FIELD(AttributeOrder); }

void RemoteConfigInterstitialAd::Describe(Fields& fields) { FIELD(InterstitialAdEnable); }

// The order here does not affect the positional defaults in RemoteConfigLoader; those follow the
// declaration in the struct.
void RemoteConfigAdFreeCard::Describe(Fields& fields) {
    FIELD(LifetimeAdFreeCardEnable);
    FIELD(WeeklyAdFreeCardEnable);
    FIELD(RvSkipTicketEnable);
}

void RemoteConfigInBattleExtraSkill::Describe(Fields& fields) {
    FIELD(LimiteTimes);
    FIELD(MinWave);
    FIELD(AppearLimiteTimes);
}

void RemoteConfigInBattleAds::Describe(Fields& fields) {
    FIELD(ExtraBrickLimiteTimes);
    FIELD(ExtraBrickGetNumber);
    FIELD(ExtraPullsLimiteTimes);
    FIELD(ExtraPullsGetPower);
}

void RemoteConfigRemoveInterstitialAd::Describe(Fields& fields) { FIELD(RemoveByDesignatedIAP); }

void RemoteConfigRemoveInterstitialAdType::Describe(Fields& fields) { FIELD(RemoveType); }

void RemoteConfigAdSkipTicketPurchaseAmount::Describe(Fields& fields) { FIELD(AmountMultiplier); }

}  // namespace keld
