// From a hooked brick to letting go.

#include "config/CarTables.h"
#include "config/GeneralTables.h"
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
// Below this speed the car is put at its goal in one step instead of creeping there.
constexpr float kSlowestBackUp = 0.001f;
constexpr float kRollBackTime = 0.35f;

}  // namespace

// LimitStatic leaves mHitObj set, so mIsHeld has to be asked first.
BrickCtr* CarCtr::HookedBrick() const { return mPull.mIsHeld ? mPull.mHitObj.Get() : nullptr; }

void CarCtr::OnFixedUpdate() {
    const LevelController* level = ActiveLevelController();
    if (!mChain || !level) return;
    // Catches a brick that has been destroyed before the lines below reach through mHitObj.
    if (level->mBattleState != BattleState::NONE || !mPull.mHitObj) return ForceLimit();
    if (!mChain->HasLanded()) return;

    if (level->Pull().IsAddForce() && mPull.mIsHeld) StepPull();
    // Freeing a nail ends the pull inside StepPull, and the chain is gone by then.
    if (!mChain) return;
    const bool isPastDropLine = mPull.mHitObj->GetNode().XY().x < ActiveLevelScene()->mCheckDropPointTran->XY().x;
    // A hook that has slipped off is left to UpdateLimit, so that its reeling in can play out.
    if (mPull.mIsHeld && isPastDropLine) return ForceLimit();
    UpdateLimit();
}

void CarCtr::StepPull() {
    if (!std::exchange(mPull.mIsExcute, true)) PlayCarAnim(kPullClip, true);
    if (BackUp()) return;
    BrickCtr& brick = *mPull.mHitObj;
    RampForce();
    // A nail comes loose only under the top force. It is made dynamic and loses its joint before
    // the force acts on it, and that one push ends the pull.
    const bool freesNail = mPull.mIsReachMaxForce && brick.mIsNail;
    if (freesNail) {
        brick.ChangeRigidBodyType(BodyType::Dynamic);
        brick.ClearFixedJoint();
    }
    ApplyForce(brick);
    if (freesNail) ForceLimit();
}

bool CarCtr::BackUp() {
    const float x = GetNode().XY().x;
    if (mPull.mCarMoveEnd || x <= mPull.mCarRealitivePosX) {
        mPull.mCarMoveEnd = true;
        return false;
    }
    const float next = mPull.mCarMoveSpeed < kSlowestBackUp
                           ? mPull.mCarRealitivePosX
                           : MoveTowards(x, mPull.mCarRealitivePosX, Time::kFixedDelta * mPull.mCarMoveSpeed);
    mPull.mCarMoveEnd = next == mPull.mCarRealitivePosX;
    MoveCarTo(next);
    // Also true on the step that arrives, so the force first acts on the step after.
    return true;
}

void CarCtr::RampForce() {
    mPull.mMinForce += Time::kFixedDelta * mPull.mAverageAddForce;
    if (mPull.mMinForce < mPull.mMaxForce) return;
    mPull.mIsReachMaxForce = true;
    // The boosts count only once the top is reached. The sum is set afresh on each step rather
    // than added to: a top of 100 and a boost of 30 stay at 130, and a boost gained during the
    // pull acts from the next step.
    mPull.mMinForce = mPull.mMaxForce + mAddForceTemp + mAddForceGM;
}

void CarCtr::ApplyForce(BrickCtr& brick) {
    auto* body = brick.Sibling<RigidBody2D>();
    if (!body) return;
    const Vec2 position = brick.GetNode().XY();
    // With the car 3 to the left and 4 below, the share is -0.8, so a force of 100 pulls with
    // (-100, -80).
    if (mPull.mIsCanMove) {
        // Always straight left at full strength, with a share up or down towards the car.
        body->AddForce(Vec2(-1, (GetNode().XY() - position).Normalized().y) * mPull.mMinForce);
    } else {
        body->SetVelocity({});
    }
    body->LimitSpeed(StaticDataInterface::Configs().GetFloatDataById("BrickMaxSpeed"));
    // The car follows the brick at the gap measured in Hook: a brick at 5 with a gap of 6 puts it
    // at -1.
    MoveCarTo(position.x - mPull.mIntervalX);
}

// Runs only under the top force. With a DestoryChainsTime of 1 second, a brick at rest loses the
// hook after 1.2 seconds and the pull ends after 1.7.
void CarCtr::UpdateLimit() {
    if (!mPull.mIsReachMaxForce) return;
    mPull.mJudgeIsStaticTime -= Time::kFixedDelta;
    if (mPull.mJudgeIsStaticTime > 0) return;
    switch (mPull.mStuck) {
        case Pull::Stuck::No:
            if (mPull.mHitObj->IsStatic()) mPull.mStuck = Pull::Stuck::Straining;
            // A brick that is moving gets the full waiting time again.
            mPull.mJudgeIsStaticTime = mPull.mHitObj->IsStatic() ? kStrainTime : mCarData->DestoryChainsTime;
            break;
        case Pull::Stuck::Straining:
            // The brick is not asked again here, so one that stirs while straining is still let
            // go.
            mPull.mStuck = Pull::Stuck::LettingGo;
            mPull.mJudgeIsStaticTime = kLetGoTime;
            // Stops StepPull while the chain lives on, as its reeling in of 0.4 seconds has to fit
            // into kLetGoTime.
            mPull.mIsHeld = false;
            mChain->LetGo();
            break;
        case Pull::Stuck::LettingGo: ForceLimit(); break;
    }
}

void CarCtr::MoveCarTo(float x) { mCarRighd2D->MovePosition({x, GetNode().XY().y}); }

void CarCtr::LimitStatic() {
    // Destroyed at once, so that mChain is already null for the rest of this step and for the next
    // throw.
    if (mChain) mChain->GetNode().DestroyNow();
    mPull.mIsHeld = false;
    PlayCarAnim("", false);
    if (LevelController* level = ActiveLevelController()) level->Pull().EndPull();
}

// Also runs when nothing is hooked, as after a tap that misses, so the guide and the remaining
// check are told then too.
void CarCtr::ForceLimit() {
    LimitStatic();
    ReturnToStart();
    if (GuideManager* guide = GuideManager::Instance()) guide->TriggerCommand(GuideCommand::FinishedPullForce);
    if (LevelController* level = ActiveLevelController()) level->StartRemainCheck();
}

void CarCtr::ReturnToStart() {
    const LevelScene* scene = ActiveLevelScene();
    if (!scene) return;
    // Has to be measured before the car is moved. A car at -3 with its start at 0 gives -3, so the
    // look begins 3 to the left and rolls to 0.
    const float away = GetNode().XY().x - scene->mCarStartTran->XY().x;
    GetNode().SetPosition(scene->mCarStartTran->Position());
    // A car already in place leaves a running roll undisturbed.
    if (away == 0) return;
    // The car is in its place at once; only its look takes a moment to roll there.
    Node& look = mCarSkeletonAnim->GetNode();
    mRollBack.Kill();
    look.SetLocalXY({away, look.LocalPosition().y});
    mRollBack = Tweens::LocalMoveX(look, 0, kRollBackTime).SetEase(Ease::OutCubic);
}

}  // namespace keld
