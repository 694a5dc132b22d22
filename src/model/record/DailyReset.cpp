// What a new day renews. However many days have passed, it happens once.

#include "app/core/ConstantFunctions.h"
#include "app/core/ConstantGoods.h"
#include "config/ShopTables.h"
#include "model/record/UserModel.h"
#include "model/rules/common/TimeTexts.h"
#include "model/rules/progress/Unlocks.h"
#include "model/rules/shop/ShopRules.h"

namespace keld {

namespace {

constexpr int kChallengeDays = 7;
constexpr int kThreeDayGiftDays = 3;

}  // namespace

void UserModel::RefreshNextDayData() {
    ForgetTheFarFuture();
    mDailyFreeGetShopGiftCount = 0;
    mDailyFreeRefreshCount = 0;
    RefreshDailyShopGoodInfo();
    RefreshShopGiftInfo(ShopGiftType::DialyGift);
    RefreshWeekGifts();
    RefreshGoodRuleInfo();
    RefreshVip();
    RefreshThreeDayGift();
    if (mIsSignIn && GameFunction::IsUnlockFunction(Constant::Function_Key_Sign)) {
        mIsSignIn = false;
        ++mSignInIndex;
    }
    if (GameFunction::IsUnlockFunction(Constant::Function_Key_SevenDayTask)) RefreshChallengeDayIndex();
    mMultRewardADCount = 0;
    mHookAdCount = 0;
    mAdRewardInfoDic.Clear();
    RefreshFund();
    mDayAdCount = 0;
    mEventWatchAdCount = 0;
    mMultSpeedTrailAdCount = 0;
    mLoginReflashTime = GameFunction::TimestampNow();
    mDataIsChanged = true;
}

void UserModel::RefreshDailyShopGoodInfo() {
    mDailyShopGoodInfoDic.Clear();
    for (const ShopGoodInfo& good : GameFunction::GetRandomDailyShopGoodInfoList()) {
        mDailyShopGoodInfoDic.Set(good.shopID, good);
    }
    mDataIsChanged = true;
}

void UserModel::RefreshShopGiftInfo(ShopGiftType kind) {
    ShopGiftGroup& gifts = mShopGiftInfoDic.Set(kind, {});
    for (const ShopGiftInfo& gift : GameFunction::GetRandomShopGiftInfoList(kind)) gifts.Set(gift.shopID, gift);
    mDataIsChanged = true;
}

void UserModel::RefreshWeekGifts() {
    const int64_t weekEnd = GameFunction::GetWeekEndDataTimeSpan();
    // Once a week, but a week that lies ahead, from a clock that was set forward, holds back none before it.
    if (!GameFunction::IsMonday() || mWeekOverReflashTime == weekEnd) return;
    RefreshShopGiftInfo(ShopGiftType::WeekGift);
    mWeekOverReflashTime = weekEnd;
}

void UserModel::RefreshGoodRuleInfo() {
    mGoodRuleInfoDic.Clear();
    CheckGoodRuleInfo();
}

void UserModel::RefreshVip() {
    for (auto& [type, card] : mVipInfoDic) card.dayRewardSign = 0;
}

void UserModel::RefreshThreeDayGift() {
    for (auto& [giftID, gift] : mThreeDayGiftInfos) {
        if (gift.dayIndex <= kThreeDayGiftDays) gift.isSigin = false;
    }
}

void UserModel::RefreshChallengeDayIndex() {
    const bool isLastDay = mChallengeTaskDayIndex % kChallengeDays == 0;
    if (isLastDay) {
        // The round waits until every one of its rewards has been received.
        for (const auto& [rewardID, isReceived] : mChallengeTaskRoundRewards) {
            if (!isReceived) return;
        }
    }
    mChallengeTaskDayIndex = mChallengeTaskDayIndex % kChallengeDays + 1;
    if (isLastDay) {
        ++mChallengeTaskRoundIndex;
        InitChallengeTaskData();
    }
}

void UserModel::RefreshFund() {
    RefreshBattlePass();
    mDataIsChanged = true;
}

void UserModel::RefreshMultSpeedTrail() {
    mMultSpeedTrailAdCount = 0;
    mDataIsChanged = true;
}

void UserModel::ClearSignInData() {
    mIsSignIn = false;
    mDataIsChanged = true;
}

// A save of a clock that once lay far ahead left these in its future; taken as begun today, they hold back nothing for
// years. A card bought there lasts its term from today however little ahead it was stamped, as its term would
// otherwise grow by the days that the stamp lies ahead.
void UserModel::ForgetTheFarFuture() {
    const int64_t now = GameFunction::TimestampNow();
    const auto forget = [now](int64_t& stamp, int64_t waited) {
        if (stamp != kNotStarted && stamp > now + waited) stamp = now;
    };
    forget(mBattlePassTimeSpan, kFarFutureMs);
    forget(mEquipSuitTimeSpan, kFarFutureMs);
    for (auto& [giftID, armedAt] : mGifthPushInitTimeDic) forget(armedAt, kFarFutureMs);
    for (auto& [type, card] : mVipInfoDic) forget(card.timeTap, 0);
}

void UserModel::RefreshBattlePass() {
    if (!mBattlePassIsUnlock) return;
    const auto steps = StaticDataInterface::ShopFunds().GetShopFundListByFundType(static_cast<int>(FundsType::Score));
    const auto* pass = steps.empty() ? nullptr : StaticDataInterface::ShopGift().GetShopGiftData(steps.front()->ShopID);
    if (!pass || GameFunction::DaysSince(mBattlePassTimeSpan) < pass->RefreshDayCount) return;
    // A bought pass carries over into the new season.
    mFundsInfoDic.Remove(FundsType::Score);
    if (int64_t* score = mProps.Find(Constant::TaskScore)) *score = 0;
    mBattlePassTimeSpan = GameFunction::TimestampNow();
}

}  // namespace keld
