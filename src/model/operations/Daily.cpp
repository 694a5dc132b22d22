/*
 * Carries out the claims of daily and timed rewards: sign-in, challenge tasks, idle income, the
 * stamina offer and car events. The reward claims follow one path: look up the table row, compare
 * it with the player's record in UserModel, grant the goods, mark the claim in UserModel and
 * answer through the callback. Checks come before the first change, so a refused claim has neither
 * paid nor granted anything. Where a screen message is emitted, it goes out after the record is
 * marked and before the answer.
 */
#include "model/operations/Daily.h"

#include "app/core/ConstantGoods.h"
#include "app/core/ConstantRoutes.h"
#include "app/util/DateTime.h"
#include "config/EventTables.h"
#include "config/GeneralTables.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/IdleRewards.h"

namespace keld::ApiHelper {

void SignIn(const GoodsCallback& callBack) {
    UserModel& user = UserModel::Instance();
    if (user.mIsSignIn) return Refuse(callBack, "Daily Check In Done");
    // The row is picked by the player's own day index, so running past the last row is how the
    // sign-in calendar ends.
    const auto* day = StaticDataInterface::SignIn().GetSignInData(user.mSignInDayIndex);
    if (!day) return Refuse(callBack, "Check in has ended");
    const RewardColumns rewards{day->GoodsType, day->GoodsID, day->GoodsCount};
    if (!rewards.IsComplete()) return RefuseBadRow(callBack, "SignIn", day->DayIndex);

    // The row must be read in full before user.SignIn() marks the day, since it was chosen by the
    // index held in that record.
    const GoodsList granted = Grant(rewards.AsWritten(), PropPosType::sign_reward);
    user.SignIn();
    Emit(Constant::MSG_NOTIFY_SIGN_RECIEVE);
    Done(callBack, granted);
}

void ReceiveChallengeTaskReward(const std::string& taskID, const GoodsCallback& callBack) {
    const auto* task = StaticDataInterface::Task().GetTask(taskID);
    if (!task) return Refuse(callBack);
    const TaskInfo* progress = UserModel::Instance().mAllChallengeTaskInfos.Find(taskID);
    if (!progress) return Refuse(callBack, "挑战任务没有记录:" + taskID);
    // Progress is tested before the claimed state, so an unfinished task is reported as incomplete
    // whatever its status says. Reaching the number exactly is enough: 5 of 5 passes, 4 of 5 does
    // not.
    if (progress->times < task->CompleteNumber) return Refuse(callBack, "Task Incomplete");
    if (progress->taskStatus == TaskStatus::Received) return Refuse(callBack, "Reward Claimed");
    const RewardColumns rewards{task->RewardTypes, task->RewardIDs, task->RewardCounts};
    if (!rewards.IsComplete()) return RefuseBadRow(callBack, "Task", taskID);

    GoodsList shown = Grant(rewards.Built(), PropPosType::task_reward);
    // The points are dropped from the list after Grant has run, so they are credited and merely
    // not shown.
    std::erase_if(shown, [](const GoodsInfo& goods) { return goods.ID == Constant::ChallengeTaskRewardPoint; });
    UserModel::Instance().ReceiveChallengeTaskReward(taskID);
    Emit(Constant::MSG_NOTIFY_SEVENETASK_RECIEVE);
    Done(callBack, shown);
}

void ReceiveChallengeTaskRoundReward(const std::string& taskRewardID, const GoodsCallback& callBack) {
    const auto* row = StaticDataInterface::SevenDayTaskReward().GetSevenTaskReward(taskRewardID);
    if (!row) return Refuse(callBack);
    // Holding exactly RequirePoint is enough. The balance is compared here, and this function
    // itself pays nothing out of it.
    if (UserModel::Instance().PropCount(Constant::ChallengeTaskRewardPoint) < row->RequirePoint)
        return Refuse(callBack, "Complete More Tasks");

    const GoodsList granted = UpdateGoods(GameFunction::GetGoodsInfo(row->RewardType, row->RewardId, row->RewardNum),
                                          ShowRewardEffectType::Fly, {}, PropPosType::task_reward);
    UserModel::Instance().ReceiveChallengeTaskRoundReward(taskRewardID);
    Emit(Constant::MSG_NOTIFY_SEVENETASK_RECIEVE);
    Done(callBack, granted);
}

void RececiveOnHookReward(int multiple, int64_t time, GoodRuleType goodRuleType, const GoodsCallback& callBack) {
    // The configured minimum is in hours and time is in seconds: a setting of 0.5 asks for 1800
    // seconds, so 1799 is refused and 1800 passes.
    if (static_cast<float>(time) <
        StaticDataInterface::Configs().GetFloatDataById("TimeGoldReceiveMinTime") * kSecondsPerHour) {
        return Refuse(callBack, "Minimum Time Not Reached");
    }
    const bool isAdClaim = goodRuleType == GoodRuleType::Ad;
    // The cost is taken before the reward is worked out, and a plain claim skips this block
    // altogether.
    if (isAdClaim) {
        const int cost = StaticDataInterface::Configs().GetIntDataById("HookCostPropCount");
        if (!CanPay(Constant::Physical_ID, cost)) return;
        Pay(Constant::Physical_ID, cost, PropPosType::none);
    }
    GoodsList earned = GameFunction::GetAllOnHookGoldReward(time);
    // Goods that earned nothing in this time are removed so that they are neither granted nor
    // listed. The multiple is applied to what remains, so 40 earned at a multiple of 3 is granted
    // as 120.
    std::erase_if(earned, [](const GoodsInfo& goods) { return goods.count == 0; });
    for (GoodsInfo& goods : earned) goods.count *= multiple;
    const GoodsList granted = Grant(earned, isAdClaim ? PropPosType::hangeup_ad_reward : PropPosType::hangeup_reward);
    UserModel::Instance().RececiveOnHookReward();
    Done(callBack, GetCaluteGoodInfos(granted));
}

void RecieveCommomPropReward(AdRewardType adRewardType, RewardRecieveType rewardRecieveType,
                             const GoodsCallback& callBack) {
    const auto* offer = StaticDataInterface::AdReward().GetAdRewardDataByAdType(static_cast<int>(adRewardType));
    if (!offer) return Refuse(callBack);
    // This is a copy of the counts as they stood before this claim, so the limits below are tested
    // against earlier claims alone.
    const AdRewardInfo used = UserModel::Instance().mAdRewardInfoDic.Get(adRewardType);
    GoodsList granted;
    if (rewardRecieveType == RewardRecieveType::PropChange) {
        // The count holds exchanges already made: with a limit of 3, a count of 2 still passes and
        // 3 is refused. The ad branch counts the same way, and the free offer allows a single
        // claim.
        if (used.propChangeCount >= offer->PropChangeCount) return Refuse(callBack, "no count");
        if (!CanPay(offer->PropChangeCosumeID, offer->PropChangeCosumeCount)) return Refuse(callBack);
        // The exchange is the one way of claiming that costs a prop, and it is paid for before the
        // stamina is added.
        Pay(offer->PropChangeCosumeID, offer->PropChangeCosumeCount, PropPosType::convert_diamond_into_vitality);
        granted = UpdateProps(offer->RewardID, offer->PropChangeGetRewardCount);
    } else if (rewardRecieveType == RewardRecieveType::Ad) {
        if (used.adCount >= offer->AdCount) return Refuse(callBack, "no ad count");
        granted = UpdateProps(offer->RewardID, offer->AdRewardCount);
    } else if (rewardRecieveType == RewardRecieveType::Free) {
        if (used.freeCount > 0) return Refuse(callBack, "no free count");
        granted = UpdateProps(offer->RewardID, offer->DayRewardCount);
    }
    // Refusals have returned by now, so a claim that failed its checks does not use up one of the
    // counts.
    UserModel::Instance().RecievePropReward(adRewardType, rewardRecieveType);
    Done(callBack, granted);
}

void ExectTrainEvent(int64_t eventUID, int selectIndex, bool, const ResultCallback& callBack) {
    constexpr int kPaidChoice = 1;
    UserModel& user = UserModel::Instance();
    // The event must still be listed. Once it has been removed, a second call for the same id is
    // refused before it could spend another point.
    if (!user.mTrainEventInfos.Contains(eventUID)) return Refuse(callBack);
    user.RemoveTrainEvent(eventUID);
    // Any other choice just removes the event and costs no point.
    if (selectIndex == kPaidChoice) user.UpdateTrainPoint(-1);
    Done(callBack);
}

void AddTrainAdsTimes(int times) { UserModel::Instance().AddTrainEventAdsTimes(times); }

}  // namespace keld::ApiHelper
