#pragma once

// The executions that run the steps of action lists, and the interpreter of a whole list.

#include <memory>
#include <vector>

#include "combat/actions/ExecData.h"
#include "combat/runtime/Entity.h"

namespace keld {
class SkillDataObject;
}

namespace QV::Combat {

/// Runs one action. The base ends at once, so an action whose class names it completes immediately.
class ActionExecutionEntity : public ExecutionEntity {
public:
    std::shared_ptr<ExecutionIncomingData> Incoming() const { return GetInitData().As<ExecutionIncomingData>(); }
    virtual void InputAttack() {}
    virtual void InputSkill(const keld::SkillDataObject* /*skillData*/) {}

protected:
    void Executing() override { EndExecute(); }
};

/// Waits the action's `mWaitTime` in entity time, then ends.
class ActionExecution_WaitTime : public ActionExecutionEntity {
protected:
    void Executing() override;

private:
    keld::Task Wait();
};

/// Base of movement actions: one move a unit at a time, stepped by the battle's fixed step.
class ActionMotionExecutionEntity : public ActionExecutionEntity {
public:
    keld::Task BeginExecute() override;
    virtual void FixedUpdate(float /*dt*/) {}

protected:
    void OnDestroy() override;
};

/// Interprets an action list: tags, jumps and delays itself, every other action through its execution.
class EventExecution : public ExecutionEntity {
public:
    std::vector<std::shared_ptr<ActionBase>> mActionList;
    std::vector<std::shared_ptr<ActionBase>> mActionListBak;
    std::shared_ptr<ActionExecutionEntity> mCurActionExecution;

    /// Makes the working list everything after the first tag of that name; false when there is none.
    bool GotoTag(const std::string& tagId);

protected:
    void Executing() override;
    void OnDestroy() override;

private:
    keld::Task StepLoop();
    keld::Task RunAction(std::shared_ptr<ActionBase> action);
    const ExecData& Context() const;

    std::shared_ptr<ExecutionIncomingData> mIncoming;
    /// The jumps taken since the last wait: the same jump again means a loop that never gives control back.
    std::vector<const ActionBase*> mJumpsSinceWait;
};

}  // namespace QV::Combat
