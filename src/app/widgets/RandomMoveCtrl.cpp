/*
 * Flies a node about by a chain of tweens. A start places it outside the area, and the end of each
 * tween picks the next target inside, until a stop replaces the chain with one last flight
 * outward. `mIsMoving` tells whether the chain runs, and `mSeq` holds the flight under way so that
 * a stop can cut it short.
 */
#include "app/widgets/RandomMoveCtrl.h"

#include "engine/core/Logging.h"
#include "engine/core/Value.h"

namespace keld {
namespace {

/// How far outside the area a flight begins and ends: beside it, and above or below it.
constexpr float kSideMargin = 200;
constexpr float kEndMargin = 300;

enum class Side { Left, Right, Top, Bottom };
constexpr int kSides = 4;

float XOf(const Ref<Node>& point) { return point->LocalPosition().x; }
float YOf(const Ref<Node>& point) { return point->LocalPosition().y; }

}  // namespace

REGISTER_CLASS(RandomMoveCtrl);

void RandomMoveCtrl::Describe(Fields& fields) {
    FIELD(mLeftPoint), FIELD(mRightPoint), FIELD(mUpPoint), FIELD(mDownPoint), FIELD(mSpeed);
    fields.Method("StartMove", [this](const Value&) { StartMove(); });
    fields.Method("StopMove", [this](const Value&) { StopMove(); });
}

Vec2 RandomMoveCtrl::OutsidePoint() {
    // Both coordinates are drawn before the side, though one goes unused, so each call takes three
    // draws whichever side comes up.
    const float anyY = mRandom.Float(YOf(mDownPoint), YOf(mUpPoint));
    const float anyX = mRandom.Float(XOf(mLeftPoint), XOf(mRightPoint));
    switch (static_cast<Side>(mRandom.Int(0, kSides))) {
        case Side::Left: return {XOf(mLeftPoint) - kSideMargin, anyY};
        case Side::Right: return {XOf(mRightPoint) + kSideMargin, anyY};
        case Side::Top: return {anyX, YOf(mUpPoint) + kEndMargin};
        case Side::Bottom: break;
    }
    return {anyX, YOf(mDownPoint) - kEndMargin};
}

float RandomMoveCtrl::Seconds(Vec2 to) const {
    // At 40 units per second a target 100 units away takes 2.5 seconds. A speed of zero or less
    // gives no time at all instead of a division by zero.
    return mSpeed > 0 ? (to - GetNode().LocalPosition().XY()).Length() / mSpeed : 0;
}

void RandomMoveCtrl::StartMove() {
    if (mIsMoving) return;
    if (!mLeftPoint || !mRightPoint || !mUpPoint || !mDownPoint) return LogError("RandomMoveCtrl: a bound is missing");
    GetNode().SetLocalXY(OutsidePoint());
    mIsMoving = true;
    RunMove();
}

void RandomMoveCtrl::RunMove() {
    if (!mIsMoving) return;
    const Vec2 target{mRandom.Float(XOf(mLeftPoint), XOf(mRightPoint)), mRandom.Float(YOf(mDownPoint), YOf(mUpPoint))};
    mSeq = Sequence(*this);
    mSeq.Append(Tweens::LocalMove(GetNode(), target, Seconds(target)).SetEase(Ease::Linear)).AppendCallback([this] {
        RunMove();
    });
}

void RandomMoveCtrl::StopMove() {
    if (!mIsMoving) return;
    const Vec2 exit = OutsidePoint();
    mIsMoving = false;
    mSeq.Kill();
    mSeq = Sequence(*this);
    // No callback follows this flight, so the chain ends here.
    mSeq.Append(Tweens::LocalMove(GetNode(), exit, Seconds(exit)));
}

}  // namespace keld
