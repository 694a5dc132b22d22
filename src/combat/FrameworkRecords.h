#pragma once

// The plain records that the buff, unit and skill assets of the entity framework are made of.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Fields.h"

namespace keld {

/// Flags that hold a unit back or protect it.
enum class StatusType {
    None = 0,
    MoveForbid = 2,
    SkillForbid = 4,
    AttackForbid = 8,
    TurnAroundForbid = 16,
    ImmuneDamage = 32,
    BlinkForbid = 64,
    FroceBody = 128,
    LockAnimation = 256,
    Stun = 512,
};
DESCRIBE_ENUM(StatusType, None, MoveForbid, SkillForbid, AttackForbid, TurnAroundForbid, ImmuneDamage, BlinkForbid,
              FroceBody, LockAnimation, Stun)

enum class ViewPointType { Root, HardTop, Body, Foot, BulletLaunch, WeaponBind };
DESCRIBE_ENUM(ViewPointType, Root, HardTop, Body, Foot, BulletLaunch, WeaponBind)

enum class EffectDirectionType { None, Froward, Backward };
DESCRIBE_ENUM(EffectDirectionType, None, Froward, Backward)

enum class ActionExcutionReason { None, Behavior, SkillRelease, Buff };
DESCRIBE_ENUM(ActionExcutionReason, None, Behavior, SkillRelease, Buff)

enum class EventExecType { Now, Interval, Event, HpP, DelayTime };
DESCRIBE_ENUM(EventExecType, Now, Interval, Event, HpP, DelayTime)

/// An optional visual effect.
struct EffectConfig {
    bool Enable = false;
    Template EffectRes;
    bool IsAttachUnit = false;
    keld::ViewPointType ViewPointType = keld::ViewPointType::Root;
    float Scale = 1;
    bool IsAutoDestory = true;
    float AutoDestoryTime = 2;
    EffectDirectionType EffectDirection = EffectDirectionType::None;

    void Describe(Fields& fields);
};

/// A number for a buff's formulas; `Grow` is added for every level above the first.
struct SkillParameter {
    std::string Note = "备注";
    float Value = 0;
    float Grow = 0;

    void Describe(Fields& fields);
};

/// A change that a buff makes to one of the framework's own attributes.
struct AttributeModify {
    enum class Operator { Increase = 1, Reduce, Multiply, Divide, Equal, Modulo };

    int NumericType = 0;
    Operator OperatorType = Operator::Increase;
    int Value = 0;

    void Describe(Fields& fields);
};

/// The starting value of one of the framework's own attributes.
struct AttributeValue {
    int AttributeType = 0;
    int Value = 0;

    void Describe(Fields& fields);
};

/// One step of an action list.
class ActionBase : public Record {};
/// A test that an AI makes before it chooses a skill.
class AIConditionBase : public Record {};

/// An ability that a buff brings along.
class BuffExpandAbilityConfigBase : public Record {
public:
    /// The least time between two events that it handles.
    float mTriggerIntervalTime = 0;

    void Describe(Fields& fields) override;
};

/// An action list and, for a buff, when it runs.
struct EventData {
    ActionExcutionReason mReason = ActionExcutionReason::None;
    bool IsEventTrigger = false;
    keld::EventExecType EventExecType = keld::EventExecType::Now;
    float ExecInterval = 1;
    int EventTriggerType = 0;
    std::vector<std::shared_ptr<ActionBase>> ActionList;

    void Describe(Fields& fields);
};

/// The AI settings of a unit asset.
struct UnitAIDataConfig {
    bool Enable = false;
    StatusType FrobidType = StatusType::None;

    void Describe(Fields& fields);
};

}  // namespace keld
