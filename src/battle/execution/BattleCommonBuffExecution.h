#pragma once

#include "battle/execution/UnitSkillExecution.h"
#include "combat/SkillDataObject.h"

namespace keld {

/// The record of a skill that buffs, heals, shields, pushes or scores.
class SkillConfig_CommonBuff : public SkillConfigBase,
                               public SkillTiming,
                               public SkillAnimation,
                               public SkillSelfEffect,
                               public SkillTalk {
public:
    void Describe(Fields& fields) override;

    /// The effects apply once the active phase has lasted longer than this.
    float mAttributeBuffDataTime = 0;
    std::vector<AttributeBuffData> mAttributeBuffDataList;
};

/// Applies the record's effects, once.
class BattleCommonBuffExecution : public UnitSkillOf<SkillConfig_CommonBuff> {
private:
    void Execute(BattleUnitObjectData& caster, float dt) override;
    void DealAttributeBuffEffect(BattleUnitObjectData& caster, const AttributeBuffData& record) const;

    bool mIsAlreadyAttributeBuffData = false;
};

}  // namespace keld
