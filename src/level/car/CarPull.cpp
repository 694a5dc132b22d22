// From a hooked brick to letting go.

#include "config/StaticDataInterface.h"
#include "engine/animation/Rig.h"
#include "engine/core/Time.h"
#include "guide/GuideManager.h"
#include "level/car/CarCtr.h"
#include "level/car/Chain.h"
#include "level/controller/LevelController.h"
#include "level/scene/LevelScene.h"
#include "level/wall/BrickCtr.h"

namespace keld {
namespace {

constexpr const char* kPullClip = "1";
/// From finding the brick stuck to the hook slipping off, and from there to the end of the pull.
constexpr float kStrainTime = 0.2f, kLetGoTime = 0.5f;
constexpr float kSlowestBackUp = 0.001f;
constexpr float kRollBackTime = 0.35f;

}  // namespace

BrickCtr* CarCtr::HookedBrick() const { return mPull.isHeld ? mPull.brick.Get() : nullptr; }

void CarCtr::OnFixedUpdate() {
    const LevelController* level = ActiveLevelController();
    if (!mChain || !level) return;
    if (level->mBattleState != BattleState::NONE || !mPull.brick) return ForceLimit();
    if (!mChain->HasLanded()) return;

    if (level->mIsAddForce && mPull.isHeld) StepPull();
    if (!mChain) return;
    const bool isPastDropLine = mPull.brick->GetNode().XY().x < ActiveLevelScene()->mCheckDropPointTran->XY().x;
    if (mPull.isHeld && isPastDropLine) return ForceLimit();
    UpdateLimit();
}

void CarCtr::StepPull() {
    if (!std::exchange(mPull.isAnimated, true)) PlayCarAnim(kPullClip, true);
    if (BackUp()) return;
    BrickCtr& brick = *mPull.brick;
    RampForce();
    const bool freesNail = mPull.isAtMaxForce && brick.mIsNail;
    if (freesNail) {
        brick.ChangeRigidBodyType(BodyType::Dynamic);
        brick.ClearFixedJoint();
    }
    ApplyForce(brick);
    if (freesNail) ForceLimit();
}

bool CarCtr::BackUp() {
    const float x = GetNode().XY().x;
    if (mPull.hasBackedUp || x <= mPull.carX) {
        mPull.hasBackedUp = true;
        return false;
    }
    const float next = mPull.backUpSpeed < kSlowestBackUp
                           ? mPull.carX
                           : MoveTowards(x, mPull.carX, Time::kFixedDelta * mPull.backUpSpeed);
    mPull.hasBackedUp = next == mPull.carX;
    MoveCarTo(next);
    return true;
}

void CarCtr::RampForce() {
    mPull.force += Time::kFixedDelta * mPull.forcePerSecond;
    if (mPull.force < mPull.maxForce) return;
    mPull.isAtMaxForce = true;
    mPull.force = mPull.maxForce + mAddForceTemp + mAddForceGM;
}

void CarCtr::ApplyForce(BrickCtr& brick) {
    auto* body = brick.Sibling<RigidBody2D>();
    if (!body) return;
    const Vec2 position = brick.GetNode().XY();
    if (mPull.canMove) {
        // Always straight left at full strength, with a share up or down towards the car.
        body->AddForce(Vec2(-1, (GetNode().XY() - position).Normalized().y) * mPull.force);
    } else {
        body->SetVelocity({});
    }
    body->LimitSpeed(StaticDataInterface::Configs().GetFloatDataById("BrickMaxSpeed"));
    MoveCarTo(position.x - mPull.intervalX);
}

void CarCtr::UpdateLimit() {
    if (!mPull.isAtMaxForce) return;
    mPull.timer -= Time::kFixedDelta;
    if (mPull.timer > 0) return;
    switch (mPull.stuck) {
        case Pull::Stuck::No:
            if (mPull.brick->IsStatic()) mPull.stuck = Pull::Stuck::Straining;
            mPull.timer = mPull.brick->IsStatic() ? kStrainTime : mCarData->DestoryChainsTime;
            break;
        case Pull::Stuck::Straining:
            mPull.stuck = Pull::Stuck::LettingGo;
            mPull.timer = kLetGoTime;
            mPull.isHeld = false;
            mChain->LetGo();
            break;
        case Pull::Stuck::LettingGo: ForceLimit(); break;
    }
}

void CarCtr::MoveCarTo(float x) { mCarRighd2D->MovePosition({x, GetNode().XY().y}); }

void CarCtr::LimitStatic() {
    if (mChain) mChain->GetNode().DestroyNow();
    mPull.isHeld = false;
    PlayCarAnim("", false);
    if (LevelController* level = ActiveLevelController()) level->mIsAddForce = false;
}

void CarCtr::ForceLimit() {
    LimitStatic();
    ReturnToStart();
    if (GuideManager* guide = GuideManager::Instance()) guide->TriggerCommand(GuideCommand::FinishedPullForce);
    if (LevelController* level = ActiveLevelController()) level->StartRemainCheck();
}

void CarCtr::ReturnToStart() {
    const LevelScene* scene = ActiveLevelScene();
    if (!scene) return;
    const float away = GetNode().XY().x - scene->mCarStartTran->XY().x;
    GetNode().SetPosition(scene->mCarStartTran->Position());
    if (away == 0) return;
    // The car is in its place at once; only its look takes a moment to roll there.
    Node& look = mCarSkeletonAnim->GetNode();
    mRollBack.Kill();
    look.SetLocalXY({away, look.LocalPosition().y});
    mRollBack = Tweens::LocalMoveX(look, 0, kRollBackTime).SetEase(Ease::OutCubic);
}

}  // namespace keld
