/*
 * Decides for each kind of button whether it has something to claim or upgrade, and shows or hides
 * its red dot. A table joins the kind to a test and to the message that calls for a new test. On
 * start a RedWeight listens for that message, or sets a timer if there is none, and draws itself
 * once; from then on each message or tick runs RefreshRed again, which looks at the lock before
 * the test.
 */
#include "ui/hub/bars/RedWeight.h"

#include "app/core/ConstantFunctions.h"
#include "app/core/ConstantGoods.h"
#include "app/core/ConstantRoutes.h"
#include "app/dialog/Screens.h"
#include "app/util/DateTime.h"
#include "cells/ScreenHelpers.h"
#include "config/EventTables.h"
#include "config/GeneralTables.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

bool IsVipRed() {
    // A card counts only if it is still running and its reward for the day is unclaimed; one such
    // card is enough.
    return std::ranges::any_of(UserModel::Instance().mVipInfoDic.Values(), [](const VipInfo& card) {
        return card.dayRewardSign == 0 && GameFunction::IsVipCardRunning(card.vipType);
    });
}

bool IsSignInRed() { return !UserModel::Instance().mIsSignIn; }

bool IsNewGiftRed() {
    constexpr int kLastDay = 3;
    // Gifts with a day index above 3 are left out, even when they are unclaimed.
    return std::ranges::any_of(UserModel::Instance().mThreeDayGiftInfos.Values(),
                               [](const ThreeDayGiftInfo& gift) { return !gift.isSigin && gift.dayIndex <= kLastDay; });
}

bool IsHangUpRed() {
    const UserModel& user = UserModel::Instance();
    // Any one of three reasons is enough: the VIP entry, advertisements left to watch, or a full
    // store of idle time. The limit is turned from hours into seconds before it is compared: 8
    // hours give 8 * 60 * 60 = 28800.
    return GameFunction::HasVipEntry(VipEntryType::InorgeHuangUpTimeLimit) ||
           user.mHookAdCount < StaticDataInterface::Configs().GetIntDataById("HookAdCount") ||
           user.mOnHookCumulativeTime >=
               TruncToLong(GameFunction::GetOnHookMaxTime() * kSecondsPerMinute * kMinutesPerHour);
}

bool SevenTaskChallengeIsRed() {
    const UserModel& user = UserModel::Instance();
    for (const auto& [id, task] : user.mAllChallengeTaskInfos) {
        if (task.taskStatus == TaskStatus::Completed) return true;
    }
    // With no finished task, the first unclaimed reward of the round decides alone, and later ones
    // are not looked at. With 30 points, a claimed reward at 20 and an unclaimed one at 40, the
    // answer is 30 >= 40, so no dot.
    for (const auto* reward :
         StaticDataInterface::SevenDayTaskReward().GetTaskRewardByRound(user.mChallengeTaskRoundIndex)) {
        if (!user.mChallengeTaskRoundRewards.Get(reward->Id))
            return user.PropCount(Constant::ChallengeTaskRewardPoint) >= reward->RequirePoint;
    }
    return false;
}

// A fund that is still locked gives no dot. This also matters for the sum of all funds, whose
// button can be open while single funds are not.
bool IsFundRed(const char* key, FundsType type) {
    return GameFunction::IsUnlockFunction(key) && GameFunction::IsRedFunds(type);
}

bool IsTalentFundsRed() { return IsFundRed(Constant::Function_Key_FunctionTalentFund, FundsType::Talent); }
bool IsChapterFundsRed() { return IsFundRed(Constant::Function_Key_FunctionChapterFund, FundsType::Chapter); }
bool IsBattlePassRed() { return IsFundRed(Constant::Function_Key_FunctionBattlePass, FundsType::Score); }
bool IsAdFundsRed() { return IsFundRed(Constant::Function_Key_FunctionAdFund, FundsType::Ad); }
bool IsAllFundsRed() { return IsTalentFundsRed() || IsChapterFundsRed() || IsBattlePassRed() || IsAdFundsRed(); }

struct RedRule {
    RedType type;
    bool (*isRed)();
    /// The message after which to ask again; null for once a second.
    const char* route;
};

const RedRule* RuleOf(RedType type) {
    static constexpr RedRule kRules[] = {
        {RedType::Vip, IsVipRed, Constant::MSG_NOTIFY_BUY_VIP},
        {RedType::Sign, IsSignInRed, Constant::MSG_NOTIFY_SIGN_RECIEVE},
        {RedType::NewGift, IsNewGiftRed, Constant::MSG_NOTIFY_NEW_GIFT_RECIEVE},
        {RedType::Car, GameFunction::IsShowCarUp, Constant::MSG_UPDATE_PROPS},
        {RedType::HangUp, IsHangUpRed, nullptr},
        {RedType::SevenTask, SevenTaskChallengeIsRed, Constant::MSG_NOTIFY_SEVENETASK_RECIEVE},
        {RedType::AllFunds, IsAllFundsRed, Constant::MSG_UPDATE_PROPS},
        {RedType::TalentFunds, IsTalentFundsRed, Constant::MSG_UPDATE_PROPS},
        {RedType::ChapterFunds, IsChapterFundsRed, Constant::MSG_UPDATE_PROPS},
        {RedType::BattlePass, IsBattlePassRed, Constant::MSG_UPDATE_PROPS},
        {RedType::AdFunds, IsAdFundsRed, Constant::MSG_UPDATE_PROPS},
    };
    // A type without a row, such as None, gives null, and callers must check for it.
    const auto* rule = std::ranges::find(kRules, type, &RedRule::type);
    return rule == std::end(kRules) ? nullptr : rule;
}

}  // namespace

REGISTER_CLASS(RedWeight);

void RedWeight::Describe(Fields& fields) {
    FIELD(mRedType), FIELD(mRedObj), FIELD(mUnlockKey), FIELD(mScreen), FIELD(mLockObj);
}

void RedWeight::OnStart() {
    const RedRule* rule = RuleOf(mRedType);
    // Without a rule there is nothing to wait for, but the lock still has to be drawn once.
    if (!rule) return RefreshRed();
    if (rule->route) {
        MessageManager::Instance().AddListener(rule->route, this);
    } else {
        // Idle time grows without a message to tell of it, so this rule is asked again every
        // second.
        StartScheduler([this] { RefreshRed(); }, 1, kForever);
    }
    RefreshRed();
}

bool RedWeight::IsLocked() const {
    // An empty mScreen or mUnlockKey switches its check off; with both empty the button is never
    // locked.
    if (!mScreen.empty() && !GameFunction::HasScreen(mScreen)) return true;
    return !mUnlockKey.empty() && !GameFunction::IsUnlockFunction(mUnlockKey);
}

void RedWeight::RefreshRed() {
    const bool locked = IsLocked();
    SetShown(mLockObj, locked);
    if (locked) return SetShown(mRedObj, false);
    // Without a rule an unlocked button's dot stays as the layout set it.
    if (const RedRule* rule = RuleOf(mRedType)) SetShown(mRedObj, rule->isRed());
}

}  // namespace keld
