/*
 * Runs the summons attached to the hero. Two of them retaliate: a hurt flag on the owner starts a
 * round, `ProvokedProp` turns it into the summon's row, charges are read and spent through the
 * controller, and `CalmDown` ends the round. The needle summon stays provoked over many updates
 * and pays when its spraying time is up, whereas the guard car pays per attack and calms down at
 * once. The third summon ignores hurts and just refreshes its lock.
 */
#include "battle/ai/SummonAI.h"

#include "app/core/ConstantProps.h"
#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "battle/view/BattleUnitConfig.h"
#include "config/LevelTables.h"
#include "model/rules/stats/RunValues.h"

namespace keld {
namespace {

/// How far ahead of the hero the guard car aims when it sees nobody.
constexpr float kBlindAimDistance = 5;

void ShowNeedles(bool shown) {
    if (BattleUnitConfig* config = ActiveController()->Hero().Config()) config->PlayFanTanDuZhenAnim(shown);
}

float SprayDuration(const std::string& skillId) {
    return ActiveController()->GetSkillBaseAttr(skillId).Get(SkillAttrType::Duration) +
           GameFunction::GetSkillEffectValue(skillId, AttributeType::ConditionAttackTimeBase);
}

}  // namespace

const Static_BrickProp_t* BattleRetaliationAI::ProvokedProp() const {
    if (!mOwner.mIsTriggerBeHurt || !IsInFight()) return nullptr;
    return StaticDataInterface::BrickProp().GetBrickPropData(mOwner.mUnitId);
}

// Rows that name the same `VariantID` share one count, so reading, spending and leaving the field
// must all go through this id.
const std::string& BattleRetaliationAI::ChargeId(const Static_BrickProp_t& prop) {
    return prop.VariantID.empty() ? prop.Id : prop.VariantID;
}

int BattleRetaliationAI::Charges(const Static_BrickProp_t& prop) {
    return ActiveController()->mDropOtherUnitPropIDDic.Get(ChargeId(prop));
}

bool BattleRetaliationAI::IsWorthACharge() { return ActiveController()->GetCanAttackBattleEnemyNum() > 1; }

bool BattleRetaliationAI::LockOnAnyEnemy() {
    mOwner.mCurLockOnTarget = RandomEnemy(kAnyRange);
    return mOwner.mCurLockOnTarget != nullptr;
}

// The timer has to return to exactly 0, since `Spray` recognises the start of a phase by that
// value.
void BattleRetaliationAI::CalmDown() {
    mOwner.mIsTriggerBeHurt = false;
    mOwner.mContinueAttackTimer = 0;
}

void BattleContinueAttackAI::BattleUpdate(float dt) {
    const Static_BrickProp_t* prop = ProvokedProp();
    if (!prop) return;
    // Tested before the charges, so with fewer than two enemies the summon stays on the field even
    // when it has none left. A phase cut short here costs nothing.
    if (!IsWorthACharge()) {
        EndPhase();
    } else if (Charges(*prop) <= 0) {
        Leave(*prop);
    } else if (mOwner.mContinueAttackTimer < SprayDuration(prop->Parameter)) {
        Spray(dt);
    } else {
        // Paid only after the full duration: a base of 3 seconds and a bonus of 1.5 mean 4.5
        // seconds of needles for one charge. The next phase needs a new hurt.
        ActiveController()->AddOtherUnitSkillProp(ChargeId(*prop), -1);
        EndPhase();
    }
}

void BattleContinueAttackAI::Spray(float dt) {
    if (mOwner.mContinueAttackTimer == 0) ShowNeedles(true);
    mOwner.mContinueAttackTimer += dt;
    const SkillPtr skill = GetCanUseSkill();
    if (skill && LockOnAnyEnemy()) mOwner.StartAttack(skill, false, AttackBag());
}

void BattleContinueAttackAI::EndPhase() {
    CalmDown();
    ShowNeedles(false);
}

void BattleContinueAttackAI::Leave(const Static_BrickProp_t& prop) {
    // The hurt flag stays set on this path, so a later update could come back here; an inactive
    // unit must not be taken off the field twice.
    if (!mOwner.mIsActive) return;
    mOwner.End();
    BattleController& controller = *ActiveController();
    controller.SaveSpecailBrickDic(Constant::FanTanDuZen_1, -1);
    controller.RemoveSummonOnField(ChargeId(prop));
}

void BattleAttackCosumeOtherAI::BattleUpdate(float /*dt*/) {
    const Static_BrickProp_t* prop = ProvokedProp();
    const SkillPtr skill = prop ? GetCanUseSkill() : nullptr;
    if (!skill) return;
    if (!IsWorthACharge()) return CalmDown();
    // Unlike the line above, this keeps the hurt flag, so the car tries again on the next update
    // until it has a charge and an enemy.
    if (Charges(*prop) < 1 || !LockOnAnyEnemy()) return;

    const BattleUnitObjectData& hero = ActiveController()->Hero();
    if (BattleUnitConfig* config = hero.Config()) config->PlayFangYUCarAnim();
    const Vec3 aim = GetMinXDisEnemyPos();
    // The bag names no target unit: the lock is a random enemy, while the aim is the one nearest
    // to the hero. `TargetPos` mixes two points: an owner at x 2 and an aim at (8, 3) give (2, 3).
    mOwner.StartAttack(skill, false,
                       {Param::MoveTargetPos(aim), Param::MoveDir(Heading(hero.BodyPos(), aim)),
                        Param::TargetPos(Vec2(mOwner.mPos.x, aim.y))});
    ActiveController()->AddOtherUnitSkillProp(ChargeId(*prop), -1);
    CalmDown();
}

Vec3 BattleAttackCosumeOtherAI::GetMinXDisEnemyPos() {
    const Vec3 hero = ActiveController()->Hero().BodyPos();
    const UnitList enemies = ActiveController()->GetCanAttackBattleEnemyListInRangeWithoutTarget(
        hero, kAnyRange, {}, BattleObjectCampType::ENEMY);
    // `std::ranges::min` requires at least one element, so the empty field is answered first.
    if (enemies.empty()) return hero + Vec3(kBlindAimDistance, 0, 0);
    return std::ranges::min(enemies, {}, [&](const UnitPtr& enemy) { return std::abs(hero.x - enemy->mPos.x); })
        ->BodyPos();
}

void BattleLockTargetSkillAI::BattleUpdate(float /*dt*/) {
    if (IsInFight()) mOwner.mCurLockOnTarget = NearestEnemyAlongX();
}

}  // namespace keld
