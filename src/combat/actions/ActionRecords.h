#pragma once

// The authored records of action lists: who runs a step, where and in which direction, with which numbers.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "combat/ConfigRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace QV::Combat {

class UnitEntity;
class ExecData;
class ActionExecutionEntity;

/// The kind of starter a record is authored for; it decides which units of the context a finder picks.
enum class ActionExcutionReason { None, Behavior, SkillRelease, Buff };
DESCRIBE_ENUM(ActionExcutionReason, None, Behavior, SkillRelease, Buff)

/// When a buff runs an action list.
enum class EventExecType { Now, Interval, Event, HpP, DelayTime };
DESCRIBE_ENUM(EventExecType, Now, Interval, Event, HpP, DelayTime)

/// Events that units raise; they travel by the member's name.
enum class EventTriggerType {
    None = 0,
    PreCauseDamage = 2,
    PreReceiveDamage = 4,
    PostCauseDamage = 8,
    PostReceiveDamage = 16,
    PreGiveAttack = 32,
    PostGiveAttack = 64,
    PreReceiveAttack = 128,
    PostReceiveAttack = 256,
    PostGiveFall = 512,
    PostReceiveFall = 1024,
    PreGiveSkillRelease = 2048,
    PostGiveSkillRelease = 4096,
    PreReceiveSkillRelease = 8192,
    PostReceiveSkillRelease = 16384,
    PostGiveCrit = 32768,
    PostReceiveCrit = 65536,
    PostSelfStand = 131072,
    PostEnemyStand = 262144,
    PreCauseSkillDamage = 524288,
    PreReceiveSkillDamage = 1048576,
    PostCauseSkillDamage = 2097152,
    PostReceiveSkillDamage = 4194304,
    Max = 4194305,
};
DESCRIBE_ENUM(EventTriggerType, None, PreCauseDamage, PreReceiveDamage, PostCauseDamage, PostReceiveDamage,
              PreGiveAttack, PostGiveAttack, PreReceiveAttack, PostReceiveAttack, PostGiveFall, PostReceiveFall,
              PreGiveSkillRelease, PostGiveSkillRelease, PreReceiveSkillRelease, PostReceiveSkillRelease, PostGiveCrit,
              PostReceiveCrit, PostSelfStand, PostEnemyStand, PreCauseSkillDamage, PreReceiveSkillDamage,
              PostCauseSkillDamage, PostReceiveSkillDamage, Max)

/// The name under which an event travels.
std::string EventName(EventTriggerType type);

enum class BehaviorSelectUnitType { ExcutorUnit, TargetUnit };
DESCRIBE_ENUM(BehaviorSelectUnitType, ExcutorUnit, TargetUnit)
enum class SkillReleaseSelectUnitType { ReleaseUnit, AttackedUnit };
DESCRIBE_ENUM(SkillReleaseSelectUnitType, ReleaseUnit, AttackedUnit)
enum class BuffSelectUnitType { BindUnit, TriggerUnit };
DESCRIBE_ENUM(BuffSelectUnitType, BindUnit, TriggerUnit)
enum class PositionFinderType { Custom, Input, UnitPosition };
DESCRIBE_ENUM(PositionFinderType, Custom, Input, UnitPosition)
enum class DirectionType { InputDirection, UnitDirection, TwoDotDirection };
DESCRIBE_ENUM(DirectionType, InputDirection, UnitDirection, TwoDotDirection)
enum class NumberValueType { ConstantNumber, BuiltInFormula };
DESCRIBE_ENUM(NumberValueType, ConstantNumber, BuiltInFormula)
enum class BuiltInFormulaType { S1, S1XAttack, B1XAttack, S1XMaxHp, B1XMaxHp };
DESCRIBE_ENUM(BuiltInFormulaType, S1, S1XAttack, B1XAttack, S1XMaxHp, B1XMaxHp)

/// The catalogue of action kinds; only the first three mean something to the list that runs them.
enum class ActionType {
    Tag,
    GotoTag,
    DelayTime,
    UnitDamge,
    UnitCure,
    AddBuff,
    RemoveBuff,
    PlayAnimation,
    PlayEffect,
    KeepDistance,
    MoveByDirection,
    MoveToPosition,
    MoveToPositionNav,
    MoveToTarget,
    UnitSlide,
    Patrol,
    Attack,
    ReleaseSkill,
    UnitOperationStatus,
    CreateCollider,
    LockBehavior,
    MoveRandom,
    KillUnit,
    DeleteUnit,
    CreateUnit,
    KeepDistanceFeiJian,
    /// The wait-time action, which is none of the above.
    WaitTime = 100,
};

/// Base of the records that are authored for one kind of starter.
class ExcutionReason : public keld::Record {
public:
    ActionExcutionReason mReason = ActionExcutionReason::None;

    ExcutionReason() = default;
    explicit ExcutionReason(ActionExcutionReason reason) : mReason(reason) {}
    void Describe(keld::Fields& fields) override;
};

/// Picks one unit of the context.
class UnitFinder : public ExcutionReason {
public:
    /// Set at run time; when present it is the answer.
    std::shared_ptr<UnitEntity> mSpecifyUnit;
    BehaviorSelectUnitType mBehaviorSelectUnitType = BehaviorSelectUnitType::ExcutorUnit;
    SkillReleaseSelectUnitType mSkillReleaseSelectUnitType = SkillReleaseSelectUnitType::ReleaseUnit;
    BuffSelectUnitType mBuffSelectUnitType = BuffSelectUnitType::BindUnit;

    using ExcutionReason::ExcutionReason;
    void Describe(keld::Fields& fields) override;
};

