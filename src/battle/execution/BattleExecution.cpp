/*
 * Holds the shared ending of executions, their set-up from a record, and the two passes that an
 * owner makes over its list: update, then drop the finished.
 */
#include "battle/execution/BattleExecution.h"

namespace keld {

void BattleExecution::FinishExecution() {
    InvokeIn(*parameters, Param::FinishedCallBack);
    mIsFinish = true;
    // Calls a copy, so the callback may replace or clear the member while it runs.
    if (const auto callback = mFinishExecutionCallback) callback();
}

void BattleUnitExecution::InitByConfig(std::shared_ptr<SkillConfigBase> config, int level) {
    mSkillConfig = std::move(config);
    mSkillLevel = level;
    Init();
}

void BattleCarExecution::InitByConfig(std::shared_ptr<CarConfigBase> config, int level) {
    mCarConfig = std::move(config);
    mSkillLevel = level;
    Init();
}

void UpdateExecutions(const std::vector<ExecutionPtr>& executions, float dt) {
    for (size_t i = 0; i < executions.size(); ++i) {
        // Holds its own pointer, since an update may add to the list and move its elements.
        const ExecutionPtr execution = executions[i];
        if (!execution->mIsFinish) execution->BattleUpdate(dt);
    }
}

void DropFinishedExecutions(std::vector<ExecutionPtr>& executions) {
    std::erase_if(executions, [](const ExecutionPtr& execution) { return execution->mIsFinish; });
}

}  // namespace keld
