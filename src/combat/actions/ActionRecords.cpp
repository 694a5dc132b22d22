/*
 * Defines the records that action lists are authored with: finders for units, positions and
 * directions, damage ranges, the actions and the event data that holds them. Each Describe passes
 * a record's members to a field visitor, and the OnValueChanged methods create the sub-records
 * that a newly chosen option needs. ActionBase relies on ActionRegistry for its caption, its type
 * and its execution, so the classes must be registered before an action is run or added by name.
 */
#include "combat/actions/ActionRecords.h"

#include "app/util/IdGenerater.h"
#include "combat/actions/ActionExecutions.h"
#include "combat/actions/DamageRange.h"
#include "combat/actions/ExecData.h"
#include "combat/unit/UnitEntity.h"

namespace QV::Combat {

REGISTER_CLASS(UnitFinder);
REGISTER_CLASS(PositionFinder);
REGISTER_CLASS(OffsetPositionFinder);
REGISTER_CLASS(DirectionFinder);
REGISTER_CLASS(DamageRangeConfig);
REGISTER_CLASS(ActionTag);
REGISTER_CLASS(ActionGotoTag);
REGISTER_CLASS(ActionDelayTime);
REGISTER_CLASS(Action_WaitTime);
REGISTER_CLASS(EventData);

std::string EventName(EventTriggerType type) { return std::string(keld::EnumName(type)); }

void ExcutionReason::Describe(keld::Fields& fields) { FIELD(mReason); }

void UnitFinder::Describe(keld::Fields& fields) {
    ExcutionReason::Describe(fields);
    FIELD(mBehaviorSelectUnitType);
    FIELD(mSkillReleaseSelectUnitType);
    FIELD(mBuffSelectUnitType);
}

void OffsetPositionFinder::Describe(keld::Fields& fields) {
    ExcutionReason::Describe(fields);
    FIELD(Enable);
    FIELD(mOffsetDirectionFinder);
    FIELD(mOffsetLength);
}

void OffsetPositionFinder::OnValueChanged_IsOffset() {
    // A new finder replaces any earlier one, so the direction settings start afresh with this
    // record's reason.
    mOffsetDirectionFinder = std::make_shared<DirectionFinder>(mReason);
}

// Only the offset record is built here. Position, offset and direction finders can contain one
// another, so if each constructor built the next, construction would never end; the deeper ones
// wait for an OnValueChanged call.
PositionFinder::PositionFinder(ActionExcutionReason reason)
    : ExcutionReason(reason), mOffsetPositionFinder(std::make_shared<OffsetPositionFinder>(reason)) {}

void PositionFinder::Describe(keld::Fields& fields) {
    ExcutionReason::Describe(fields);
    FIELD(mPositionFinderType);
    FIELD(mCustomPosition);
    FIELD(mUnitFinder);
    FIELD(mViewPointType);
    FIELD(mOffsetPositionFinder);
}

void PositionFinder::OnValueChanged_PositionFinderType() {
    // An existing finder is kept, and switching to another type does not clear it, so its settings
    // are still there on switching back.
    if (mPositionFinderType == PositionFinderType::UnitPosition && !mUnitFinder) {
        mUnitFinder = std::make_shared<UnitFinder>(mReason);
    }
}

void DirectionFinder::Describe(keld::Fields& fields) {
    // Enable is visited ahead of mReason here, while in OffsetPositionFinder the reason comes
    // first.
    FIELD(Enable);
    FIELD(mReason);
    FIELD(mDirectionType);
    FIELD(mUnitFinder);
    FIELD(mPositionFinderStart);
    FIELD(mPositionFinderEnd);
    FIELD(mAngelOffset);
}

void DirectionFinder::OnValueChanged_DirectionType() {
    if (mDirectionType == DirectionType::TwoDotDirection) {
        // Start and end are checked separately, so a missing one is filled in without resetting
        // the other.
        if (!mPositionFinderStart) mPositionFinderStart = std::make_shared<PositionFinder>(mReason);
        if (!mPositionFinderEnd) mPositionFinderEnd = std::make_shared<PositionFinder>(mReason);
    } else if (mDirectionType == DirectionType::UnitDirection && !mUnitFinder) {
        mUnitFinder = std::make_shared<UnitFinder>(mReason);
    }
}

void NumberValue::Describe(keld::Fields& fields) {
    FIELD(NumberValueType);
    FIELD(ConstantNumber);
    FIELD(BuiltInFormulaType);
    FIELD(FormulaParameterList);
}

void DamageRangeConfig::Describe(keld::Fields& fields) {
    ExcutionReason::Describe(fields);
    FIELD(mDamageRangeType);
    FIELD(mMaxRange);
    FIELD(mMinRange);
    FIELD(mAttackDirectionConfig);
    FIELD(mAngel);
    FIELD(mAttackedPointEffect);
    FIELD(mAttackedUnitEffect);
}

// ---- actions ----

ActionBase::ActionBase() : UniqueId(keld::IdGenerater::GenerateInstanceId()) {}

// Every construction draws a new id, which EventExecution::GotoTag uses to find an action's place
// in its list.
ActionBase::ActionBase(ActionExcutionReason reason)
    : ExcutionReason(reason),
      UniqueId(keld::IdGenerater::GenerateInstanceId()),
      mExcutorUnit(std::make_shared<UnitFinder>(reason)) {}

// A copy is another action of the list, with an id of its own.
ActionBase::ActionBase(const ActionBase& other)
    : ExcutionReason(other),
      UniqueId(keld::IdGenerater::GenerateInstanceId()),
      Enable(other.Enable),
      mWaitEnd(other.mWaitEnd),
      mExcutorUnit(other.mExcutorUnit) {}

// The target keeps its own UniqueId, so it remains a distinct action after taking over the values.
// The unit finder is shared, not cloned: a change made through one action's mExcutorUnit shows in
// the other.
ActionBase& ActionBase::operator=(const ActionBase& other) {
    ExcutionReason::operator=(other);
    Enable = other.Enable;
    mWaitEnd = other.mWaitEnd;
    mExcutorUnit = other.mExcutorUnit;
    return *this;
}

void ActionBase::Describe(keld::Fields& fields) {
    ExcutionReason::Describe(fields);
    FIELD(Enable);
    FIELD(mWaitEnd);
    FIELD(mExcutorUnit);
}

std::string ActionBase::Label() const { return ActionRegistry::Instance().CaptionOf(this); }

ActionType ActionBase::ActionType() const {
    // A class that is not registered reads as the type with value 0. The qualified name is needed
    // because inside the class plain ActionType means this method.
    return static_cast<QV::Combat::ActionType>(ActionRegistry::Instance().OrderOf(this).value_or(0));
}

std::shared_ptr<ActionExecutionEntity> ActionBase::CreateExecution(const std::shared_ptr<ActionBase>& action,
                                                                   const ExecData& execData) {
    if (!action) return nullptr;
    // The registry picks the execution by the action's class; when it makes none, the result is
    // null, and EventExecution skips such a step and goes on.
    auto execution = ActionRegistry::Instance().CreateExecution<ActionExecutionEntity>(action.get());
    if (!execution) return nullptr;
    auto incoming = std::make_shared<ExecutionIncomingData>();
    incoming->mIncomingData = action;
    incoming->mExecData = execData;
    // The executor is whichever unit the action's own finder selects from the context, which need
    // not be the unit that released the skill.
    const auto executor = execData.GetUnit(action->mExcutorUnit.get());
    // Attached without a parent, so whoever holds the execution has to end it early if needed, as
    // EventExecution::OnDestroy does for its current action.
    Entity::Attach(execution, nullptr, incoming);
    // Must be in place before BeginExecute, where movement actions read it to reach the unit's
    // motion component.
    execution->mExecutor = executor;
    return execution;
}

void ActionTag::Describe(keld::Fields& fields) {
    ActionBase::Describe(fields);
    FIELD(Tag);
}

void ActionDelayTime::Describe(keld::Fields& fields) {
    ActionBase::Describe(fields);
    FIELD(IsRandomTime);
    FIELD(DelayTime);
    FIELD(DelayTimeMin);
    FIELD(DelayTimeMax);
}

std::string ActionDelayTime::Label() const { return fmt::format("延迟时间：[{}]秒", DelayTime); }

void Action_WaitTime::Describe(keld::Fields& fields) {
    ActionBase::Describe(fields);
    FIELD(mWaitTime);
}

// ---- event data ----

void EventData::Describe(keld::Fields& fields) {
    ExcutionReason::Describe(fields);
    FIELD(IsEventTrigger);
    FIELD(EventExecType);
    FIELD(ExecInterval);
    FIELD(EventTriggerType);
    FIELD(ActionList);
    FIELD(ActionTypeName);
}

std::vector<std::string> EventData::ActionTypeSelect() { return ActionRegistry::Instance().Captions(); }

void EventData::AddAction() {
    if (ActionTypeName == kNoActionType) return;
    std::shared_ptr<ActionBase> action;
    // Choose looks the class up by its caption; if it leaves the pointer null, nothing is added
    // but the selection is still reset below.
    ActionRegistry::Instance().Choose(ActionTypeName, action);
    if (action) {
        // The action takes over the list's reason, so that its finders are set up for the same
        // situation as the list.
        action->mReason = mReason;
        if (!action->mExcutorUnit) action->mExcutorUnit = std::make_shared<UnitFinder>(mReason);
        ActionList.push_back(std::move(action));
    }
    ActionTypeName = kNoActionType;
}

}  // namespace QV::Combat
