// The save format: every field of every saved record, under its own name.

#include "engine/core/Fields.h"
#include "model/record/DataModel.h"

namespace keld {

// A member that is added to a record must be listed in its `Describe` too, or it stays out of the
// save.
void EquipInfo::Describe(Fields& fields) {
    FIELD(equipUid);
    FIELD(equipID);
    FIELD(quality);
    FIELD(forgingCosumeEquipInfoList);
    FIELD(isLock);
    FIELD(isNew);
    FIELD(count);
}

// Both members are listed whatever the entry is; the `type` of the surrounding `GoodsInfo` tells
// which one has a meaning.
void GoodsParameters::Describe(Fields& fields) {
    FIELD(equipInfo);
    FIELD(manorAllLv);
}

void GoodsInfo::Describe(Fields& fields) {
    FIELD(type);
    FIELD(ID);
    FIELD(count);
    FIELD(parameters);
}

void CarInfo::Describe(Fields& fields) {
    FIELD(carID);
    FIELD(level);
    FIELD(isNew);
}

void SkillInfo::Describe(Fields& fields) {
    FIELD(skillID);
    FIELD(level);
    FIELD(isNew);
    // Keeps a half-finished unlock apart from a finished one across a restart.
    FIELD(isCanUse);
}

void HeroBaseInfo::Describe(Fields& fields) {
    FIELD(heroID);
    FIELD(level);
}

void EquipSlotInfo::Describe(Fields& fields) {
    FIELD(equipSlotType);
    FIELD(equipType);
    FIELD(level);
    // A stage of 0 beside a level above 10 is filled in by `CheckEquipData`: level 37 gives stage
    // 3.
    FIELD(stage);
    // Only the id of the worn piece is kept here; the piece itself is saved in `mEquipInfoDic`.
    FIELD(equipUid);
}

void TaskInfo::Describe(Fields& fields) {
    FIELD(taskID);
    FIELD(times);
    FIELD(taskStatus);
}

void ShopGoodBaseInfo::Describe(Fields& fields) {
    FIELD(shopID);
    FIELD(buyCount);
    FIELD(discount);
}

void ShopGoodInfo::Describe(Fields& fields) {
    // `Describe` is not virtual and this one hides the base's, so the base part has to be called
    // by name. Without the call, `shopID`, `buyCount` and `discount` would be left out.
    ShopGoodBaseInfo::Describe(fields);
    FIELD(shopType);
}

void ShopGiftInfo::Describe(Fields& fields) {
    ShopGoodBaseInfo::Describe(fields);
    FIELD(giftType);
}

// The counters run in different directions: `ChangeGoodRuleInfo` raises `exclusivePropCount` but
// lowers `freeCount` and `adCount`.
void GoodRuleInfo::Describe(Fields& fields) {
    FIELD(shopID);
    FIELD(exclusivePropCount);
    FIELD(freeCount);
    FIELD(adCount);
    FIELD(adCD);
}

void VipInfo::Describe(Fields& fields) {
    FIELD(vipType);
    // No end date is saved. `IsVipCardRunning` works it out from this moment and the day count in
    // the table, so a changed table also affects cards already bought.
    FIELD(timeTap);
    FIELD(dayRewardSign);
}

void ThreeDayGiftInfo::Describe(Fields& fields) {
    FIELD(giftID);
    FIELD(dayIndex);
    FIELD(isSigin);
}

void GiftPushInfo::Describe(Fields& fields) {
    FIELD(giftID);
    FIELD(pushTimes);
    FIELD(coolTime);
    FIELD(limitTime);
    FIELD(pushTimeSpan);
    FIELD(isNew);
    // Saved with the offer, so that the player finds the same rolled rewards after a restart.
    FIELD(mGoodInfos);
}

void ManorStrengthInfo::Describe(Fields& fields) {
    FIELD(strengthType);
    FIELD(level);
}

void ManorBuildInfo::Describe(Fields& fields) {
    FIELD(buildType);
    FIELD(level);
}

void FundsInfo::Describe(Fields& fields) {
    FIELD(uniqID);
    FIELD(isGetFreeReward);
    FIELD(isGetAdvancedReward);
}

// The mere presence of an entry makes `JudgeIsBuyedShop` count the player as a buyer.
void FundsBuyInfo::Describe(Fields& fields) {
    FIELD(shopID);
    FIELD(buyTimeSpan);
}

void AdRewardInfo::Describe(Fields& fields) {
    FIELD(freeCount);
    FIELD(adCount);
    FIELD(propChangeCount);
}

void EventAdInfo::Describe(Fields& fields) {
    FIELD(eventUID);
    FIELD(eventID);
    FIELD(rewardType);
    FIELD(isNew);
}

void IntensifyData::Describe(Fields& fields) {
    FIELD(intensifyID);
    FIELD(effectAreas);
    FIELD(effectIDs);
    FIELD(effectTypes);
    FIELD(factorIds);
    FIELD(effectValues);
    FIELD(roundCount);
}

void BattleSaveInfo::Describe(Fields& fields) {
    FIELD(chapterID);
    FIELD(chapterLv);
    FIELD(allChooseIntensifyIDs);
    FIELD(intensifyDatas);
    FIELD(heroAttr);
    FIELD(heroPropSkillDic);
    FIELD(carPropSkillDic);
    FIELD(equipPropSkillDic);
    FIELD(brickModIndex);
    FIELD(intervalIndex);
    FIELD(allScore);
    FIELD(shopIndex);
    FIELD(threeIndex);
    FIELD(brickPropDic);
    FIELD(dropOtherUnitPropIDDic);
    FIELD(brickCount);
    FIELD(threeChooseScoreAdCount);
    FIELD(adRebirthCount);
    FIELD(getPullAdCount);
    FIELD(openADShopDialogWatchCount);
    FIELD(openAdShopDialogCount);
}

// The root of the save: the other records are reached through the members listed here.
void DataModel::Describe(Fields& fields) {
    FIELD(mLoginReflashTime);
    FIELD(mLastReflashTime);
    FIELD(mLeftClockTime);
    FIELD(mWeekOverReflashTime);
    FIELD(mSaveDataDes);
    FIELD(mGuideGroupID);
    FIELD(mGuideIndexID);
    FIELD(mFinishedGuideGroupList);
    FIELD(mIsOpenZhenDong);
    FIELD(mIsCompleteFiveStar);
    FIELD(mIsShowFiveStar);
    FIELD(mProps);
    FIELD(mPhysicalRecoveryDownTime);
    // May be one past the last chapter, since `EndBattle` raises it after that one as well.
    FIELD(mChapterID);
    FIELD(mChapterLevelID);
    FIELD(mBattleSaveInfo);
    FIELD(mIsFixBattleSaveInfo);
    FIELD(mChapterRetryDic);
    FIELD(mHaveGetChapterLevelBoxDic);
    FIELD(mMultRewardADCount);
    FIELD(mOnWarCarID);
    FIELD(mCarInfoDic);
    FIELD(mSkillInfoDic);
    FIELD(mOnWarSkillIDs);
    FIELD(mOnWarHeroID);
    FIELD(mHeroInfos);
    FIELD(mUnlockDrillIds);
    FIELD(mEquipSlotInfoDic);
    FIELD(mEquipInfoDic);
    FIELD(mEquipSuitID);
    FIELD(mEquipSuitTimeSpan);
    FIELD(mBuyEquipShopCount);
    FIELD(mSEquipOpenBoxTimes);
    FIELD(mAutoEquipOpenBoxTimes);
    FIELD(mRandomEquipFixArray);
    FIELD(mDailyFreeRefreshCount);
    FIELD(mDailyShopGoodInfoDic);
    FIELD(mDailyFreeGetShopGiftCount);
    FIELD(mShopGiftInfoDic);
    FIELD(mGoodRuleInfoDic);
    FIELD(mVipInfoDic);
    FIELD(mSignInDayIndex);
    FIELD(mIsSignIn);
    FIELD(mSignInIndex);
    FIELD(mChallengeTaskRoundIndex);
    FIELD(mChallengeTaskDayIndex);
    FIELD(mAllChallengeTaskInfos);
    FIELD(mChallengeTaskRoundRewards);
    FIELD(mOnHookCumulativeTime);
    FIELD(mHookAdCount);
    FIELD(mThreeDayGiftInfos);
    FIELD(mThreeDayTimeSpan);
    FIELD(mGiftPushInfos);
    FIELD(mTargetOnWarSkillMaxUse);
    FIELD(mGifthPushInitTimeDic);
    // Kept although it follows from the strength levels: `CheckManorData` compares the two and
    // rebuilds the buildings when they differ.
    FIELD(mManorStage);
    FIELD(mManorStrengthInfoDic);
    FIELD(mManorBuildInfoDic);
    FIELD(mFundsInfoDic);
    FIELD(mBuyFundsDic);
    FIELD(mBattlePassTimeSpan);
    // Belongs with `mBattlePassTimeSpan`. If this flag were lost, `StartBattlePassTime` would run
    // again at the next start and move the beginning of the pass to that moment.
    FIELD(mBattlePassIsUnlock);
    FIELD(mAdRewardInfoDic);
    FIELD(mTrainEventInfos);
    FIELD(mTrainEventPointCount);
    FIELD(mTrainEventPointDownTime);
    FIELD(mTrainEventAdsTimes);
    FIELD(mTrainEventTriggerDownTime);
    FIELD(mEventWatchAdCount);
    FIELD(mWatchAdCount);
    FIELD(mDayAdCount);
    // Where it is false, `CheckSafeData` works it out again from the funds, cards and gifts that
    // were bought.
    FIELD(mIsBuyShop);
    // Has to outlive a restart, so that `IsTransactionGranted` still recognises a purchase that
    // was granted earlier.
    FIELD(mGrantedTransactionIDs);
    FIELD(mMultSpeedTrailAdCount);
    FIELD(mMultSpeedTrailTimer);
    FIELD(mLanguageCode);
    FIELD(mAdsTotalTimes);
    FIELD(mGameOnLineTime);
    FIELD(mCreateRoleTimestamp);
}

}  // namespace keld
