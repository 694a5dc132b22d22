/*
 * Steers the hero's companions, which pick a target, check its distance and start a ready skill.
 * The robot schedules its burst on the scene, so its shots leave after the update has returned.
 * The fire robots shoot within the update, and their poison variant changes only the choice of
 * target and the contents of the bag. The drone uses its owner's base attack instead of the skill
 * list and patrols while it has no target.
 */
#include "battle/ai/CompanionAI.h"

#include "app/core/ConstantProps.h"
#include "app/util/RandomHelper.h"
#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "config/GeneralTables.h"
#include "model/rules/stats/RunValues.h"

namespace keld {
namespace {

constexpr int kBaseBurstShots = 1;
constexpr float kPatrolArrival = 0.1f;

}  // namespace

void BattleRobotAI::BattleUpdate(float /*dt*/) {
    BattleStage* scene = ActiveScene();
    const SkillPtr skill = scene && IsInFight() && !mIsBurstPending ? GetCanUseSkill() : nullptr;
    if (!skill) return;
    mOwner.mCurLockOnTarget = NearestEnemyAlongX();
    if (!mOwner.mCurLockOnTarget || GetDis(*mOwner.mCurLockOnTarget) > skill->mCheckRange) return;

    const SharedAttributes effect = GameFunction::GetSkillEffect(skill->mSkillId);
    const int shots = kBaseBurstShots + TruncToInt(effect->Get(AttributeType::ContinuoueFiringCountBase));
    const float interval = StaticDataInterface::Configs().GetFloatDataById("RobatAttackInterval");
    // The bonus is a share of the interval: 0.2 seconds and a bonus of 0.25 give 0.15, so a burst
    // of three leaves at 0, 0.15 and 0.3.
    const float spacing = interval - interval * effect->Get(AttributeType::NormalAttackIntervalPct);
    // The closure carries its own handle to the owner, because it runs after this update. A shot
    // aims at whatever is locked on by then, and is dropped if nothing is.
    const auto shoot = [this, skill, owner = mOwner.Self()] {
        mIsBurstPending = false;
        if (owner->mCurLockOnTarget) owner->StartAttack(skill, AttackBag());
    };
    // Set before the scheduling, so that a shot run at once could still clear it. Without shots
    // nothing would clear it, so it then stays false.
    mIsBurstPending = shots > 0;
    for (int shot = 0; shot < shots; ++shot) scene->DelayAction(shoot, spacing * static_cast<float>(shot));
}

void BattleFireRobatAi::BattleUpdate(float /*dt*/) {
    const SkillPtr skill = IsInFight() ? GetCanUseSkill() : nullptr;
    if (!skill) return;
    ChooseTarget(skill->mCheckRange);
    // The choice alone does not settle the range: a kept target may have moved off, and the poison
    // variant picks from the whole field.
    if (mOwner.mCurLockOnTarget && GetDis(*mOwner.mCurLockOnTarget) <= skill->mCheckRange)
        mOwner.StartAttack(skill, AimAtTarget());
}

void BattleFireRobatAi::ChooseTarget(float skillRange) {
    if (mOwner.mUnitId == Constant::SphereLight_ID) {
        mOwner.mCurLockOnTarget = RandomEnemy(skillRange);
    } else {
        KeepOrTakeStrongest(skillRange);
    }
}

void BattleFireRobatAi::KeepOrTakeStrongest(float range) {
    if (HasActiveTarget()) return;
    // Negated because `BestEnemy` takes the lowest score: 300 and 500 hit points score -300 and
    // -500, so the second wins.
    mOwner.mCurLockOnTarget =
        BestEnemy(range, [](const BattleUnitObjectData& enemy) { return -static_cast<float>(enemy.GetCurHp()); });
}

Bag BattleDuYeFireRobatAI::AimAtTarget() const {
    Bag bag = AttackBag();
    Param::MoveTargetPos.Put(bag, mOwner.mCurLockOnTarget->mPos.XY());
    return bag;
}

void BattleIceUAVAI::BattleUpdate(float dt) {
    if (!ActiveHero()) return;
    const SkillPtr attack = mOwner.mBaseAttackSkill;
    const auto distanceTo = [this](const BattleUnitObjectData& enemy) {
        return PlanarDistance(mOwner.mPos, enemy.mPos);
    };
    if (!HasActiveTarget()) mOwner.mCurLockOnTarget = attack ? BestEnemy(attack->mCheckRange, distanceTo) : nullptr;

    if (!mOwner.mCurLockOnTarget) {
        Patrol(dt);
    } else if (attack->CanUse()) {
        mOwner.mCurDirection = BattleObjectDirectionType::LEFT;
        mOwner.StartAttack(attack, AttackBag());
    } else if (distanceTo(*mOwner.mCurLockOnTarget) > attack->mCheckRange) {
        mOwner.UpdateMoveToTarget(dt, mOwner.mCurLockOnTarget->mPos);
    }
}

void BattleIceUAVAI::Patrol(float dt) {
    const BattleStage* scene = ActiveScene();
    if (!scene || scene->mIceUAVRandomMoveTrans.empty()) return;
    if (!mCurMoveTargetTran) mCurMoveTargetTran = scene->mIceUAVRandomMoveTrans.front();
    if (!mCurMoveTargetTran) return;
    const Vec3 point = mCurMoveTargetTran->Position();
    mOwner.UpdateMoveToTarget(dt, point);
    // The draw covers the whole list, so the same point can come up again; the next update then
    // finds it reached and draws once more.
    if (PlanarDistance(mOwner.mPos, point) <= kPatrolArrival)
        mCurMoveTargetTran = RandomHelper::RandomItem(scene->mIceUAVRandomMoveTrans);
}

}  // namespace keld
