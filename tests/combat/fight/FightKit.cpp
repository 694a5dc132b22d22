/*
 * Provides a small set of combat actions and a simple brain that let units fight on their own, and
 * writes what happens into a text trace. Install registers the actions and adds the brain to the
 * context's components. On each fixed update the brain picks the first behaviour, by priority,
 * whose conditions hold, and starts a skill or a behaviour execution. The actions these run change
 * hit points, positions, buffs and targets, and note the outcome with the shared clock. An action
 * has to call EndExecute on its way out, or a list that waits for it would stand still.
 */
#include "combat/fight/FightKit.h"

#include <algorithm>

#include "combat/context/GameFunction.h"

namespace QV::Combat::Fight {
namespace {

enum Kind { kShoot = 70, kHurt, kPush, kSeek, kStep };

// The cast is unchecked. It holds because Install pairs an execution class with the very action
// type that the class asks for here.
template <class Action>
const Action& ActionOf(const ActionExecutionEntity& execution) {
    return static_cast<const Action&>(*execution.Incoming()->mIncomingData);
}

// Falls back to "?" for a null unit or one without an asset, so a note can be written in any
// state.
std::string NameOf(const UnitEntity* unit) { return unit && unit->mUnitDataObject ? unit->mUnitDataObject->Id : "?"; }

// Asks for a valid entity that is not being destroyed; it does not look at mIsDead itself.
bool Alive(const std::shared_ptr<UnitEntity>& unit) { return Entity::IsVaild(unit) && !unit->mIsDestorying; }

// The mIsDead test lets a fall be noted once, even when further damage reaches a unit already at
// or below zero.
void Kill(UnitEntity& unit) {
    if ((*unit.mAttributeComponent)[AttributeType::Hp] <= 0 && !unit.mIsDead) {
        unit.mIsDead = true;
        Note(NameOf(&unit) + " falls");
    }
}

class ShootExecution : public ActionExecutionEntity {
protected:
    void Executing() override { Run(); }

private:
    keld::Task Run() {
        // The execution may be destroyed while the bullet is in flight. This weak pointer lets the
        // coroutine notice that without touching its own members.
        const std::weak_ptr<Entity> alive = weak_from_this();
        const auto& action = ActionOf<ActionShoot>(*this);
        const auto target = Incoming()->mExecData.mSkillAttackedUnit;
        if (!Alive(mExecutor) || !Alive(target)) {
            EndExecute();
            co_return false;
        }
        keld::TaskCompletionSource landed;
        auto bullet = Entity::Create<BulletEntity>();
        bullet->InitBullet(action.mBullet, mExecutor->mPosition(), mExecutor, target, target->mPosition(),
                           GroupType::EnemyTeam, 1);
        Note(NameOf(mExecutor.get()) + " shoots at " + NameOf(target.get()));
        // The callback can outlive this execution and its action, so it gets copies and does not
        // capture `this` or the action reference.
        const auto shooter = mExecutor;
        const int damage = action.mDamage;
        const auto buff = action.mHitBuff;
        // Damage comes first, then the event, then the buff, and death last, so a lethal hit still
        // raises PostReceiveDamage and still hands over its buff. The target is checked again
        // because it may have gone during the flight.
        bullet->OnCompleted = [landed, shooter, target, damage, buff](UnitEntity*, keld::Vec3) mutable {
            if (Alive(target)) {
                target->mAttributeComponent->AddHP(-damage);
                TriggerDataReceiveDamage hit;
                hit.mAttackUnit = shooter;
                hit.mAttackedUnit = target;
                hit.mDamage = damage;
                target->TriggerEvent(EventTriggerType::PostReceiveDamage, &hit);
                if (buff) {
                    const auto given = target->AttachBuffAbility(buff);
                    // Set before activation, so that child buffs created there already find the
                    // caster.
                    given->mCasterUnit = shooter;
                    given->ActivateAbility();
                    // The number shown is the unit's stun count, so it grows with a repeated hit
                    // only if the hit buff carries that status.
                    Note(fmt::format("{} burns x{}", NameOf(target.get()), target->StatusCount(StatusType::Stun)));
                }
                Kill(*target);
            } else {
                Note(NameOf(shooter.get()) + "'s shot finds " + NameOf(target.get()) + " gone");
            }
            // Reported for a hit and for a miss alike; without it the coroutine would wait
            // forever.
            landed.TrySetResult(true);
        };
        // The callback is in place before the bullet starts, so even an immediate arrival is
        // reported.
        bullet->Emit();
        co_await landed.GetTask();
        // The order counts: expired() must be asked first, because the other two tests read
        // members of an execution that may no longer exist.
        if (alive.expired() || IsDisposed || IsDestroying()) co_return false;
        EndExecute();
        co_return true;
    }
};

class HurtExecution : public ActionExecutionEntity {
protected:
    void Executing() override {
        if (Alive(mExecutor)) {
            mExecutor->mAttributeComponent->AddHP(-ActionOf<ActionHurt>(*this).mDamage);
            Kill(*mExecutor);
        }
        // Stands outside the check, so the action also ends when its unit is gone.
        EndExecute();
    }
};

class PushExecution : public ActionExecutionEntity {
protected:
    void Executing() override {
        if (Alive(mExecutor)) {
            const auto caster = Incoming()->mExecData.mBuffTriggerUnit;
            // Pushes away from the unit that triggered the buff. With that unit at x = 5, this one
            // at 2 and a distance of 1.5, Move gets -1.5. Without a trigger unit, or with equal x,
            // the push goes towards +x.
            const float away = caster && caster->mPosition().x > mExecutor->mPosition().x ? -1.f : 1.f;
            mExecutor->mMotionComponent->Move({away * ActionOf<ActionPush>(*this).mDistance, 0, 0});
            Note(fmt::format("{} pushed to {:.2f}", NameOf(mExecutor.get()), mExecutor->mPosition().x));
        }
        EndExecute();
    }
};

class SeekExecution : public ActionExecutionEntity {
protected:
    void Executing() override {
        BattleContext* context = BattleContext::Instance();
        if (Alive(mExecutor) && context && mExecutor->mAIComponent) {
            const auto target = context->FindNearEnemy(mExecutor.get(), Range::Max());
            // Assigned even when no enemy is found, so an old target does not linger.
            mExecutor->mAIComponent->mTargetUnit = target;
            if (target) Note(NameOf(mExecutor.get()) + " seeks " + NameOf(target.get()));
        }
        EndExecute();
    }
};

class StepExecution : public ActionExecutionEntity {
protected:
    void Executing() override {
        const auto target = mExecutor && mExecutor->mAIComponent ? mExecutor->mAIComponent->mTargetUnit : nullptr;
        if (Alive(mExecutor) && target && mExecutor->mIsEnableMove()) {
            // Moves along x alone, towards the target: a unit at 4 with its target at 1 and a
            // length of 0.5 gets -0.5. A unit whose movement is forbidden stays where it is, but
            // the action still ends.
            const float toward = target->mPosition().x > mExecutor->mPosition().x ? 1.f : -1.f;
            mExecutor->mMotionComponent->Move({toward * ActionOf<ActionStep>(*this).mLength, 0, 0});
        }
        EndExecute();
    }
};

}  // namespace

// One string for the whole process, returned by reference so that callers can read and clear it.
std::string& Trace() {
    static std::string trace;
    return trace;
}

// Time is read and reset in this code but not advanced; whoever drives the fight sets it through
// the reference.
float& Clock() {
    static float clock = 0;
    return clock;
}

// The time takes six columns with two decimals, which keeps the lines aligned: at 1.5 a line
// starts with two spaces and 1.50.
void Note(const std::string& line) { Trace() += fmt::format("{:6.2f} {}\n", Clock(), line); }

void FightBrain::Setup(InitValue initData) {
    Component::Setup(std::move(initData));
    // Null when the owner is not a unit, in which case Think returns at once.
    mUnit = dynamic_cast<UnitEntity*>(EntityPointer());
    if (BattleContext* context = BattleContext::Instance())
        context->OnFixedUpdate.Add(this, [this](float) { Think(); });
}

void FightBrain::OnDestroy() {
    // The handler captures `this`, so it must be taken off before the component is gone.
    if (BattleContext* context = BattleContext::Instance()) context->OnFixedUpdate.Remove(this);
    mSkillRun.reset();
}

// An unknown or null condition counts as not met. With an empty list CheckAll decides: all_of over
// nothing is true, so the behaviour qualifies, while any_of is false and it does not.
bool FightBrain::Holds(const AIBehaviorConfig& config) const {
    AIComponent& ai = *mUnit->mAIComponent;
    const auto holds = [&](const std::shared_ptr<AIConditionBase>& condition) {
        if (const auto* isNull = dynamic_cast<const AICondition_TargetNull*>(condition.get())) {
            return isNull->IsTrue(ai.mTargetUnit.get());
        }
        if (const auto* target = dynamic_cast<const AICondition_TargetDist*>(condition.get())) {
            return target->IsTrue(ai.mTargetDistance());
        }
        if (const auto* enemy = dynamic_cast<const AICondition_EnnemyDist*>(condition.get())) {
            return enemy->IsTrue(ai.mEnemyDistance());
        }
        return false;
    };
    return config.CheckAll ? std::ranges::all_of(config.AIConditionList, holds)
                           : std::ranges::any_of(config.AIConditionList, holds);
}

void FightBrain::Think() {
    if (!mUnit || mUnit->mIsDestorying || !mUnit->mAIComponent || !mUnit->mAIComponent->mAIData) return;
    AIComponent& ai = *mUnit->mAIComponent;
    // Done before the conditions are tested, so that they see a lost target as null and do not
    // measure the distance to it.
    if (ai.mTargetUnit && !Alive(ai.mTargetUnit)) ai.mTargetUnit.reset();
    // Pointers are sorted and not the configurations, which leaves the shared data in order and
    // keeps the addresses that Act compares.
    std::vector<const AIBehaviorConfig*> configs;
    for (const AIBehaviorConfig& config : ai.mAIData->AIBehaviorConfigList) configs.push_back(&config);
    // Highest priority first, and equal ones keep their place in the list: priorities 1, 5, 5 are
    // tried as second, third, first.
    std::ranges::stable_sort(configs, std::greater<>(), &AIBehaviorConfig::Priority);
    for (const AIBehaviorConfig* config : configs) {
        if (!Holds(*config)) continue;
        Act(*config);
        // The first match ends the search even if Act can do nothing yet, so a skill on cooldown
        // holds back behaviours of lower priority.
        return;
    }
}

void FightBrain::Act(const AIBehaviorConfig& config) {
    BehaviorComponent& behavior = *mUnit->mBehaviorComponent;
    // A configuration is known by its address. The switch is noted and the old behaviour stopped
    // when the choice changes, not on each update that repeats it.
    if (mCurrent != &config) {
        Note(fmt::format("{} chooses {}", NameOf(mUnit), keld::EnumName(config.AIBehaviorType)));
        behavior.StopBehavior();
        mCurrent = &config;
    }
    if (config.AIBehaviorType == AIBehaviorType::ReleaseSkill) {
        const auto skill = config.SkillData ? mUnit->GetSkillAbility(config.SkillData->Id) : nullptr;
        // Waits while the cooldown is above zero or the last release still runs. A cooldown that
        // has run below zero counts as ready.
        if (!skill || skill->mCooldownTime > 0 || Entity::IsVaild(mSkillRun)) return;
        const auto run = skill->CreateExecution();
        if (!run) return;
        // Given before BeginExecute, so the actions of the skill find their target from the first
        // step.
        run->mInputTarget = mUnit->mAIComponent->mTargetUnit;
        mSkillRun = run;
        run->BeginExecute();
        return;
    }
    // A behaviour still in progress is left to finish. Once it has ended, the same choice starts
    // it anew on a later update.
    if (behavior.mIsCurBehaviorValid() || !config.BehaviorBase) return;
    ExecData data;
    data.mBehaviorExcutorUnit = mUnit->SelfAs<UnitEntity>();
    data.mBehaviorInputUnit = mUnit->mAIComponent->mTargetUnit;
    behavior.mCurBehaviorExection = BehaviorBase::CreateExecution(config.BehaviorBase, data);
    if (behavior.mCurBehaviorExection) behavior.mCurBehaviorExection->BeginExecute();
}

// Replaces the context's list of extra components with the brain alone, and empties the trace and
// the clock so that one fight does not carry over into the next.
void Install(BattleContext& context) {
    ActionRegistry& actions = ActionRegistry::Instance();
    actions.Register<ActionShoot, ShootExecution>("shoot", kShoot);
    actions.Register<ActionHurt, HurtExecution>("hurt", kHurt);
    actions.Register<ActionPush, PushExecution>("push", kPush);
    actions.Register<ActionSeek, SeekExecution>("seek", kSeek);
    actions.Register<ActionStep, StepExecution>("step", kStep);
    context.mBehaviorComponentType = ComponentType::Of<FightBehaviorComponent>();
    context.mExpandComponentList = {ComponentType::Of<FightBrain>()};
    Trace().clear();
    Clock() = 0;
}

}  // namespace QV::Combat::Fight
