#pragma once

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tween.h"

namespace keld {

/// A sprite that flies in from outside an area, wanders about it from one random point to the next, and flies out
/// again when told. Four marker nodes beside it, under the same parent, bound the area.
class RandomMoveCtrl : public Component {
public:
    /// Flies in from a random side and begins to wander; ignored while it wanders.
    void StartMove();
    /// Moves to a random point of the area, and then on to the next, without end.
    void RunMove();
    /// Flies out past a random side; ignored unless it wanders.
    void StopMove();

    bool IsMoving() const { return mIsMoving; }
    void Describe(Fields& fields) override;

    Ref<Node> mLeftPoint, mRightPoint, mUpPoint, mDownPoint;
    /// Local units per second.
    float mSpeed = 40;

private:
    /// A random point outside one of the four sides.
    Vec2 OutsidePoint();
    float Seconds(Vec2 to) const;

    Sequence mSeq;
    bool mIsMoving = false;
    /// A look of its own, which leaves the game's draws alone.
    RandomStream mRandom;
};

}  // namespace keld
