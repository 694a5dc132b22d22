/*
 * Draws a hook and its links between a point on the car and a brick. Throw has the rope make the
 * links once; after that each late update reads both ends and lays the same links along a curve.
 * The time since the throw decides between flight and a fading swing, until LetGo switches to
 * reeling in.
 */
#include "level/car/Chain.h"

#include "engine/core/Time.h"
#include "engine/tween/Ease.h"
#include "level/car/Rope.h"

namespace keld {
namespace {

/// The chain flies in an arc this high, then swings about the straight line and settles.
constexpr float kArc = 0.9f;
constexpr float kSwingsPerSecond = 5;
constexpr float kSwingDecay = 9;
constexpr float kReelTime = 0.4f;
constexpr float kLooseSag = 1.2f;
/// Links and hook are drawn upright.
constexpr float kUpright = 90;

// Adds the body's drawn offset, so that the chain meets its ends where they appear on screen.
Vec2 DrawnPosition(const Node& node) {
    const auto* body = node.GetInParents<RigidBody2D>();
    return node.XY() + (body ? body->DrawnOffset() : Vec2());
}

}  // namespace

REGISTER_CLASS(Chain);

void Chain::Describe(Fields& fields) {
    FIELD(mRope);
    FIELD(mHead);
    FIELD(mFlightTime);
}

void Chain::Throw(Node& start, Vec2 farEnd, Node& target) {
    mStart = start;
    mTarget = target;
    mEnd = target.XY();
    const Node& links = mRope->GetNode();
    // UpdateRope places segments by local position, so both points are converted to the rope's
    // space.
    mRope->nodes = {links.ToLocal(farEnd), links.ToLocal(mEnd)};
    mRope->UpdateRope();
}

void Chain::OnLateUpdate() {
    if (!mStart) return;
    mTime += Time::Delta();
    // Once the hook is loose or the brick is gone, mEnd keeps its last place.
    if (mTarget && !mIsLoose) mEnd = DrawnPosition(*mTarget);
    const Vec2 start = DrawnPosition(*mStart);
    if (mIsLoose) {
        mLooseTime += Time::Delta();
        const float reeled = mLooseTime / kReelTime;
        Lay(start, mEnd, -kLooseSag * Evaluate(Ease::OutQuad, reeled), 1 - Evaluate(Ease::InQuad, reeled));
    } else if (HasLanded()) {
        const float held = mTime - mFlightTime;
        // The cosine is 1 at landing, so the swing takes over from the flight's arc without a
        // jump. After 0.1 seconds the bow is about -0.37.
        Lay(start, mEnd, kArc * std::exp(-kSwingDecay * held) * std::cos(2 * kPi * kSwingsPerSecond * held), 1);
    } else {
        Lay(start, mEnd, kArc, mTime / mFlightTime);
    }
}

void Chain::Lay(Vec2 from, Vec2 to, float bow, float reach) {
    const auto place = [&](Node& node, float along) {
        node.SetActive(along > 0);
        // The parabola is 0 at both ends and reaches `bow` halfway; its slope gives the angle on
        // the next line.
        node.SetXY(Lerp(from, to, along) + Vec2(0, 4 * bow * along * (1 - along)));
        node.SetRotation((to - from + Vec2(0, 4 * bow * (1 - 2 * along))).Angle() - kUpright);
    };
    const std::vector<Node*>& links = mRope->GetNode().Children();
    // The links trail behind the hook. With 10 links and a reach of 0.5, the first is at -0.45 and
    // hidden, and the last at 0.45.
    for (size_t i = 0; i < links.size(); ++i) place(*links[i], reach - 1 + (i + 0.5f) / links.size());
    place(*mHead, reach);
}

}  // namespace keld
