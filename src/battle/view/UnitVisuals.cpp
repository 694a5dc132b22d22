// What only the view of a unit does.

#include "app/util/RandomHelper.h"
#include "battle/level/ActiveLevel.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "battle/view/BattleBaseObjectUnit.h"
#include "battle/view/BattleUnitConfig.h"
#include "engine/animation/Rig.h"

namespace keld {
namespace {

constexpr float kDeathEffectScale = 0.6f;
constexpr float kDeathTime = 0.7f;
constexpr float kBossDeathTime = 3;

constexpr float kHitFlyTime = 1;
constexpr float kHitFlySpeed = 15;
constexpr float kHitFlySpin = 1500;

// The side is tested first, so even an enemy boss gets no delay. The boss time applies only to
// bosses that are not enemies.
float DeathTime(const BattleUnitObjectData& unit) {
    if (unit.mCampType == BattleObjectCampType::ENEMY) return 0;
    return unit.mIsBoss ? kBossDeathTime : kDeathTime;
}

}  // namespace

void BattleBaseObjectUnit::InitUnitData() {
    mBattleUnitConfig = mObj->Get<BattleUnitConfig>();
    if (mBattleUnitConfig) mBattleUnitConfig->SetBattleUnitObjectData(mUnit->Self());
    // Tints only the sprites under the rig's node, or the whole object when it has no rig.
    mTint.Init(mAnimator ? mAnimator->GetNode() : *mObj);
    // With Shape at zero, the template's own scale stands until an update applies UnitScale.
    if (mUnit->Stat(AttributeType::Shape) != 0) mObj->SetLocalScale(UnitScale());
}

Vec2 BattleBaseObjectUnit::UnitScale() const {
    const float extra = mUnit->IsHero() ? mUnit->Stat(AttributeType::HeroExtrScale) : 0;
    // The hero's extra is added before the share is applied: a Shape of 1 with 0.2 extra at half
    // share gives 0.6.
    return Vec2::All((mUnit->Stat(AttributeType::Shape) + extra) * mViewScale);
}

void BattleBaseObjectUnit::SetViewScale(float share) {
    mViewScale = share;
    // An inactive unit is left alone here; the stored share takes effect with its next active
    // update.
    if (mUnit && mObj && mBaseObjectData->mIsActive) ApplyFacing(UnitScale());
}

Vec2 BattleBaseObjectUnit::UpdateUnit(float dt) {
    if (BattleUnitConfig* config = mBattleUnitConfig) mHpBar.Update(*config, *mUnit, dt);
    mTint.Update(dt);
    // The state is tested before the dead flags, so a death is started once and then only
    // advanced. A dead unit flagged mIsHitFly is thrown off instead of playing the normal death.
    if (mUnit->mCurBattleUnitState == BattleUnitState::HIT_FLY) {
        UpdateHitFlyAnim(dt);
    } else if (mUnit->mCurBattleUnitState == BattleUnitState::DEAD) {
        UpdateDeadAnim(dt);
    } else if (mUnit->mIsDead && mUnit->mIsHitFly) {
        StartHitFlyAnim();
    } else if (mUnit->mIsDead) {
        StartDeadAnim();
    }
    // The exchange stands first so that the flag is cleared for either side. Only an enemy is then
    // given zero size, for this one frame.
    const bool isEntering = std::exchange(mIsComing, false) && mUnit->mCampType == BattleObjectCampType::ENEMY;
    return isEntering ? Vec2() : UnitScale();
}

void BattleBaseObjectUnit::SetStatusLooks(const StatusLooks& looks) {
    // Unchanged looks stop here, so the nodes are switched only on a change. The remaining
    // statuses show through the tint alone.
    if (looks == mTint.Looks()) return;
    mTint.SetLooks(looks);
    if (!mBattleUnitConfig) return;
    mBattleUnitConfig->PlayIceAnim(looks.frozen);
    mBattleUnitConfig->PlayFireAnim(looks.burning);
    mBattleUnitConfig->PlayPositionAnim(looks.poisoned);
}

void BattleBaseObjectUnit::StartComing() {
    mIsComing = true;
    Display();
}

void BattleBaseObjectUnit::StartDeadAnim() {
    SetMoveStatus(false);
    mDeadStateTimer = 0;
    mUnit->mCurBattleUnitState = BattleUnitState::DEAD;
}

void BattleBaseObjectUnit::UpdateDeadAnim(float dt) {
    BattleStage* scene = ActiveScene();
    // The scene is tested first, so without one the flag stays clear and the effect can still be
    // created on a later call.
    if (scene && !std::exchange(mIsAlreadyCreateDeadAnim, true))
        scene->CreateEffectUnit("EffectDead", mUnit->mPos, 0, kDeathEffectScale);
    mDeadStateTimer += dt;
    // For an enemy the time is zero, so the unit ends on the first call.
    if (mDeadStateTimer >= DeathTime(*mUnit)) mUnit->End();
}

void BattleBaseObjectUnit::StartHitFlyAnim() {
    SetMoveStatus(false);
    mUnit->mCurBattleUnitState = BattleUnitState::HIT_FLY;
    // Facing left leaves the node unmirrored during the flight.
    mUnit->mCurDirection = BattleObjectDirectionType::LEFT;
    mHitFlyDir = RandomHelper::RandomRange(45.0f, 135.0f);
    mHitFlyTimer = 0;
}

void BattleBaseObjectUnit::UpdateHitFlyAnim(float dt) {
    mHitFlyTimer += dt;
    if (mHitFlyTimer >= kHitFlyTime) mUnit->End();
    // At 1500 degrees a second, a step of 0.02 turns it by 30 degrees. The remainder keeps the
    // angle below 360.
    mHitFlyAngle = std::fmod(mHitFlyAngle + kHitFlySpin * dt, 360.0f);
    if (mAnimator) mAnimator->GetNode().SetLocalRotation(mHitFlyAngle);
    // Moves the data, not the node, which follows at the next UpdatePos. Over the full second the
    // unit covers about 15 units of distance.
    mUnit->ChangePosWithOutZ(Vec2::FromAngle(mHitFlyDir) * kHitFlySpeed * dt);
}

}  // namespace keld
