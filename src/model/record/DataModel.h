#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "model/record/BattleRecords.h"
#include "model/record/Records.h"

namespace keld {

/// The gifts of one kind, by gift id.
using ShopGiftGroup = OrderedMap<std::string, ShopGiftInfo>;

/// A time stamp of something that has not begun yet.
inline constexpr int64_t kNotStarted = -1;

/// Every saved fact about one player. The field names are the save format: renaming one loses it in existing saves.
/// Stamps are milliseconds of the trusted clock, countdowns are seconds.
///
/// Some rules ask whether a key is present, so never read these maps with `operator[]`.
struct DataModel {
    /// The last daily reset, which follows the daily store's new day.
    int64_t mLoginReflashTime = 0;
    /// The latest moment of the game's time that has been counted, in play or as time away: time away is only what
    /// lies past it.
    int64_t mLastReflashTime = 0;
    /// What an older version kept of a clock that it had left; kept as it was read, and counted for nothing.
    std::optional<int64_t> mLeftClockTime;
    /// The end of the week whose weekly gifts were last renewed.
    int64_t mWeekOverReflashTime = 0;
    /// The description of a developer save slot.
    std::string mSaveDataDes;

    int mGuideGroupID = 0;
    int mGuideIndexID = 0;
    std::vector<int> mFinishedGuideGroupList;
    /// The vibration switch.
    bool mIsOpenZhenDong = false;
    bool mIsCompleteFiveStar = false;
    bool mIsShowFiveStar = false;

    OrderedMap<std::string, int64_t> mProps;
    int64_t mPhysicalRecoveryDownTime = 0;

    /// The highest unlocked chapter.
    int mChapterID = 0;
    /// The highest level reached in that chapter.
    int mChapterLevelID = 0;
    std::optional<BattleSaveInfo> mBattleSaveInfo;
    bool mIsFixBattleSaveInfo = false;
    /// How often each chapter was started.
    OrderedMap<int, int> mChapterRetryDic;
    OrderedMap<int, std::vector<std::string>> mHaveGetChapterLevelBoxDic;
    int mMultRewardADCount = 0;

    std::string mOnWarCarID;
    OrderedMap<std::string, CarInfo> mCarInfoDic;
    OrderedMap<std::string, SkillInfo> mSkillInfoDic;
    std::vector<std::string> mOnWarSkillIDs;
    std::string mOnWarHeroID;
    OrderedMap<std::string, HeroBaseInfo> mHeroInfos;
    /// Unlocked talent nodes.
    std::vector<std::string> mUnlockDrillIds;

    OrderedMap<EquipSlotType, EquipSlotInfo> mEquipSlotInfoDic;
    OrderedMap<int64_t, EquipRef> mEquipInfoDic;
    /// The suit that the S-equipment pool offers, and since when.
    std::string mEquipSuitID;
    int64_t mEquipSuitTimeSpan = kNotStarted;
    /// Equipment boxes opened towards the guaranteed piece, the suit piece and the piece of the player's choice.
    int mBuyEquipShopCount = 0;
    int mSEquipOpenBoxTimes = 0;
    int mAutoEquipOpenBoxTimes = 0;
    /// How many of the fixed first pieces have been handed out.
    int mRandomEquipFixArray = 0;

    int mDailyFreeRefreshCount = 0;
    OrderedMap<std::string, ShopGoodInfo> mDailyShopGoodInfoDic;
    int mDailyFreeGetShopGiftCount = 0;
    OrderedMap<ShopGiftType, ShopGiftGroup> mShopGiftInfoDic;
    OrderedMap<std::string, GoodRuleInfo> mGoodRuleInfoDic;
    OrderedMap<VipType, VipInfo> mVipInfoDic;

    /// The calendar day that the next sign-in takes.
    int mSignInDayIndex = 1;
    bool mIsSignIn = false;
    int mSignInIndex = 0;

    int mChallengeTaskRoundIndex = 1;
    int mChallengeTaskDayIndex = 1;
    OrderedMap<std::string, TaskInfo> mAllChallengeTaskInfos;
    /// Whether each reward of the round has been received.
    OrderedMap<std::string, bool> mChallengeTaskRoundRewards;

    /// Idle seconds collected since the last claim.
    int64_t mOnHookCumulativeTime = 0;
    int mHookAdCount = 0;

    OrderedMap<std::string, ThreeDayGiftInfo> mThreeDayGiftInfos;
    int64_t mThreeDayTimeSpan = kNotStarted;
    OrderedMap<std::string, GiftPushInfo> mGiftPushInfos;
    /// The skill used most in the last battle.
    std::string mTargetOnWarSkillMaxUse;
    /// When each offer was last armed; it outlives the offer.
    OrderedMap<std::string, int64_t> mGifthPushInitTimeDic;

    int mManorStage = 0;
    OrderedMap<ManorStrengthType, ManorStrengthInfo> mManorStrengthInfoDic;
    /// A building without an entry is at level 1.
    OrderedMap<ManorBuildType, ManorBuildInfo> mManorBuildInfoDic;

    OrderedMap<FundsType, OrderedMap<std::string, FundsInfo>> mFundsInfoDic;
    OrderedMap<std::string, FundsBuyInfo> mBuyFundsDic;
    /// The start of the battle-pass season.
    int64_t mBattlePassTimeSpan = kNotStarted;
    bool mBattlePassIsUnlock = false;

    OrderedMap<AdRewardType, AdRewardInfo> mAdRewardInfoDic;

    /// Waiting car events, the points that pay for them, and the countdowns to the next of each.
    OrderedMap<int64_t, EventAdInfo> mTrainEventInfos;
    int64_t mTrainEventPointCount = 0;
    int64_t mTrainEventPointDownTime = 0;
    int mTrainEventAdsTimes = 0;
    int64_t mTrainEventTriggerDownTime = 0;
    int mEventWatchAdCount = 0;

    /// Rewarded ads watched ever, and today.
    int mWatchAdCount = 0;
    int mDayAdCount = 0;
    /// The player has paid for something.
    bool mIsBuyShop = false;
    /// The store's ids of the sales whose goods this record holds, so that a sale delivered again is not granted twice.
    std::vector<std::string> mGrantedTransactionIDs;
    /// Speed-up trials begun today, and the seconds since the last one began.
    int mMultSpeedTrailAdCount = 0;
    int64_t mMultSpeedTrailTimer = 0;

    std::string mLanguageCode;
    int64_t mAdsTotalTimes = 0;
    int64_t mGameOnLineTime = 0;
    int64_t mCreateRoleTimestamp = 0;

    void Describe(Fields& fields);
};

}  // namespace keld
