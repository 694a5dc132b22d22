/*
 * Brings the challenge tasks up to date after a player action, with one message sent before the
 * update and another after it. Chapter tasks are worked out again from the current chapter, so
 * times and condition have no effect on them. Other task types in the valid range are passed on to
 * UserModel with both values.
 */
#include "model/rules/progress/TaskEvents.h"

#include <fmt/format.h>

#include "app/core/ConstantRoutes.h"
#include "app/util/Utils.h"
#include "config/EventTables.h"
#include "engine/core/Logging.h"
#include "model/operations/Keeping.h"
#include "model/record/UserModel.h"

namespace keld::GameFunction {

namespace {

/// Chapter tasks are not counted but checked against the chapter the player is on.
void CheckChapterTasks() {
    UserModel& user = UserModel::Instance();
    for (const auto& [taskID, progress] : user.mAllChallengeTaskInfos) {
        const auto* task = StaticDataInterface::Task().GetTask(taskID);
        if (!task || task->TaskType != static_cast<int>(TaskType::PassXChapter)) continue;
        // The chapter must be passed, not just reached: a condition of "5" gives 0 on chapter 5
        // and 1 on chapter 6.
        const bool isPassed = Utils::IntParseByString(task->CompleteCondition) < user.mChapterID;
        user.UpdateChallengeTaskInfoByTimes(TaskType::PassXChapter, task->CompleteCondition, isPassed ? 1 : 0);
    }
}

}  // namespace

void ExecTaskEvent(TaskType type, int64_t times, const std::string& condition) {
    ApiHelper::Emit(Constant::MSG_NOTIFY_EXEC_TASK);
    Guarded(fmt::format("执行任务报错：{0}", static_cast<int>(type)), [&] {
        if (type == TaskType::PassXChapter) {
            CheckChapterTasks();
        } else if (type >= TaskType::OnceBattle && type <= TaskType::WatchAd) {
            UserModel::Instance().UpdateTaskInfo(type, condition, times);
        }
    });
    ApiHelper::Emit(Constant::MSG_NOTIFY_SEVENETASK_RECIEVE);
}

}  // namespace keld::GameFunction
