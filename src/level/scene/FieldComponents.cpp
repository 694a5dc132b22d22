/*
 * Holds four components that do not depend on one another: an endless fade, a trail that changes
 * with speed, a lookup of enemy places, and a prop that flies to the hero. The prop lies still
 * until SetMove is called.
 */
#include "level/scene/FieldComponents.h"

#include "battle/unit/BattleUnitObjectData.h"
#include "engine/core/Time.h"
#include "engine/physics/RigidBody2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "level/controller/LevelController.h"

namespace keld {
namespace {

/// Particles for each unit travelled.
constexpr float kSlowTrailRate = 30;
constexpr float kFastTrailRate = 20;

}  // namespace

REGISTER_CLASS(SpriteRenderBreath);
REGISTER_CLASS(CatTrailCtrl);
REGISTER_CLASS(EnemyPosCtr);
REGISTER_CLASS(PropSkillCtr);

void SpriteRenderBreath::Describe(Fields& fields) {
    FIELD(mSpriteRender);
    FIELD(mDuration);
    FIELD(mMinAlpha);
    FIELD(mMaxAlpha);
}

void SpriteRenderBreath::OnStart() {
    Sequence(*this)
        .Append(Tweens::Fade(*mSpriteRender, mMinAlpha, mDuration))
        .Append(Tweens::Fade(*mSpriteRender, mMaxAlpha, mDuration))
        .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void CatTrailCtrl::Describe(Fields& fields) {
    FIELD(mObj1);
    FIELD(mObj2);
    FIELD(mSpeed);
}

void CatTrailCtrl::OnUpdate() {
    const Vec2 position = GetNode().XY();
    // The exchange stores the new position while handing back the one from the last frame. A node
    // at rest keeps its rates.
    const float step = Distance(position, std::exchange(mLastPos, position));
    if (step == 0) return;
    // At a mSpeed of 10 and a frame of 0.02 s, a step above 0.2 units counts as fast.
    const bool isFast = step > mSpeed * Time::Delta();
    mObj1->SetRateOverDistance(isFast ? 0 : kSlowTrailRate);
    mObj2->SetRateOverDistance(isFast ? kFastTrailRate : 0);
}

void EnemyPosCtr::Describe(Fields& fields) {
    FIELD(mFourTrans);
    FIELD(mThreeTrans);
    FIELD(mTwoTrans);
    FIELD(mOneTran);
}

Vec3 EnemyPosCtr::GetPos(int index, int count) const {
    // Any count other than 2, 3 or 4 uses mOneTran and ignores the index; otherwise an index
    // beyond the layout throws.
    const auto* layout = count == 2 ? &mTwoTrans : count == 3 ? &mThreeTrans : count == 4 ? &mFourTrans : nullptr;
    return (layout ? layout->at(index) : mOneTran)->Position();
}

void PropSkillCtr::Describe(Fields& fields) {
    FIELD(mPropID);
    FIELD(mMass);
    FIELD(mPropMoveSpeed);
}

void PropSkillCtr::OnCreate() {
    if (auto* body = Sibling<RigidBody2D>()) body->SetMass(mMass);
    mOldPosY = GetNode().XY().y;
}

void PropSkillCtr::SetMove() {
    if (std::exchange(mIsMove, true)) return;
    // From here on OnUpdate places the node itself, so physics must no longer push or stop it.
    if (auto* collider = Sibling<Collider2D>()) collider->Remove();
    if (auto* body = Sibling<RigidBody2D>()) body->Remove();
}

void PropSkillCtr::OnUpdate() {
    LevelController* level = ActiveLevelController();
    if (!mIsMove || !level || !level->mBattlePlayerObjectData) return;
    const Vec2 hero = level->mBattlePlayerObjectData->mPos.XY();
    const float step = mPropMoveSpeed * Time::Delta();
    GetNode().SetXY(MoveTowards(GetNode().XY(), hero, step));
    // Measured after the move: with a step of 0.2, a prop 0.3 away moves to 0.1 and is collected
    // in the same frame. A step of 0 collects nothing.
    if (Distance(GetNode().XY(), hero) >= step) return;
    level->AddSkillProp(mPropID, 1);
    GetNode().Destroy();
}

}  // namespace keld
