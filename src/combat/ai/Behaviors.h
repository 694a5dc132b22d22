#pragma once

#include "combat/actions/ExecData.h"
#include "combat/ai/AIRecords.h"
#include "combat/runtime/Entity.h"

namespace QV::Combat {

/// Runs one behaviour for the unit that its context names.
class BehaviorExecutionEntity : public ExecutionEntity {
public:
    std::shared_ptr<ExecutionIncomingData> mExecutionIncomingData() const {
        return GetInitData().As<ExecutionIncomingData>();
    }
    std::shared_ptr<BehaviorBase> mBehaviorBase() const;
    ExecData mExecData() const;
};

/// Runs the normal behaviour's action list and ends with it.
class BehaviorNormalExecution : public BehaviorExecutionEntity {
public:
    std::shared_ptr<ExecutionEntity> mCurExecutionEntity;

protected:
    void Executing() override;
    void OnDestroy() override;

private:
    keld::Task RunList();
};

}  // namespace QV::Combat
