#pragma once

#include "battle/bullet/SkillConfig_Common.h"
#include "battle/execution/UnitSkillExecution.h"
#include "battle/unit/BattleHurtData.h"

namespace keld {

class BattleBulletObjectData;
struct BulletRolls;

/// Runs a skill that fires one volley of bullets, in its first active update.
class BattleSkillExecution : public UnitSkillOf<SkillConfig_Common> {
public:
    void Init() override;
    void BattleUpdate(float dt) override;

    float GetDamageRate(const BattleUnitObjectData& caster) const;
    /// The bullets that the skill's upgrades add.
    float GetBulletCreateNumAddition() const;

private:
    void Execute(BattleUnitObjectData& caster, float dt) override;
    void FireVolley(BattleUnitObjectData& caster);
    /// `assigned` is the bullet's own enemy, in a volley that has one bullet for each.
    void FireBullet(BattleUnitObjectData& caster, const BulletConfigPtr& record, int index, const UnitPtr& assigned);
    /// A bullet's damage, rolled anew, with the parameters that it carries to roll its hits.
    HurtPtr RollTemplate(BattleUnitObjectData& caster);
    /// The parameters that the bullets of this skill, caster and rate carry: those of the bullets still in the air if
    /// any, or new ones.
    std::shared_ptr<const Bag> CarriedParams(BulletRolls& rolls, BattleUnitObjectData& caster, float rate) const;
    UnitPtr ChooseTarget(const BattleUnitObjectData& caster, const CommonBulletConfig& record,
                         const UnitPtr& assigned) const;
    void Place(BattleBulletObjectData& bullet, const BattleUnitObjectData& caster, int index) const;

    BattleAdditionalEffectComponent mBattleAdditionalEffectComponent;
};

}  // namespace keld
