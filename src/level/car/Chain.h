#pragma once

#include "engine/physics/RigidBody2D.h"

namespace keld {

class Rope;

/// The hook and its chain. It flies from the car to a brick, snaps taut and follows both. It carries no load: links
/// that did would pin the brick to the car, so the car pulls with a force of its own.
class Chain : public Component {
public:
    /// Throws the hook from `start` on the car to the centre of `target`; the chain is long enough to reach `farEnd`.
    void Throw(Node& start, Vec2 farEnd, Node& target);
    bool HasLanded() const { return mTime >= mFlightTime; }
    /// The hook slips off and is reeled in.
    void LetGo() { mIsLoose = true; }
    Rope& GetRope() const { return *mRope; }

    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;
    /// Lays the links from one point to the other, bowed upwards by `bow`; `reach` is the share paid out.
    void Lay(Vec2 from, Vec2 to, float bow, float reach);

    Ref<Rope> mRope;
    Ref<Node> mHead;
    float mFlightTime = 0;

    Ref<Node> mStart, mTarget;
    Vec2 mEnd;
    float mTime = 0, mLooseTime = 0;
    bool mIsLoose = false;
};

}  // namespace keld
