/*
 * Runs action lists step by step, along with the waiting and movement actions. EventExecution
 * keeps a working list that it consumes from the front and a full copy that jumps are resolved
 * against; StepLoop hands the front action to RunAction and removes it afterwards. Tags, jumps and
 * delays are handled in place, while other actions get an execution from the registry, awaited or
 * not as the action says.
 */
#include "combat/actions/ActionExecutions.h"

#include <algorithm>

#include "app/util/RandomHelper.h"
#include "combat/context/BattleContext.h"
#include "combat/unit/UnitEntity.h"
#include "engine/core/Logging.h"

namespace QV::Combat {

// ---- single actions ----

void ActionExecution_WaitTime::Executing() { Wait(); }

keld::Task ActionExecution_WaitTime::Wait() {
    const auto incoming = Incoming();
    // Without a matching action the wait is 0 seconds and the execution still ends normally.
    const auto* action = incoming ? dynamic_cast<const Action_WaitTime*>(incoming->mIncomingData.get()) : nullptr;
    co_await WaitAsync(action ? action->mWaitTime : 0.f);
    EndExecute();
    co_return true;
}

keld::Task ActionMotionExecutionEntity::BeginExecute() {
    if (mExecutor && mExecutor->mMotionComponent) {
        // The move in progress is stopped before this one is applied, which keeps a unit to one
        // move at a time.
        mExecutor->mMotionComponent->StopMove();
        mExecutor->mMotionComponent->ApplyMove(SelfAs<ExecutionEntity>());
    }
    if (BattleContext* context = BattleContext::Instance()) {
        context->OnFixedUpdate.Add(this, [this](float dt) { FixedUpdate(dt); });
    }
    return ActionExecutionEntity::BeginExecute();
}

void ActionMotionExecutionEntity::OnDestroy() {
    // The subscription's callback captures a raw `this`, so it has to be removed, under the same
    // key, before the object goes.
    if (BattleContext* context = BattleContext::Instance()) context->OnFixedUpdate.Remove(this);
    if (mExecutor && mExecutor->mMotionComponent) {
        mExecutor->mMotionComponent->UnApplyMove();
        mExecutor->mMotionComponent->SetNavStop(true);
    }
    ActionExecutionEntity::OnDestroy();
}

// ---- the interpreter ----

const ExecData& EventExecution::Context() const {
    // Static because a reference is returned; a local object would be gone by the time the caller
    // read it.
    static const ExecData kNone;
    return mIncoming ? mIncoming->mExecData : kNone;
}

void EventExecution::Executing() {
    mIncoming = GetInitData().As<ExecutionIncomingData>();
    if (const auto data = mIncoming ? std::dynamic_pointer_cast<EventData>(mIncoming->mIncomingData) : nullptr) {
        // Both lists copy pointers, not actions: removing steps from the first leaves the second
        // and the authored list whole.
        mActionList = data->ActionList;
        mActionListBak = data->ActionList;
    }
    StepLoop();
}

keld::Task EventExecution::StepLoop() {
    const std::weak_ptr<Entity> alive = weak_from_this();
    while (true) {
        if (mActionList.empty() || mIsEnded) {
            EndExecute();
            co_return false;
        }
        const std::shared_ptr<ActionBase> action = mActionList.front();
        const bool ran = co_await RunAction(action);
        if (alive.expired() || IsDisposed || IsDestroying()) co_return false;
        if (!ran) {
            EndExecute();
            co_return false;
        }
        // Normally this drops the finished step. After a jump it drops the jump action that
        // RunAction put in front: [goto, B, goto] becomes [B, goto].
        if (!mActionList.empty() && mActionList.front() == action) mActionList.erase(mActionList.begin());
        mCurActionExecution.reset();
    }
}

keld::Task EventExecution::RunAction(std::shared_ptr<ActionBase> action) {
    try {
        switch (action->ActionType()) {
            case ActionType::Tag: break;
            case ActionType::GotoTag: {
                const auto& tag = static_cast<const ActionTag&>(*action).Tag;
                // Each jump may be taken once between waits. In tag x, B, goto x, where B does not
                // wait, the second arrival at the goto ends the list; a delay in place of B clears
                // the record and lets the loop go on.
                if (std::ranges::find(mJumpsSinceWait, action.get()) != mJumpsSinceWait.end()) {
                    keld::LogError("跳转标签: the jump to {} loops without a wait; the list ends", tag);
                    co_return false;
                }
                mJumpsSinceWait.push_back(action.get());
                if (GotoTag(tag)) {
                    // Put in front so that StepLoop has the jump itself to remove; otherwise a
                    // goto placed directly after its tag would be taken for the finished step and
                    // lost.
                    mActionList.insert(mActionList.begin(), action);
                } else {
                    keld::LogWarn("跳转标签失败:{}", tag);
                }
                break;
            }
            case ActionType::DelayTime: {
                const auto& delay = static_cast<const ActionDelayTime&>(*action);
                const float seconds = delay.IsRandomTime
                                          ? keld::RandomHelper::RandomRange(delay.DelayTimeMin, delay.DelayTimeMax)
                                          : delay.DelayTime;
                mJumpsSinceWait.clear();
                co_await WaitAsync(seconds);
                break;
            }
            default: {
                const auto execution = ActionBase::CreateExecution(action, Context());
                mCurActionExecution = execution;
                if (execution && action->mWaitEnd) {
                    mJumpsSinceWait.clear();
                    co_await execution->BeginExecute();
                } else if (execution) {
                    // Not awaited, so the list moves on at once, and OnDestroy no longer ends this
                    // execution because the member is reset below.
                    execution->BeginExecute();
                }
                mCurActionExecution.reset();
                break;
            }
        }
    } catch (const std::exception& failure) {
        keld::LogError("EventExecution: {}", failure.what());
        co_return false;
    }
    co_return true;
}

bool EventExecution::GotoTag(const std::string& tagId) {
    // The search covers the full list, so a jump can go backwards as well as forwards; of several
    // tags with the same name the first wins.
    const auto tag = std::ranges::find_if(mActionListBak, [&](const std::shared_ptr<ActionBase>& action) {
        return action->ActionType() == ActionType::Tag && static_cast<const ActionTag&>(*action).Tag == tagId;
    });
    if (tag == mActionListBak.end()) return false;
    const int64_t id = (*tag)->UniqueId;
    const auto place = std::ranges::find(mActionListBak, id, &ActionBase::UniqueId);
    mActionList.assign(std::next(place), mActionListBak.end());
    return true;
}

void EventExecution::OnDestroy() {
    // Cleared before the current action is ended, so that no further step is left to start if
    // ending it wakes the loop.
    mActionList.clear();
    if (const auto current = std::exchange(mCurActionExecution, nullptr)) current->EndExecute();
    ExecutionEntity::OnDestroy();
}

}  // namespace QV::Combat
