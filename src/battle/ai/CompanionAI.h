#pragma once

// The robots and drones that fight beside the hero.

#include "battle/ai/BattleBaseAI.h"
#include "engine/scene/Node.h"

namespace keld {

/// Fires bursts at the enemy that is nearest along x.
class BattleRobotAI : public BattleBaseAI {
public:
    using BattleBaseAI::BattleBaseAI;

    void BattleUpdate(float dt) override;

private:
    /// The first shot of a burst has been scheduled, but has not yet started the cooldown.
    bool mIsBurstPending = false;
};

/// Keeps firing at the enemy with the most hit points. The ball lightning strikes at random instead.
class BattleFireRobatAi : public BattleBaseAI {
public:
    using BattleBaseAI::BattleBaseAI;

    void BattleUpdate(float dt) override;

protected:
    virtual void ChooseTarget(float skillRange);
    virtual Bag AimAtTarget() const { return AttackBag(); }
    /// Locks on to the strongest enemy in range unless the present target is still there.
    void KeepOrTakeStrongest(float range);
};

/// Lobs poison at the strongest enemy of the whole field, once that one is in range.
class BattleDuYeFireRobatAI : public BattleFireRobatAi {
public:
    using BattleFireRobatAi::BattleFireRobatAi;

protected:
    void ChooseTarget(float /*skillRange*/) override { KeepOrTakeStrongest(kAnyRange); }
    Bag AimAtTarget() const override;
};

/// Patrols the scene's points until an enemy comes near, then follows and attacks it.
class BattleIceUAVAI : public BattleBaseAI {
public:
    using BattleBaseAI::BattleBaseAI;

    void BattleUpdate(float dt) override;

private:
    void Patrol(float dt);

    Ref<Node> mCurMoveTargetTran;
};

}  // namespace keld
