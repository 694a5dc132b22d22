#pragma once

// The summons that stay on the hero.

#include "battle/ai/BattleBaseAI.h"

namespace keld {

struct Static_BrickProp_t;

/// Base of the summons that strike back when the hero is hurt, paying with props that the player has collected.
class BattleRetaliationAI : public BattleBaseAI {
public:
    using BattleBaseAI::BattleBaseAI;

protected:
    /// The summon's row while it has a hurt to answer and the fight is on; otherwise null.
    const Static_BrickProp_t* ProvokedProp() const;
    /// The id under which its charges are counted.
    static const std::string& ChargeId(const Static_BrickProp_t& prop);
    static int Charges(const Static_BrickProp_t& prop);
    /// A lone enemy is not worth a charge.
    static bool IsWorthACharge();
    /// Locks on to a random enemy; false when there is none.
    bool LockOnAnyEnemy();
    void CalmDown();
};

/// Sprays needles at random enemies for a while, at one charge a time, and leaves when it has none.
class BattleContinueAttackAI : public BattleRetaliationAI {
public:
    using BattleRetaliationAI::BattleRetaliationAI;

    void BattleUpdate(float dt) override;

private:
    void Spray(float dt);
    void EndPhase();
    void Leave(const Static_BrickProp_t& prop);
};

/// Sends the guard car at the enemy nearest to the hero, at one charge a time.
class BattleAttackCosumeOtherAI : public BattleRetaliationAI {
public:
    using BattleRetaliationAI::BattleRetaliationAI;

    void BattleUpdate(float dt) override;

private:
    static Vec3 GetMinXDisEnemyPos();
};

/// Only keeps the nearest enemy locked; events fire its skills.
class BattleLockTargetSkillAI : public BattleBaseAI {
public:
    using BattleBaseAI::BattleBaseAI;

    void BattleUpdate(float dt) override;
};

}  // namespace keld
