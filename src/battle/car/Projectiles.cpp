/*
 * Moves projectiles and reports their arrival, their hit or the end of their time. A mover is set
 * up with a target or a direction and put on the scene's list, and `BattleUpdate` then advances
 * it. Reports take the callback out of its member before calling it, so each fires once and may
 * set a new one. The receiver removes the projectile; those that miss remove themselves.
 */
#include "battle/car/Projectiles.h"

#include "battle/level/ActiveLevel.h"
#include "engine/animation/Rig.h"

namespace keld {
namespace {

constexpr float kArrivalDistance = 0.01f;
/// Further than from any point of the screen to any other.
constexpr float kLongestFlight = 30;

bool IsBrick(const Collider2D& collider) {
    const std::string& tag = collider.GetNode().Tag();
    return tag == "Brick" || tag == "SpecialBrick";
}

bool HasLeftField(const Node& node, Vec2 start) { return Distance(node.XY(), start) > kLongestFlight; }

}  // namespace

REGISTER_CLASS(DaoDanProp);
REGISTER_CLASS(BulletAnimCtr);

void BulletSpecialMove::Launch(Node& node, Vec2 target, float speed, Callback onArrival) {
    BulletSpecialMove& mover = node.Add<BulletSpecialMove>();
    mover.SetTargetPos(target, speed, std::move(onArrival));
    if (BattleStage* scene = ActiveScene()) scene->AddBattleSpecialMove(mover);
}

void BulletSpecialMove::SetTargetPos(Vec2 target, float speed, Callback onArrival) {
    mTargetPos = target;
    mMoveSpeed = speed;
    mMoveEndCallback = std::move(onArrival);
}

void BulletSpecialMove::SetDestoryTime(float seconds, Callback onTimeUp) {
    mDesotryTime = seconds;
    mDestoryCallBack = std::move(onTimeUp);
}

void BulletSpecialMove::UpdateDestory(float dt) {
    // With 0.5 s set and updates of 0.2 s, 0.3 and 0.1 are left after the first two, and the third
    // one reports. Without a timer nothing happens.
    if (!mDesotryTime || (*mDesotryTime -= dt) > 0) return;
    mDesotryTime.reset();
    if (const Callback report = std::exchange(mDestoryCallBack, nullptr)) report(*this);
}

void BulletSpecialMove::BattleUpdate(float dt) {
    UpdateDestory(dt);
    if (!mTargetPos) return;
    const Vec2 way = *mTargetPos - GetNode().XY();
    const float step = mMoveSpeed * dt;
    // At speed 10 and 0.02 s a step is 0.2: from 0.5 away the node moves to 0.3, then 0.1, and the
    // next update counts as the arrival. The node is not put on the target itself, so the callback
    // reads a position up to one step short. The small fixed distance ends the flight even when
    // the step is 0.
    if (way.Length() >= kArrivalDistance && way.Length() > step)
        return GetNode().SetXY(GetNode().XY() + way.Normalized() * step);
    // Cleared before the report, so that a target set by the callback stays.
    mTargetPos.reset();
    if (const Callback report = std::exchange(mMoveEndCallback, nullptr)) report(*this);
}

void BulletSpecialMove::Dismiss() {
    if (BattleStage* scene = ActiveScene()) scene->RemoveBattleSpecialMove(*this);
    GetNode().Destroy();
}

void BulletMoveType2::SetMoveDir(float angle, float speed, HitCallback onHit) {
    // The range is measured from here, so the node has to be in place before this call.
    mStartPos = GetNode().XY();
    mMoveDir = angle;
    mMoveSpeed = speed;
    mCallBack = std::move(onHit);
    mIsExcuteCollider = false;
}

void BulletMoveType2::BattleUpdate(float dt) {
    UpdateDestory(dt);
    GetNode().SetXY(GetNode().XY() + Vec2::FromAngle(mMoveDir) * mMoveSpeed * dt);
    if (HasLeftField(GetNode(), mStartPos)) Dismiss();
}

void BulletMoveType2::OnTriggerEnter(Collider2D& other) {
    // The tag is tested first, so other colliders do not use up the one hit. The flag then shuts
    // out further bricks touched before the projectile is gone.
    if (!IsBrick(other) || std::exchange(mIsExcuteCollider, true)) return;
    mMoveSpeed = 0;
    if (const HitCallback report = std::exchange(mCallBack, nullptr)) report(*this, other.GetNode());
}

void DaoDanProp::SetCallBack(HitCallback onHit) {
    mStartPos = GetNode().XY();
    mCallBack = std::move(onHit);
}

void DaoDanProp::OnCollisionEnter(Collider2D& other) {
    // The callback is moved out before it runs, so a second collision finds none, even if the node
    // still exists then.
    if (IsBrick(other) && mCallBack) std::exchange(mCallBack, nullptr)(*this);
}

void DaoDanProp::OnFixedUpdate() {
    if (HasLeftField(GetNode(), mStartPos)) GetNode().Destroy();
}

void BulletAnimCtr::Describe(Fields& fields) {
    FIELD(mSkeletonAnim);
    FIELD(mDisAppearAnim);
}

void BulletAnimCtr::DisAppearAnim(const std::function<void()>& onGone) {
    // A repeated call returns without running its `onGone`, until `OnEnable` clears the flag.
    if (std::exchange(mIsExcute, true)) return;
    if (mSkeletonAnim) {
        mSkeletonAnim->Play(mDisAppearAnim, false, onGone);
    } else if (onGone) {
        onGone();
    }
}

}  // namespace keld
