/*
 * Shows one challenge task and carries out its button. Init binds the row to a task id and can be
 * called again, since the dialog reuses rows for other days; RefreshUI then draws the count, the
 * rewards and the state from the user's record. Jumping and claiming answer through callbacks, and
 * on success the row tells the dialog through the two functions given to Init.
 */
#include "ui/hub/sevenday/SevenDayTaskItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/core/ConstantRoutes.h"
#include "app/core/GameSettings.h"
#include "app/core/MessageManager.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/EventTables.h"
#include "engine/core/Logging.h"
#include "engine/ui/Label.h"
#include "model/operations/Daily.h"
#include "model/operations/Keeping.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/TaskEvents.h"
#include "model/rules/progress/TaskJump.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/rewards/Rewards.h"

namespace keld {

void SevenDayTaskItem::Describe(Fields& fields) {
    FIELD(mDesTxt), FIELD(mGoodItems), FIELD(mCountTxt), FIELD(mToFinishObj), FIELD(mGetRewardObj);
    FIELD(mFinishedObj), FIELD(mGMObj);
    fields.Method("ButtonClick", [this](const Value& action) { ButtonClick(action.ToString()); });
    fields.Method("GMButtonClick", [this](const Value&) { GMButtonClick(); });
}

void SevenDayTaskItem::Init(const std::string& taskID, std::function<void()> toFinishCallBack,
                            std::function<void()> getRewardCallBack) {
    mTaskID = taskID;
    mToFinishCallBack = std::move(toFinishCallBack);
    mGetRewardCallBack = std::move(getRewardCallBack);
    static_Task_T = StaticDataInterface::Task().GetTask(taskID);
    SetShown(mGMObj, GameSettings::Instance()->GM_TOOL_ENBALE);
    // Goes on without the config row: the state can still be shown, but the goal becomes 0 and
    // there are no rewards, and ToFinish and GMButtonClick do nothing.
    if (!static_Task_T) ReportMissingRow("Task", taskID);
    if (mDesTxt && static_Task_T) {
        mDesTxt->SetKey(static_Task_T->Des, {{"<CompleteCondition>", static_Task_T->CompleteCondition},
                                             {"<CompleteNumber>", std::to_string(static_Task_T->CompleteNumber)}});
    }
    // Without a record there is no status to draw, so the row stops here, before RefreshUI.
    if (!UserModel::Instance().mAllChallengeTaskInfos.Find(taskID)) return LogError("UserModel挑战不存在{}", taskID);
    RefreshUI();
}

void SevenDayTaskItem::RefreshUI() {
    const TaskInfo* task = UserModel::Instance().mAllChallengeTaskInfos.Find(mTaskID);
    if (!task) return;
    const int64_t goal = static_Task_T ? static_Task_T->CompleteNumber : 0;
    // The count stops at the goal: 7 of 5 is shown as (5/5).
    if (mCountTxt) mCountTxt->SetText(fmt::format("({0}/{1})", std::min(task->times, goal), goal));
    GoodsList rewards;
    if (static_Task_T) {
        rewards = GameFunction::GetGoodsInfosNoRule(static_Task_T->RewardTypes, static_Task_T->RewardIDs,
                                                    static_Task_T->RewardCounts);
    }
    for (size_t i = 0; i < mGoodItems.size(); ++i) {
        // Cells beyond the rewards are hidden, as is a reward with a count below 1. With two
        // rewards and four cells, the last two cells disappear.
        const bool isShown = i < rewards.size() && rewards[i].count >= 1;
        SetShown(mGoodItems[i], isShown);
        if (isShown) mGoodItems[i]->Init(rewards[i]);
    }
    // Each node belongs to a different status, so at most one of the three is visible.
    SetShown(mFinishedObj, task->taskStatus == TaskStatus::Received);
    SetShown(mToFinishObj, task->taskStatus == TaskStatus::Pending);
    SetShown(mGetRewardObj, task->taskStatus == TaskStatus::Completed);
}

void SevenDayTaskItem::ButtonClick(const std::string& action) {
    PlayClickSound();
    if (action == "ToFinished") return ToFinish();
    if (action == "GetReward") return GetReward();
}

void SevenDayTaskItem::ToFinish() {
    if (!static_Task_T) return;
    GameFunction::TaskJump(static_Task_T->ID, WhileAlive(this, [this](int code) {
                               // Any other result leaves the dialog open, so the player can try
                               // again.
                               if (code != ResultCode::kDone || !mToFinishCallBack) return;
                               // The call closes the dialog that owns this row; the local copy
                               // keeps the function alive even if the row and its member go with
                               // it.
                               const std::function<void()> finish = mToFinishCallBack;
                               finish();
                           }));
}

void SevenDayTaskItem::GetReward() {
    ApiHelper::ReceiveChallengeTaskReward(
        mTaskID, WhileAlive(this, [this](int code, const GoodsList& rewards) {
            if (code != ResultCode::kDone) return;
            // Sent only after the claim has succeeded, so that the tabs count the claimed task as
            // Received when they work out their red dots.
            MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK);
            GameFunction::OpenRewardDialog(rewards);
            // Reads mTaskID as it is now. If the row was given another task while the claim was
            // under way, it draws that task's state and not the claimed one's.
            RefreshUI();
            if (!mGetRewardCallBack) return;
            // Copied for the same reason as in ToFinish: the member could be replaced while it is
            // running.
            const std::function<void()> claimed = mGetRewardCallBack;
            claimed();
        }));
}

void SevenDayTaskItem::GMButtonClick() {
    PlayClickSound();
    if (!GameSettings::Instance()->GM_TOOL_ENBALE || !static_Task_T) return;
    // The step below captures this pointer and not the row, so a later Init with another task
    // cannot change what is counted.
    const auto* task = static_Task_T;
    ApiHelper::KeepTogether(
        [task] {
            // Reports the full amount as a single event: a task that asks for 5 is given 5 at
            // once.
            GameFunction::ExecTaskEvent(static_cast<TaskType>(task->TaskType), task->CompleteNumber,
                                        task->CompleteCondition);
        },
        WhileAlive(this, [this] {
            GameFunction::ShowTip("GM完成一次任务");
            RefreshUI();
        }));
}

REGISTER_CLASS(SevenDayTaskItem);

}  // namespace keld
