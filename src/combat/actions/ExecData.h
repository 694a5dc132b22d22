#pragma once

#include <memory>

#include "combat/actions/ActionRecords.h"

namespace keld {
class SkillDataObject;
}

namespace QV::Combat {

class SkillAbilityEntity;
class BuffAbilityEntity;

/// The context of a running action list: the units and the point that its starter knows. Each starter fills only
/// the entries of its reason.
class ExecData {
public:
    std::shared_ptr<UnitEntity> mBehaviorExcutorUnit;
    std::shared_ptr<UnitEntity> mBehaviorInputUnit;
    std::shared_ptr<UnitEntity> mSkillReleaseUnit;
    std::shared_ptr<UnitEntity> mSkillAttackedUnit;
    std::shared_ptr<UnitEntity> mBuffBindUnit;
    std::shared_ptr<UnitEntity> mBuffTriggerUnit;
    std::shared_ptr<SkillAbilityEntity> mSkillAbilityEntity;
    std::shared_ptr<BuffAbilityEntity> mBuffAbilityEntity;
    keld::Vec3 mInputPoint;

    const std::shared_ptr<UnitEntity>& operator[](SkillReleaseSelectUnitType type) const;
    const std::shared_ptr<UnitEntity>& operator[](BehaviorSelectUnitType type) const;
    const std::shared_ptr<UnitEntity>& operator[](BuffSelectUnitType type) const;

    /// The unit that the finder picks for this context; none for an absent finder or reason `None`.
    std::shared_ptr<UnitEntity> GetUnit(const UnitFinder* finder) const;
    /// A constant, or the one formula of this build: the buff's first parameter at its level times `MaxHP`.
    float GetNumber(const NumberValue& number, const UnitEntity* attackUnit, const UnitEntity* attckedUnit) const;
    /// The finder's point, moved by its offset when that is switched on.
    keld::Vec3 GetPosition(const UnitEntity* excutor, const PositionFinder* finder) const;
    /// A rotation in degrees; 0 for an absent finder.
    float GetDirection(const UnitEntity* excutor, const DirectionFinder* finder) const;
};

/// The init data of every action, event and behaviour execution: the record it runs, and its context.
struct ExecutionIncomingData {
    std::shared_ptr<keld::Record> mIncomingData;
    ExecData mExecData;
};

/// What accompanies an event on a unit.
class TriggerDataBase {
public:
    virtual ~TriggerDataBase() = default;
    ActionExcutionReason mReason = ActionExcutionReason::None;
    ExecData mExecData;
};

class TriggerDataReceiveDamage : public TriggerDataBase {
public:
    std::shared_ptr<UnitEntity> mAttackUnit;
    std::shared_ptr<UnitEntity> mAttackedUnit;
    int mDamage = 0;
    bool mIsCrit = false;
};

/// What accompanies the release of a skill.
class TriggerDataReleaseSkill : public TriggerDataBase {
public:
    std::shared_ptr<keld::SkillDataObject> mSkillData;
};

}  // namespace QV::Combat
