#pragma once

#include "battle/object/BattleTypes.h"

namespace keld {

/// Decides whom a unit locks on to, when it uses which skill and how it moves. This base does nothing.
class BattleBaseAI {
public:
    explicit BattleBaseAI(BattleUnitObjectData& owner) : mOwner(owner) {}
    virtual ~BattleBaseAI() = default;

    virtual void BattleUpdate(float /*dt*/) {}
    /// The ready skill of the highest priority among those that no event fires, or null.
    SkillPtr GetCanUseSkill() const;

    std::vector<SkillPtr> mAiSkillList;

protected:
    /// Further than anything on the field.
    static constexpr float kAnyRange = 10000;

    /// The fight is on, and there is a hero.
    static bool IsInFight();
    /// The fight is on, and neither the camera nor the level's state is about to move on.
    static bool IsFightSettled();

    /// The attackable enemies within `range` of the owner.
    UnitList Enemies(float range) const;
    /// Among those, the one with the lowest `score`; the first of equals.
    UnitPtr BestEnemy(float range, const std::function<float(const BattleUnitObjectData&)>& score) const;
    UnitPtr NearestEnemyAlongX() const;
    UnitPtr RandomEnemy(float range) const;
    /// The distance from the owner along x.
    float GetDis(const BattleBaseObjectData& other) const;
    bool HasActiveTarget() const;
    /// "MoveDir", "TargetEnemy" and "TargetPos" for the owner's lock-on target, which must exist.
    Bag AttackBag() const;

    BattleUnitObjectData& mOwner;
};

}  // namespace keld
