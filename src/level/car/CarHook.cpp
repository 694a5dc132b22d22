// From a tap to a hooked brick.

#include <algorithm>

#include "config/CarTables.h"
#include "config/GeneralTables.h"
#include "engine/render/Camera.h"
#include "level/car/CarCtr.h"
#include "level/car/Chain.h"
#include "level/controller/LevelController.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"
#include "model/rules/rewards/Popups.h"

namespace keld {
namespace {

constexpr float kTapRadius = 0.01f;
constexpr float kBackUpStep = 0.1f;
// With steps of 0.1 this caps the way back at 30 units.
constexpr int kMostBackUpSteps = 300;
/// In front of the wall and of bricks that are knocked out of it.
constexpr float kChainDepth = -15;

}  // namespace

void CarCtr::HandleTap(Vec2 screenPoint) {
    LevelController& level = *ActiveLevelController();
    if (level.Pull().IsInBoomState()) return GameFunction::ShowTip("Waiting for the explosion");
    BrickCtr* target = FindTarget(Camera::MainWorldToScreen().Inverse().Apply(screenPoint));
    // A tap beside the bricks ends a running pull and costs no chain.
    if (!target || !mCarData) return ForceLimit();
    // Without chains left the tap is ignored, and a running pull goes on.
    if (GetCarAttributeValue(AttributeType::ChainCount) <= 0) return;

    ChangeCarAttribute(AttributeType::ChainCount, -1);
    if (target->mIsNail) ++target->mClickCount;
    // On a guided tap the guide's brick replaces the one that was hit, provided the wall has one.
    if (level.Pull().TakeGuidedTap()) {
        const AllBrickCtr* wall = ActiveLevelScene()->ActiveWall();
        if (const Node* guideBrick = wall ? wall->GetGuidBrickObj() : nullptr) target = guideBrick->Get<BrickCtr>();
    }
    // ForceLimit starts the check again when the pull is over.
    level.StopRemainCheck();
    Hook(*target);
}

// Goes through the hits by the distance of their nodes from the tap. The first that is a nail or
// special, or that has a nail, settles the choice; failing that, the brick with the nearest hit
// point wins.
BrickCtr* CarCtr::FindTarget(Vec2 point) {
    // The span covers just the hits of this query, as the rest of the array may hold older ones.
    const std::span hits(mRaycastHit2Ds.data(), Physics2D::OverlapCircle(point, kTapRadius, mRaycastHit2Ds));
    std::ranges::stable_sort(hits, {},
                             [point](const Hit2D& hit) { return Distance(hit.collider->GetNode().XY(), point); });
    const AllBrickCtr* wall = ActiveLevelScene()->ActiveWall();
    BrickCtr* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (const Hit2D& hit : hits) {
        const Node& node = hit.collider->GetNode();
        BrickCtr* brick = BrickCtr::IsBrickPart(node) ? node.GetInParents<BrickCtr>() : nullptr;
        if (!brick || !brick->IsInWall()) continue;
        if (brick->mIsNail || node.Tag() == BrickCtr::kSpecialTag) return brick;
        // A nailed brick yields its nail, which has to come out first.
        if (BrickCtr* nail = wall ? wall->GetNailCtr(*brick) : nullptr) return nail;
        if (Distance(hit.point, point) < nearestDistance) {
            nearestDistance = Distance(hit.point, point);
            nearest = brick;
        }
    }
    return nearest;
}

void CarCtr::Hook(BrickCtr& brick) {
    // The old chain goes and the car returns to its start before anything is measured, since the
    // distances below are taken from the car's position.
    LimitStatic();
    ReturnToStart();
    mRollBack.Complete();

    const Vec2 target = brick.GetNode().XY();
    const float backUp = BackUpDistance(GetNode().XY(), target);
    // Assigning a whole new Pull also resets the fields not named here, such as mStuck and
    // mIsReachMaxForce, so nothing carries over from the last throw.
    mPull = {.mHitObj = brick,
             .mIsHeld = true,
             .mCarRealitivePosX = GetNode().XY().x - backUp,
             .mJudgeIsStaticTime = mCarData->DestoryChainsTime};
    // Backing up takes the same time over any distance: 3 units in 0.5 seconds make a speed of 6.
    mPull.mCarMoveSpeed = backUp / StaticDataInterface::Configs().GetFloatDataById("CarMoveTime");
    // A car at 2 that backs up by 1 for a brick at 7 stands at 1 and then keeps a gap of 6.
    mPull.mIntervalX = target.x - mPull.mCarRealitivePosX;
    mPull.mMinForce = GetRealMinForce();
    mPull.mMaxForce = GetMaxForce();
    if (mCarData->MaxForceTime > 0) {
        mPull.mAverageAddForce = (mPull.mMaxForce - mPull.mMinForce) / mCarData->MaxForceTime;
    } else {
        // Without a ramp time the pull starts at the top, and RampForce marks the top as reached
        // on its first step.
        mPull.mMinForce = mPull.mMaxForce;
    }

    Node* thrown = hook.Instantiate(ActiveLevelScene()->mBattleRootObject);
    if (!thrown) return;
    thrown->SetPosition({0, 0, kChainDepth});
    mChain = thrown->Get<Chain>();
    // The chain is measured from where its start will be after backing up, so that it has enough
    // links for the full distance.
    mChain->Throw(*mStartTran, mStartTran->XY() - Vec2(backUp, 0), brick.GetNode());
    ActiveLevelController()->Pull().BeginPull();

    brick.StartSpecialDeal(WhileAlive(this, [this] { ForceLimit(); }));
    mPull.mIsCanMove = !brick.IsClickStaticBrick();
}

float CarCtr::BackUpDistance(Vec2 from, Vec2 target) {
    const float steepest = StaticDataInterface::Configs().GetFloatDataById("MaxAngeOffset");
    // No distance makes the chain to a level or lower target any flatter.
    if (target.y <= from.y) return 0;
    // Each step widens the gap by 0.1 and so flattens the chain. For a brick 3 up and 2.05 across
    // with a limit of 45 degrees, 9 steps leave about 45.5 and the 10th gives 44.5, so the car
    // backs up by 1.
    int steps = 0;
    while (steps < kMostBackUpSteps && (target - from + Vec2(steps * kBackUpStep, 0)).Angle() > steepest) ++steps;
    return steps * kBackUpStep;
}

}  // namespace keld
