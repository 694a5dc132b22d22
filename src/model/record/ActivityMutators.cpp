// Sign-in, idle rewards, challenge tasks, car events and the ad counters.

#include "app/remote/RemoteConfigLoader.h"
#include "app/util/IdGenerater.h"
#include "app/util/Utils.h"
#include "config/CarTables.h"
#include "config/EventTables.h"
#include "model/record/UserModel.h"
#include "model/rules/shop/Vip.h"

namespace keld {

namespace {

// A task with this CompleteCondition counts whatever condition is reported.
constexpr std::string_view kAnyCondition = "-1";
constexpr int kUnlockedByDay = -1;
// Given to RemoveTrainEvent in place of an event's uid, it clears the whole list.
constexpr int64_t kAllEvents = -1;

/// The day from which a task counts. Its id reads name_round_number, with the day in the number's hundreds.
int FirstDayOf(const Static_Task_t& task) {
    // An id such as "Task_1_203" gives 203 / 100 = day 2. Tasks with another unlock type, or with
    // fewer than three parts in their id, give 0.
    if (task.UnlockType != kUnlockedByDay) return 0;
    const auto parts = Utils::ParseStrings(task.ID, '_');
    return parts.size() < 3 ? 0 : Utils::IntParseByString(parts[2]) / 100;
}

}  // namespace

void UserModel::SignIn() {
    mIsSignIn = true;
    ++mSignInDayIndex;
    // The functions here set this flag after they change the record; an early return leaves it as
    // it was.
    mDataIsChanged = true;
}

void UserModel::HookAd(int count) {
    mHookAdCount += count;
    mDataIsChanged = true;
}

void UserModel::RececiveOnHookReward() {
    mOnHookCumulativeTime = 0;
    mDataIsChanged = true;
}

// Sets the status whatever it was before, so the caller decides whether the reward is due. An
// unknown id changes nothing.
void UserModel::ReceiveChallengeTaskReward(const std::string& taskID) {
    TaskInfo* task = mAllChallengeTaskInfos.Find(taskID);
    if (!task) return;
    task->taskStatus = TaskStatus::Received;
    mDataIsChanged = true;
}

void UserModel::ReceiveChallengeTaskRoundReward(const std::string& taskRewardID) {
    // Find gives a pointer to the stored flag, or null for an unknown id, so no new entry arises
    // here.
    bool* isReceived = mChallengeTaskRoundRewards.Find(taskRewardID);
    if (!isReceived) return;
    *isReceived = true;
    mDataIsChanged = true;
}

void UserModel::UpdateChallengeTaskInfoByTimes(TaskType taskType, const std::string& condition, int64_t number) {
    for (auto& [taskID, task] : mAllChallengeTaskInfos) {
        // Completed and received tasks are left alone, so further progress cannot turn a received
        // task back into a completed one.
        if (task.taskStatus != TaskStatus::Pending) continue;
        const auto* row = StaticDataInterface::Task().GetTask(taskID);
        if (!row || row->TaskType != static_cast<int>(taskType)) continue;
        if (row->CompleteCondition != kAnyCondition && row->CompleteCondition != condition) continue;
        // Progress made before a task's day is not saved up for it: a task of day 2 is skipped
        // while the day index is 1.
        if (FirstDayOf(*row) > mChallengeTaskDayIndex) continue;
        // Capped at the goal, which is why the test for equality below is enough: 8 of 10 plus 5
        // gives 10 and completes the task.
        task.times = std::min<int64_t>(task.times + number, row->CompleteNumber);
        if (task.times == row->CompleteNumber) task.taskStatus = TaskStatus::Completed;
    }
    mDataIsChanged = true;
}

void UserModel::UpdateTaskInfo(TaskType taskType, const std::string& condition, int64_t count) {
    UpdateChallengeTaskInfoByTimes(taskType, condition, count);
}

// Adds one random event, drawn by weight from the rows open in the current chapter. Nothing is
// added once the count of watched ads has reached its configured maximum, or when no row fits.
void UserModel::AddTrainEvent() {
    if (mEventWatchAdCount >= RemoteConfigLoader::Instance()->mRemoteConfigCarEvent.EventDailyWatchAdsMaxTimes) return;
    const bool skipsAds = GameFunction::HasVipEntry(VipEntryType::InorgeAD);
    std::vector<int> eventIDs;
    std::vector<int> weights;
    for (const auto* row : StaticDataInterface::CarEvent().GetAllCarEventData()) {
        // The lower bound is exclusive and the upper one inclusive: a row from 3 to 6 is open in
        // chapters 4, 5 and 6.
        if (mChapterID <= row->UnlockMinChapterID || mChapterID > row->UnlockMaxChapterID) continue;
        eventIDs.push_back(row->BubbleId);
        // Pushed in step with eventIDs, as the draw pairs the two lists by index. Players who skip
        // ads have weights of their own.
        weights.push_back(skipsAds ? row->InorgeAdTriggerWeight : row->TriggerWeight);
    }
    if (eventIDs.empty()) return;
    const int eventID = RandomHelper::RandomItemByWeights(eventIDs, weights);
    int64_t uid = IdGenerater::GenerateId();
    // After a restart in the same second, or on a clock set back, an id can be that of a saved event.
    while (mTrainEventInfos.Contains(uid)) uid = IdGenerater::GenerateId();
    mTrainEventInfos.Add(uid, {.eventUID = uid, .eventID = eventID, .isNew = true});
    mDataIsChanged = true;
}

void UserModel::UpdateTrainPoint(int value) {
    mTrainEventPointCount += value;
    mDataIsChanged = true;
}

void UserModel::RemoveTrainEvent(int64_t eventID) {
    if (eventID == kAllEvents) {
        mTrainEventInfos.Clear();
    } else if (!mTrainEventInfos.Remove(eventID)) {
        return;
    }
    mDataIsChanged = true;
}

void UserModel::AddTrainEventAdsTimes(int times) {
    mTrainEventAdsTimes += times;
    mDataIsChanged = true;
}

void UserModel::AddEventWatchAdCount() {
    ++mEventWatchAdCount;
    mDataIsChanged = true;
}

void UserModel::RecievePropReward(AdRewardType rewardType, RewardRecieveType recieveType) {
    // A reference, so that the increments below reach the record itself and not a copy.
    AdRewardInfo& claims = mAdRewardInfoDic[rewardType];
    switch (recieveType) {
        case RewardRecieveType::Free: ++claims.freeCount; break;
        case RewardRecieveType::Ad: ++claims.adCount; break;
        case RewardRecieveType::PropChange: ++claims.propChangeCount; break;
        case RewardRecieveType::None: break;
    }
    mDataIsChanged = true;
}

void UserModel::WatchAd() {
    ++mWatchAdCount;
    ++mDayAdCount;
    mDataIsChanged = true;
}

void UserModel::AddMultSpeedTrail() {
    mMultSpeedTrailTimer = 0;
    ++mMultSpeedTrailAdCount;
    mDataIsChanged = true;
}

}  // namespace keld
