/*
 * Moves a bullet one step per update. UpdateAI picks a single mover from the record; the movers
 * change the position and, in some modes, mMoveDir and mSelfRotationDir, from which the view takes
 * its rotation. Angles are in degrees. Movers that reach a goal call StrikeOnArrival, which sets
 * off a delayed bullet's damage at once. AimAt and StretchToCreater also serve the code that makes
 * new bullets, to turn them before they join the scene.
 */
#include "battle/bullet/BattleBulletObjectData.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "battle/view/BattleBaseObjectUnit.h"

namespace keld {
namespace {

constexpr float kFullTurn = 360;
constexpr float kHalfTurn = 180;
constexpr float kQuarterTurn = 90;
/// A homing bullet that is this many degrees off has finished its turn.
constexpr float kHomingTolerance = 3;
/// Longer than any strike's delay.
constexpr float kAtOnce = 10000;

// Corrects by one turn at most, so a step must stay below a full turn: -30 becomes 330 and 400
// becomes 40, but 800 becomes 440.
float Wrapped(float angle) { return angle < 0 ? angle + kFullTurn : angle > kFullTurn ? angle - kFullTurn : angle; }

}  // namespace

void BattleBulletObjectData::UpdateAI(float dt) {
    const CommonBulletConfig& record = Record();
    if (record.mIsDelayAim && mBattleBulletTimer < record.mDelayAimTimer) {
        mMoveDir = kHalfTurn;
        return;
    }
    if (record.mIsDestroyWithCreater && mCreater && !mCreater->mIsActive) End();
    if (record.mIsChainMode && record.mIsLaserMode && record.mChainIsFallowUnit) FollowTarget();

    if (record.mIsUseAngleSpeed) {
        UpdateHoming(dt);
    } else if (record.mIsAppointTargetEnemy && !record.mIsChainMode) {
        FlyToTarget(dt);
    } else if (record.mIsMoveToTargetPos) {
        FlyToPoint(dt);
    } else if (record.mIsSurroundMode) {
        UpdateOrbit(dt);
    } else if (record.mIsParabola) {
        UpdateArc(dt);
    } else {
        FlyStraight(dt);
    }
}

void BattleBulletObjectData::AimAt(const BattleBaseObjectData& target, std::optional<Vec2> startOffset) {
    // Taken before the move below: once on the target, the bullet would have no direction towards
    // it.
    mMoveDir = Heading(mPos, target.mPos);
    if (startOffset) SetPosWithOutZ(target.mPos.XY() + *startOffset);
}

void BattleBulletObjectData::StretchToCreater(float length, float offsetX) {
    if (!mCreater) return;
    mMoveDir = Heading(BodyPos(), mCreater->BodyPos());
    const ViewPtr view = View();
    Node* node = view ? view->mObj.Get() : nullptr;
    if (!node || length == 0) return;
    // A distance of 300 over a length of 200 stretches the node to 1.5 along x. The offset shifts
    // only the measurement, not the bullet.
    node->SetLocalScale({PlanarDistance(BodyPos() + Vec3(offsetX, 0, 0), mCreater->BodyPos()) / length, 1});
}

void BattleBulletObjectData::FollowTarget() {
    if (!mTargetEnemy || !mTargetEnemy->mIsActive) return End();
    SetPosWithOutZ(mTargetEnemy->BodyPos().XY());
    StretchToCreater(Record().mChainModeValue, 0);
}

void BattleBulletObjectData::UpdateHoming(float dt) {
    if (!mTargetEnemy) return;
    if (mNeedChange && mBaseTimer >= Record().mAngleMoveStartTime) {
        const Vec2 aim = Record().mIsMoveToTargetPos ? mTargetPos : mTargetEnemy->BodyPos().XY();
        TurnTowards(Heading(mPos, aim), Record().mAngleSpeed * dt);
    }
    ChangePosWithOutZ(Vec2::FromAngle(mMoveDir) * mMoveSpeed * dt);
}

// The shorter way round, and clockwise for a tie.
void BattleBulletObjectData::TurnTowards(float desired, float step) {
    // From 350 towards 10 the gap is 340, more than the 20 the other way, so the angle grows
    // through 360 and wraps. Both angles are taken to lie within one turn.
    const float gap = std::abs(desired - mMoveDir);
    const bool isAbove = desired > mMoveDir;
    const bool isDirect = isAbove ? gap < kFullTurn - gap : gap <= kFullTurn - gap;
    if (isDirect) {
        mMoveDir = MoveTowards(mMoveDir, desired, step);
    } else {
        mMoveDir = Wrapped(mMoveDir + (isAbove ? -step : step));
    }
    // Once within the tolerance the bullet snaps to the heading and clears mNeedChange, after
    // which UpdateHoming flies it straight and no longer follows the target.
    if (std::abs(desired - mMoveDir) >= kHomingTolerance) return;
    mMoveDir = desired;
    mNeedChange = false;
}

void BattleBulletObjectData::FlyToPoint(float dt) {
    if (!mCreater) return;
    mTargetPos = mCreater->mPos.XY() + Record().mTargetPos;
    if (mMoveSpeed * dt < Distance(mPos.XY(), mTargetPos)) return Fly(Heading(mPos, mTargetPos), dt);
    SetPosWithOutZ(mTargetPos);
    StrikeOnArrival();
    if (Record().mIsDestroyWhenArrive) End();
}

void BattleBulletObjectData::FlyStraight(float dt) {
    if (Record().mIsBoomerangMode) {
        // The speed runs through zero into the negative, and the bullet then flies back with its
        // heading unchanged: 10 less 4 on each update gives 6, 2, -2.
        mMoveSpeed -= Record().mBoomerangSpeed;
        mSelfRotationDir = Wrapped(mSelfRotationDir + Record().mBoomerangSelfRotation * dt);
    }
    Fly(mMoveDir, dt);
}

void BattleBulletObjectData::Fly(float direction, float dt) {
    Vec2 velocity = mHeading.Of(direction) * mMoveSpeed;
    if (Record().mIsHaveAcceleration) {
        // Holds the velocity gained so far rather than an acceleration: with mAccelerationX at 100
        // and a dt of 0.1 its x is 10, then 20. The gain does not turn with the heading.
        mCurAcceleration += Vec2(Record().mAccelerationX, Record().mAccelerationY) * dt;
        velocity += mCurAcceleration;
    }
    ChangePosWithOutZ(velocity * dt);
}

void BattleBulletObjectData::FlyToTarget(float dt) {
    if (!mTargetEnemy) return End();
    const Vec2 aim = mTargetEnemy->BodyPos().XY();
    mMoveDir = Heading(mPos, aim);
    if (!StepTo(aim, dt)) return;
    StrikeOnArrival();
    End();
}

bool BattleBulletObjectData::StepTo(Vec2 point, float dt) {
    const float step = mMoveSpeed * dt;
    const bool arrives = step >= Distance(mPos.XY(), point);
    SetPosWithOutZ(arrives ? point : mPos.XY() + Vec2::FromAngle(Heading(mPos, point)) * step);
    return arrives;
}

void BattleBulletObjectData::StrikeOnArrival() {
    // Pushes the delay timer past its limit. UpdateDelayDamage strikes only once, so the movers
    // may call this again on every update after arrival.
    if (Record().mBulletDamageType == BulletDamageType::Delay) UpdateDelayDamage(kAtOnce);
}

void BattleBulletObjectData::UpdateOrbit(float dt) {
    if (!mCreater) return;
    const CommonBulletConfig& record = Record();
    mCurSurroundDir = Wrapped(mCurSurroundDir + record.mSurroundSpeedDir * dt);
    const float angle = Wrapped(mCurSurroundDir + kHalfTurn);
    if (record.mIsSurroundSelfRotation)
        mSelfRotationDir = Wrapped(mSelfRotationDir + record.mSurroundSelfRotation * dt);
    if (record.mIsChangeRotationBySpeedDir)
        mSelfRotationDir = angle + (record.mChangeRangeSpeed > 0 ? kQuarterTurn : -kQuarterTurn);

    Vec2 pos = mCreater->mPos.XY() + Vec2::FromAngle(angle) * UpdateOrbitRadius(dt);
    if (record.mIsSelfSurround) {
        mCurSelfSurroundDir = Wrapped(mCurSelfSurroundDir + record.mSelfSurroundSpeedDir * dt);
        const float second = Wrapped(mCurSelfSurroundDir + kHalfTurn);
        pos += Vec2::FromAngle(second) * record.mSelfSurroundRange;
        // Written last, so it overrides both rotations set above.
        mSelfRotationDir = second - kQuarterTurn;
    }
    SetPosWithOutZ(pos);
}

float BattleBulletObjectData::UpdateOrbitRadius(float dt) {
    const CommonBulletConfig& record = Record();
    if (!record.mIsChangeRange) return record.mSurroundRange;
    mCurSurroundRange += mCurChangeRangeSpeed * dt;
    const auto [least, most] = record.mChangeRangeLimit;
    // A limit of 0 means none. At a limit the radius is held there and the speed takes its sign
    // from the side reached, whatever the record's sign: with limits of 50 and 100, a radius of
    // 103 becomes 100 and then shrinks.
    if (least != 0 && mCurSurroundRange <= least) {
        mCurSurroundRange = least;
        mCurChangeRangeSpeed = std::abs(record.mChangeRangeSpeed);
    }
    if (most != 0 && mCurSurroundRange >= most) {
        mCurSurroundRange = most;
        mCurChangeRangeSpeed = -std::abs(record.mChangeRangeSpeed);
    }
    return mCurSurroundRange;
}

void BattleBulletObjectData::UpdateArc(float dt) {
    // Built once, so later movement of the target does not bend the path.
    if (!mBizerPath) Bizer();
    if (mMoveIndex < kArcPoints) {
        if (StepTo((*mBizerPath)[mMoveIndex], dt)) ++mMoveIndex;
        return;
    }
    // Reached on the update after the last point, and on each one after that until the bullet
    // ends.
    if (Record().mBulletDamageType == BulletDamageType::MoveTarget) UpdateMoveTargetPointDamage();
    StrikeOnArrival();
    if (Record().mIsMastDestory) End();
}

void BattleBulletObjectData::Bizer() {
    const CommonBulletConfig& record = Record();
    mTargetPos = (mTargetEnemy ? mTargetEnemy->mPos.XY() : mTargetPos) + record.mTargetPos;
    const float height = record.mIsRandomParabolaY
                             ? Range{record.mRandomMinParabolaY, record.mRandomMaxParabolaY}.Random()
                             : record.mParabolaY;
    const Vec2 start = mPos.XY();
    // The curve rises only half the height above the straight line at its middle, as the control
    // point weighs 2 * 0.5 * 0.5 there.
    const Vec2 control = (start + mTargetPos) / 2 + Vec2(0, height);
    mBizerPath.emplace();
    for (int i = 0; i < kArcPoints; ++i) {
        // Begins at 1 / kArcPoints, as the bullet already stands at the start, and ends at 1, on
        // the target itself.
        const float t = static_cast<float>(i + 1) / kArcPoints;
        (*mBizerPath)[i] = start * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + mTargetPos * (t * t);
    }
}

}  // namespace keld