class DirectionFinder;

/// Moves a found position along a direction.
class OffsetPositionFinder : public ExcutionReason {
public:
    bool Enable = false;
    std::shared_ptr<DirectionFinder> mOffsetDirectionFinder;
    float mOffsetLength = 0;

    using ExcutionReason::ExcutionReason;
    void Describe(keld::Fields& fields) override;
    /// For authoring: a new direction finder of this reason.
    void OnValueChanged_IsOffset();
    bool IsShowOffsetDirectionFinder() const { return mOffsetDirectionFinder != nullptr; }
};

/// Finds a point: a fixed one, the input point, or a unit's position; then perhaps moves it.
class PositionFinder : public ExcutionReason {
public:
    PositionFinderType mPositionFinderType = PositionFinderType::Custom;
    keld::Vec3 mCustomPosition;
    std::shared_ptr<UnitFinder> mUnitFinder;
    int mViewPointType = 2;
    std::shared_ptr<OffsetPositionFinder> mOffsetPositionFinder;

    PositionFinder() = default;
    explicit PositionFinder(ActionExcutionReason reason);
    void Describe(keld::Fields& fields) override;
    void OnValueChanged_PositionFinderType();
};

/// Finds a rotation in degrees.
class DirectionFinder : public keld::Record {
public:
    bool Enable = false;
    ActionExcutionReason mReason = ActionExcutionReason::None;
    QV::Combat::DirectionType mDirectionType = QV::Combat::DirectionType::InputDirection;
    std::shared_ptr<UnitFinder> mUnitFinder;
    std::shared_ptr<PositionFinder> mPositionFinderStart;
    std::shared_ptr<PositionFinder> mPositionFinderEnd;
    float mAngelOffset = 0;

    DirectionFinder() = default;
    explicit DirectionFinder(ActionExcutionReason reason) : mReason(reason) {}
    void Describe(keld::Fields& fields) override;
    void OnValueChanged_DirectionType();
};

/// A number: a constant or a built-in formula.
struct NumberValue {
    QV::Combat::NumberValueType NumberValueType = QV::Combat::NumberValueType::ConstantNumber;
    float ConstantNumber = 0;
    QV::Combat::BuiltInFormulaType BuiltInFormulaType = QV::Combat::BuiltInFormulaType::S1;
    std::vector<float> FormulaParameterList;

    void Describe(keld::Fields& fields);
};

/// One step of an action list. Each class names the execution that runs it and its kind in the action registry.
class ActionBase : public ExcutionReason {
public:
    /// Fresh for every made action, loaded ones too: the list finds its place by it.
    int64_t UniqueId;
    /// For authors only: a list runs a switched-off action too.
    bool Enable = true;
    bool mWaitEnd = true;
    std::shared_ptr<UnitFinder> mExcutorUnit;

    ActionBase();
    explicit ActionBase(ActionExcutionReason reason);
    ActionBase(const ActionBase& other);
    ActionBase& operator=(const ActionBase& other);
    void Describe(keld::Fields& fields) override;

    /// The caption of the action's class.
    virtual std::string Label() const;
    /// The kind of the action's class; `Tag` for a class that is not registered.
    QV::Combat::ActionType ActionType() const;
    /// The action's execution, not yet begun, at the top of the tree; null for a class without one.
    static std::shared_ptr<ActionExecutionEntity> CreateExecution(const std::shared_ptr<ActionBase>& action,
                                                                  const ExecData& execData);
};

/// Which execution runs which action class, with its caption and its kind as the order.
using ActionRegistry = keld::ConfigRegistry<ActionBase>;

/// A place in the list that a jump can go to.
class ActionTag : public ActionBase {
public:
    std::string Tag;

    using ActionBase::ActionBase;
    void Describe(keld::Fields& fields) override;
};

/// Goes on after the first tag of its name.
class ActionGotoTag : public ActionTag {
public:
    using ActionTag::ActionTag;
};

/// Waits, for a fixed or a random time.
class ActionDelayTime : public ActionBase {
public:
    bool IsRandomTime = false;
    float DelayTime = 0;
    float DelayTimeMin = 0;
    float DelayTimeMax = 0;

    using ActionBase::ActionBase;
    void Describe(keld::Fields& fields) override;
    std::string Label() const override;
};

/// Waits through its own execution.
class Action_WaitTime : public ActionBase {
public:
    float mWaitTime = 0;

    Action_WaitTime() : ActionBase(ActionExcutionReason::Behavior) {}
    void Describe(keld::Fields& fields) override;
};

/// An action list and, for a buff, when it runs.
class EventData : public ExcutionReason {
public:
    static constexpr const char* kNoActionType = "(添加动作)";

    bool IsEventTrigger = false;
    QV::Combat::EventExecType EventExecType = QV::Combat::EventExecType::Now;
    float ExecInterval = 1;
    QV::Combat::EventTriggerType EventTriggerType = QV::Combat::EventTriggerType::None;
    std::vector<std::shared_ptr<ActionBase>> ActionList;
    std::string ActionTypeName = kNoActionType;

    using ExcutionReason::ExcutionReason;
    void Describe(keld::Fields& fields) override;

    /// For authoring: the captions of the action classes, and adding the one in `ActionTypeName`.
    static std::vector<std::string> ActionTypeSelect();
    void AddAction();
    bool IsShow_ExecInterval() const { return IsEventTrigger && EventExecType == EventExecType::Interval; }
    bool IsShow_EventTriggerType() const { return IsEventTrigger && EventExecType == EventExecType::Event; }
};

}  // namespace QV::Combat
