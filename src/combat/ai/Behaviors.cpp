/*
 * Registers the AI conditions and the normal behaviour, and runs a behaviour as an execution under
 * the unit that its context names. CreateExecution packs the record and a copy of the context into
 * the init data, from which the execution later reads both back. BehaviorNormalExecution then
 * makes a child execution for the action list, waits for it in a coroutine and ends itself
 * afterwards. Being destroyed early ends the running list as well.
 */
#include "combat/ai/Behaviors.h"

#include "combat/abilities/SkillAbility.h"
#include "combat/actions/ActionExecutions.h"
#include "combat/unit/UnitEntity.h"
#include "engine/core/Logging.h"

namespace QV::Combat {

REGISTER_CLASS(AICondition_TargetNull);
REGISTER_CLASS(AICondition_TargetDist);
REGISTER_CLASS(AICondition_EnnemyDist);
REGISTER_CLASS(BehaviorNormal);

AIConditionType AIConditionBase::AIConditionType() const {
    // The registered orders have to match the enumerator values for this cast; a class that is not
    // registered reads as None.
    return static_cast<QV::Combat::AIConditionType>(ConditionRegistry::Instance().OrderOf(this).value_or(0));
}

void AICondition_TargetNull::Describe(keld::Fields& fields) { FIELD(IsNull); }

bool AIConditionDistance::IsTrue(float distance) const {
    // The measured distance is the left side. With the defaults, 3.5 against 4 passes and 4.5 does
    // not.
    return keld::MathHelper::IsJudgeTrue(distance, Dist, JudgeType);
}

void AIConditionDistance::Describe(keld::Fields& fields) {
    FIELD(Dist);
    FIELD(JudgeType);
}

void BehaviorBase::Describe(keld::Fields& fields) {
    ExcutionReason::Describe(fields);
    FIELD(BehaviorType);
    FIELD(ForbidBehaviorType);
}

void BehaviorNormal::Describe(keld::Fields& fields) {
    BehaviorBase::Describe(fields);
    FIELD(mEventData);
}

void AIBehaviorConfig::Describe(keld::Fields& fields) {
    FIELD(CheckAll);
    FIELD(AIConditionList);
    FIELD(Priority);
    FIELD(RandomWeights);
    FIELD(AIBehaviorType);
    FIELD(SkillData);
    FIELD(BehaviorBase);
}

std::shared_ptr<ExecutionEntity> BehaviorBase::CreateExecution(const std::shared_ptr<BehaviorBase>& behavior,
                                                               const ExecData& execData) {
    // The registry picks the execution by the record's class.
    auto execution = BehaviorRegistry::Instance().CreateExecution<ExecutionEntity>(behavior.get());
    if (!execution) return nullptr;
    auto incoming = std::make_shared<ExecutionIncomingData>();
    incoming->mIncomingData = behavior;
    incoming->mExecData = execData;
    Entity::Attach(execution, execData.mBehaviorExcutorUnit.get(), incoming);
    execution->mExecutor = execData.mBehaviorExcutorUnit;
    return execution;
}

std::shared_ptr<BehaviorBase> BehaviorExecutionEntity::mBehaviorBase() const {
    const auto incoming = mExecutionIncomingData();
    // Null also when the init data holds a record of another kind.
    return incoming ? std::dynamic_pointer_cast<BehaviorBase>(incoming->mIncomingData) : nullptr;
}

ExecData BehaviorExecutionEntity::mExecData() const {
    const auto incoming = mExecutionIncomingData();
    return incoming ? incoming->mExecData : ExecData();
}

void BehaviorNormalExecution::Executing() {
    const auto behavior = std::dynamic_pointer_cast<BehaviorNormal>(mBehaviorBase());
    if (!behavior || behavior->mEventData.ActionList.empty()) {
        keld::LogWarn("执行行为：未设置动作");
        EndExecute();
        return;
    }
    // Points at the member but shares ownership of the whole behaviour, so the record lives as
    // long as the list is in use.
    const std::shared_ptr<EventData> list(behavior, &behavior->mEventData);
    mCurExecutionEntity = CreateListExecution(list, mExecData(), mExecutor.get());
    RunList();
}

keld::Task BehaviorNormalExecution::RunList() {
    // The execution may be destroyed during the wait. The weak pointer is tested first, because
    // the members may be read only if the object still exists.
    const std::weak_ptr<Entity> alive = weak_from_this();
    if (const auto current = mCurExecutionEntity) co_await current->BeginExecute();
    if (alive.expired() || IsDisposed || IsDestroying()) co_return false;
    // Cleared before ending, so that OnDestroy does not end the finished list again.
    mCurExecutionEntity.reset();
    EndExecute();
    co_return true;
}

void BehaviorNormalExecution::OnDestroy() {
    // The field is emptied before the call, so code that runs during EndExecute no longer finds
    // the list there.
    if (const auto current = std::exchange(mCurExecutionEntity, nullptr)) current->EndExecute();
    BehaviorExecutionEntity::OnDestroy();
}

}  // namespace QV::Combat
