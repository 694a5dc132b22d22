#pragma once

#include "battle/execution/UnitSkillExecution.h"
#include "combat/SkillDataObject.h"

namespace keld {

/// What the records of the two skills that name a brick prop share. They have neither wind-up nor recovery.
class BrickSkillConfig : public SkillConfigBase, public SkillTiming {
public:
    BrickSkillConfig() { mBehindShakeTime = mAfterShakeTime = 0; }
    void Describe(Fields& fields) override;

    std::string mBrickPropID;
    /// Shown on the caster.
    Template mEffectObj;
};

/// The record of a skill that puts `mBrickPropCount` more of the prop into the wall.
class SkillConfig_BrickCount : public BrickSkillConfig {
public:
    void Describe(Fields& fields) override;

    int mBrickPropCount = 0;
};

/// The record of a skill that gives the hero the prop without a brick.
class SkillConfig_BrickCreateUnit : public BrickSkillConfig {
public:
    void Describe(Fields& fields) override;

    /// The skills of the unit, when the prop's skill summons one.
    std::vector<std::string> mSkillIDs;
};

/// Puts a prop on some plain bricks of the wall.
class BattleBrickCountExecution : public UnitSkillOf<SkillConfig_BrickCount> {
private:
    void Execute(BattleUnitObjectData& caster, float dt) override;
};

/// Has the hero cast the frost field, the poison field or the dome. While that one is on the field already, it waits.
class BattleBrickCreateUnitExectuion : public UnitSkillOf<SkillConfig_BrickCreateUnit> {
private:
    void Execute(BattleUnitObjectData& caster, float dt) override;
    void OnActiveTimeOver() override;
    void CastProp() const;

    bool mIsCreateBrick = false;
};

}  // namespace keld
