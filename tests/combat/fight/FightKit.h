#pragma once

// What the fight fixture adds to the framework, the way a game would: actions that shoot, hurt, push, seek and step,
// a behaviour component that the fixture's AI writes, and that AI, which chooses by the units' AI settings.

#include <string>

#include "combat/actions/ActionExecutions.h"
#include "combat/ai/Behaviors.h"
#include "combat/objects/Bullets.h"
#include "combat/support/CombatWorld.h"

namespace QV::Combat::Fight {

/// What happened in a fight, a line an event, with the battle time.
std::string& Trace();
void Note(const std::string& line);
/// Battle time since the fight began.
float& Clock();

/// Fires a bullet at the skill's target; the hit hurts, raises `PostReceiveDamage` and gives the hit buff. The action
/// ends when the bullet has.
class ActionShoot : public ActionBase {
public:
    BulletConfig mBullet;
    int mDamage = 0;
    std::shared_ptr<keld::BuffDataObject> mHitBuff;
    using ActionBase::ActionBase;
};

/// Takes `mDamage` from the unit its executor finder finds; at 0 the unit is dead.
class ActionHurt : public ActionBase {
public:
    int mDamage = 0;
    using ActionBase::ActionBase;
};

/// Moves its unit `mDistance` along x, away from the buff's caster.
class ActionPush : public ActionBase {
public:
    float mDistance = 0;
    using ActionBase::ActionBase;
};

/// Makes the nearest enemy the behaving unit's target.
class ActionSeek : public ActionBase {
public:
    using ActionBase::ActionBase;
};

/// Steps the behaving unit towards its target.
class ActionStep : public ActionBase {
public:
    float mLength = 0;
    using ActionBase::ActionBase;
};

/// A behaviour component that remembers the behaviour it runs.
class FightBehaviorComponent : public BehaviorComponent {};

/// Chooses, at every fixed step, the first behaviour of the unit's AI settings by priority whose conditions hold,
/// and runs it unless it runs already. A skill entry releases the skill when it is cool.
class FightBrain : public Component {
public:
    void Setup(InitValue initData) override;
    void OnDestroy() override;

private:
    void Think();
    bool Holds(const AIBehaviorConfig& config) const;
    void Act(const AIBehaviorConfig& config);

    UnitEntity* mUnit = nullptr;
    const AIBehaviorConfig* mCurrent = nullptr;
    std::shared_ptr<ExecutionEntity> mSkillRun;
};

/// Enters the kit in the registries and the context.
void Install(BattleContext& context);

}  // namespace QV::Combat::Fight
