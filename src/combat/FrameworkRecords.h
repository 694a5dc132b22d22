#pragma once

// The plain records that the buff, unit and skill assets of the entity framework are made of.

#include <memory>
#include <string>
#include <vector>

#include "combat/ai/AIRecords.h"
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

using QV::Combat::ActionBase;
using QV::Combat::ActionExcutionReason;
using QV::Combat::EventData;
using QV::Combat::EventExecType;

/// Where an effect is drawn among the layers of a unit; nothing reads it yet.
enum class LayerOrder { Terrain = 0, Foot = 0, UnitBody = 1, Head = 2, Top = 100 };
DESCRIBE_ENUM(LayerOrder, Terrain, Foot, UnitBody, Head, Top)

/// An optional visual effect.
struct EffectConfig : QV::Combat::ToggleClass {
    Template EffectRes;
    bool IsAttachUnit = false;
    keld::ViewPointType ViewPointType = keld::ViewPointType::Root;
    keld::LayerOrder LayerOrder = keld::LayerOrder::Terrain;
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

using QV::Combat::AIConditionBase;

/// An ability that a buff brings along.
class BuffExpandAbilityConfigBase : public Record {
public:
    /// The least time between two events that it handles.
    float mTriggerIntervalTime = 0;

    void Describe(Fields& fields) override;
};

/// The AI settings of a unit asset.
struct UnitAIDataConfig {
    bool Enable = false;
    StatusType FrobidType = StatusType::None;
    QV::Combat::PatrolType PatrolType = QV::Combat::PatrolType::Auto;
    bool IsActiveAttack = true;
    float WarningRange = -1;
    float OutOfRange = -1;
    bool CustomAIBehavior = false;
    std::vector<QV::Combat::AIBehaviorConfig> AIBehaviorConfigList;

    void Describe(Fields& fields);
};

}  // namespace keld
