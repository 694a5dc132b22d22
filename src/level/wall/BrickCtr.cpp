#include "level/wall/BrickCtr.h"

#include <algorithm>

#include "app/audio/AudioManager.h"
#include "app/sdk/PlatformHelper.h"
#include "app/util/RandomHelper.h"
#include "battle/level/ActiveLevel.h"
#include "config/ChapterTables.h"
#include "config/GeneralTables.h"
#include "config/LevelTables.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Global.h"
#include "engine/physics/Joint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/controller/LevelController.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"
#include "model/record/UserModel.h"
#include "model/runtime/RunningManager.h"

namespace keld {
namespace {

constexpr float kRestCheckInterval = 0.06f;
constexpr float kRestDistance = 0.01f;
constexpr float kTargetPropDelay = 0.1f;
constexpr float kShortestDrop = 1.5f, kLongestDrop = 2;
/// How far past the drop line a resting brick is collected.
constexpr float kDropLineMargin = 2;
/// A brick that is drawn to a target stops this near to it.
constexpr float kTargetReach = 0.3f;
constexpr float kDustySpeed = 3;

// Where a neighbour's centre must lie for a joint.
constexpr float kAboveLeastRise = 0.1f, kAboveMostShift = 0.45f, kBesideMostRise = 0.3f;
/// Rigid joints would fight the contacts between the same bricks, and the wall would never rest.
constexpr float kJointFrequency = 10;

/// The stage that was last asked about, and what it is as a level's scene.
struct LastStage {
    ObjectId id;
    const LevelScene* scene = nullptr;
};

/// The level's stage as a level's scene, or null; cast once for all the bricks of a step rather than for each. An id
/// names one object for as long as it lives, and its class never changes.
const LevelScene* LevelSceneOf(const BattleController& level) {
    const BattleStage* stage = level.mScene.Get();
    if (!stage) return nullptr;
    LastStage& last = Global<LastStage>();
    if (last.id != stage->Id()) last = {stage->Id(), dynamic_cast<const LevelScene*>(stage)};
    return last.scene;
}

}  // namespace

REGISTER_CLASS(BrickCtr);

void BrickCtr::Describe(Fields& fields) {
    FIELD(mParentBrickID);
    FIELD(mIsSignRandomProp);
    FIELD(mTargetPropID);
    FIELD(mIsChangeSpecialBrick);
    FIELD(mMass);
    FIELD(mBulletCount);
    FIELD(mCheckPosY);
    FIELD(mSpriteRender);
    FIELD(mSpecialBrickSpriteRender);
    FIELD(mIceBrickIcon);
    FIELD(mIsNail);
    FIELD(mHorizontalForce);
    FIELD(mVerticalForce);
}

void BrickCtr::OnCreate() {
    mWall = GetNode().GetInParents<AllBrickCtr>();
    mRigidBody2D = Sibling<RigidBody2D>();
    if (mRigidBody2D) mRigidBody2D->SetMass(mMass);
}

// Not at creation: a new wall is hidden, moved into place and shown again before its first frame.
void BrickCtr::OnStart() {
    mOldPos = GetNode().Position();
    OldPosY = mOldPos.y;
    StartScheduler([this] { CheckRest(); }, kRestCheckInterval, kForever);
    if (mTargetPropID.empty()) return;
    StartSchedulerOnce([this] { SetPropID(mTargetPropID, mIsChangeSpecialBrick); }, kTargetPropDelay);
}

void BrickCtr::OnDestroy() {
    if (mIsDoSpecialDeal) MastCallBack2();
}

void BrickCtr::CheckRest() {
    const Vec3 position = GetNode().Position();
    const LevelController* level = mIsClickStaticBrick ? ActiveLevelController() : nullptr;
    mIsStatic = Distance(position, std::exchange(mOldPos, position)) < kRestDistance &&
                !(level && level->Pull().IsInBoomState());
}

void BrickCtr::OnFixedUpdate() {
    if (mRigidBody2D) mLastSpeed = mRigidBody2D->Velocity().Length();
    const BattleController* level = ActiveController();
    if (!level || level->mBattleState == BattleState::Battle) return;
    if (GetNode().Layer() == std::string_view(kNailLayer)) CheckNail();
    if (mIsAddTempForce) PullToTarget();
    const float pastDropLine = DistancePastDropLine(LevelSceneOf(*level));
    if (pastDropLine > 0) BreakJoints();
    if (mIsRed || mIsExcuteRed) return;
    if (OldPosY > GetNode().XY().y + mCheckPosY || !mLayer.empty()) {
        StartDrop();
    } else if (mIsStatic && pastDropLine > kDropLineMargin) {
        Collect();
    }
}

float BrickCtr::DistancePastDropLine(const LevelScene* scene) const {
    return scene ? scene->mCheckDropPointTran->XY().x - GetNode().XY().x : 0;
}

void BrickCtr::BreakJoints() {
    for (auto* joint : GetNode().GetAllInChildren<DistanceJoint2D>()) joint->Break();
}

void BrickCtr::StartDrop() {
    mIsExcuteRed = true;
    AudioManager::Instance()->PlaySound("Sound/BrickDrop.mp3");
    CollectSoon();
}

void BrickCtr::CollectSoon() {
    if (!IsProp()) SetRedColor();
    StartSchedulerOnce([this] { Collect(); }, RandomHelper::RandomRange(kShortestDrop, kLongestDrop));
}

void BrickCtr::Collect() {
    if (GetNode().IsDestroying()) return;
    if (LevelController* level = ActiveLevelController()) {
        level->Pull().QueueLoad({GetNode().Position(), mBulletCount, mPropID});
    }
    if (mWall) mWall->RaiseDust(GetNode().XY());
    GetNode().Destroy();
}

void BrickCtr::SetRedColor() {
    if (auto* sprite = Sibling<SpriteRenderer>()) sprite->SetColor({1, 0, 0, 1});
    mIsRed = true;
}

void BrickCtr::HideSpriteRender() { mSpriteRender->SetColor(Color::White().WithAlpha(0)); }

void BrickCtr::OnCollisionEnter(Collider2D& other) {
    if (mWall && mLastSpeed > kDustySpeed) mWall->RaiseDust(other.ClosestPoint(GetNode().XY()));
    if (other.GetNode().Tag() != kTag) return;
    if (RigidBody2D* body = mIsJointed ? nullptr : other.AttachedBody();
        !mIsJointed &&
        std::ranges::find(mCollisionStay2DObjs, body, &Ref<RigidBody2D>::Get) == mCollisionStay2DObjs.end()) {
        mCollisionStay2DObjs.emplace_back(body);
    }
    // A wall's first step brings hundreds of these, so the key is not made anew for each.
    static const std::string kShakeSpeed = "ShakeCheckMinMagnitude";
    if (UserModel::Instance().mIsOpenZhenDong &&
        mLastSpeed > StaticDataInterface::Configs().GetFloatDataById(kShakeSpeed)) {
        PlatformHelper::PlayEmphasis(RunningManager::Instance()->mZhendongCount, 0);
    }
}

void BrickCtr::SetJoint2D() {
    LevelController* level = ActiveLevelController();
    if (!level || !mRigidBody2D || std::exchange(mIsJointed, true)) return;
    const auto* chapter = StaticDataInterface::Chapter().GetChapterData(level->mCurChapterID);
    const auto* group = StaticDataInterface::BrickGroup().GetBrickGroupData(level->GetCurBrickGroupID());
    if (!chapter || !group) return;

    for (RigidBody2D* other : std::exchange(mCollisionStay2DObjs, {})) {
        if (!other) continue;
        const Vec2 offset = other->GetNode().XY() - GetNode().XY();
        const bool isAbove = offset.y > kAboveLeastRise && std::abs(offset.x) < kAboveMostShift;
        const bool isLeft = offset.x < 0 && std::abs(offset.y) < kBesideMostRise;
        if (!isAbove && !isLeft) continue;
        auto& joint = GetNode().Add<DistanceJoint2D>();
        joint.mBreakForce = isAbove ? (chapter->VertialForce1 + group->VertialForce) * (mVerticalForce + 1)
                                    : (chapter->HorizontalForce1 + group->HorizontalForce) * (mHorizontalForce + 1);
        joint.mEnableCollision = true;
        joint.mFrequency = kJointFrequency;
        joint.Connect(other);
    }
}

BrickCtr* BrickCtr::HeldBrick() const {
    // A nail asks in every step. Components are only ever added at the end of a node's list, so a joint or brick that
    // was found first stays first for as long as it lives.
    if (!mNailJoint) mNailJoint = Sibling<FixedJoint2D>();
    const RigidBody2D* held = mNailJoint ? mNailJoint->ConnectedBody() : nullptr;
    if (!held) return nullptr;
    if (mHeld.body != held->Id() || !mHeld.brick) mHeld = {held->Id(), held->Sibling<BrickCtr>()};
    return mHeld.brick;
}

void BrickCtr::CheckNail() {
    const BrickCtr* held = HeldBrick();
    if (!held || held->mIsRed) ChangeRigidBodyType(BodyType::Dynamic);
}

void BrickCtr::ClearFixedJoint() {
    if (auto* joint = Sibling<FixedJoint2D>()) joint->Break();
}

void BrickCtr::ChangeRigidBodyType(BodyType type) {
    if (mRigidBody2D) mRigidBody2D->SetType(type);
}

void BrickCtr::ResetRigidMass(float factor) {
    if (!mRigidBody2D) return;
    mForceAddPct += factor;
    mRigidBody2D->SetMass(mMass + mMass * factor);
}

float BrickCtr::GetMass() const { return mRigidBody2D ? mRigidBody2D->Mass() : std::numeric_limits<float>::max(); }

void BrickCtr::RefreshPhysicsMaterial(int index) { SetPhysicsMaterial(fmt::format("BrickPhysicsMatrial2D_{}", index)); }

void BrickCtr::SetPhysicsMaterial(const std::string& name) {
    if (!mRigidBody2D) return;
    const auto material = LoadDataAsset<PhysicsMaterial2D>("Common/Battle/Prefab/" + name + ".asset");
    if (material) mRigidBody2D->SetMaterial(*material);
}

void BrickCtr::ChangeLayer(const std::string& layer) {
    if (GetNode().Layer() == kNailLayer) {
        ChangeRigidBodyType(BodyType::Dynamic);
    } else {
        GetNode().SetLayer(mLayer = layer);
    }
    GetNode().SetLocalPosition(GetNode().LocalPosition() - Vec3(0, 0, 1));
}

void BrickCtr::AddBoomForce(float force, Vec2 direction) {
    if (mRigidBody2D) mRigidBody2D->AddImpulse(direction * force * (1 + mForceAddPct));
}

void BrickCtr::AddTempForce(Node* target, float force) {
    if (!mRigidBody2D) return;
    mTargetObj = target;
    mAddTempForceValue = force * (1 + mForceAddPct);
    mIsAddTempForce = true;
}

void BrickCtr::PullToTarget() {
    if (!mRigidBody2D || !mTargetObj) return;
    const Vec2 way = mTargetObj->XY() - GetNode().XY();
    if (way.Length() < kTargetReach) return mRigidBody2D->SetVelocity({});
    mRigidBody2D->AddForce(way.Normalized() * mAddTempForceValue);
}

}  // namespace keld
