#pragma once

// The AI records of the entity framework: conditions on the target and distances, and behaviours that run lists.

#include <memory>
#include <vector>

#include "app/util/MathHelper.h"
#include "combat/actions/ActionRecords.h"

namespace keld {
class SkillDataObject;
}

namespace QV::Combat {

class ExecutionEntity;

enum class AIConditionType { None, TargetNull, TargetDist, EnemyDist };
using keld::JudgeType;
enum class PatrolType { None, Auto, MarkPath };
DESCRIBE_ENUM(PatrolType, None, Auto, MarkPath)
enum class AIBehaviorType {
    None = 0,
    Move = 1,
    NormalAttack = 4,
    AutoReleaseSkill = 8,
    ReleaseSkill = 16,
    Custom = 1024
};
DESCRIBE_ENUM(AIBehaviorType, None, Move, NormalAttack, AutoReleaseSkill, ReleaseSkill, Custom)
enum class BehaviorType {
    None = 0,
    Move = 1,
    FroceMove = 2,
    NormalAttack = 4,
    ReleaseSkill = 8,
    Blink = 16,
    Lock = 1024
};
DESCRIBE_ENUM(BehaviorType, None, Move, FroceMove, NormalAttack, ReleaseSkill, Blink, Lock)

/// An optional block of settings, switched on by `Enable`.
struct ToggleClass {
    bool Enable = false;

protected:
    ~ToggleClass() = default;
};

/// A test that an AI makes; its kind is the order of its class in the condition registry.
class AIConditionBase : public keld::Record {
public:
    QV::Combat::AIConditionType AIConditionType() const;
};

/// Whether there is a target, or whether there is none.
class AICondition_TargetNull : public AIConditionBase {
public:
    bool IsNull = true;

    bool IsTrue(const UnitEntity* target) const { return IsNull == (target == nullptr); }
    void Describe(keld::Fields& fields) override;
};

/// Compares a distance with `Dist`; an unknown comparison is false.
class AIConditionDistance : public AIConditionBase {
public:
    float Dist = 4;
    keld::JudgeType JudgeType = keld::JudgeType::LTE;

    bool IsTrue(float distance) const;
    void Describe(keld::Fields& fields) override;
};

class AICondition_TargetDist : public AIConditionDistance {};
class AICondition_EnnemyDist : public AIConditionDistance {};

/// Something a unit does, run by the execution that its class names.
class BehaviorBase : public ExcutionReason {
public:
    QV::Combat::BehaviorType BehaviorType = QV::Combat::BehaviorType::None;
    QV::Combat::BehaviorType ForbidBehaviorType = QV::Combat::BehaviorType::None;

    using ExcutionReason::ExcutionReason;
    void Describe(keld::Fields& fields) override;
    virtual QV::Combat::BehaviorType GetForbidBehaviorType() const { return ForbidBehaviorType; }
    /// A child of the context's behaving unit, not yet begun; none for a class that names no execution.
    static std::shared_ptr<ExecutionEntity> CreateExecution(const std::shared_ptr<BehaviorBase>& behavior,
                                                            const ExecData& execData);
};

/// Runs an action list.
class BehaviorNormal : public BehaviorBase {
public:
    EventData mEventData{ActionExcutionReason::Behavior};

    BehaviorNormal() : BehaviorBase(ActionExcutionReason::Behavior) {}
    void Describe(keld::Fields& fields) override;
};

/// One candidate behaviour of a unit's AI, with the conditions that guard it.
struct AIBehaviorConfig {
    bool CheckAll = true;
    std::vector<std::shared_ptr<AIConditionBase>> AIConditionList;
    int Priority = 10;
    int RandomWeights = 10;
    QV::Combat::AIBehaviorType AIBehaviorType = QV::Combat::AIBehaviorType::None;
    std::shared_ptr<keld::SkillDataObject> SkillData;
    std::shared_ptr<QV::Combat::BehaviorBase> BehaviorBase;

    void Describe(keld::Fields& fields);
};

using ConditionRegistry = keld::ConfigRegistry<AIConditionBase>;
using BehaviorRegistry = keld::ConfigRegistry<BehaviorBase>;

}  // namespace QV::Combat
