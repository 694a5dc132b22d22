#pragma once

#include <limits>

#include "engine/physics/RigidBody2D.h"

class b2Body;
class b2Joint;
struct b2JointDef;

namespace keld {

/// Ties the body of its node to another. It takes hold in the next step in which both are in the world, as its fields
/// are then, and holds nothing once either has left.
class Joint2D : public Component {
public:
    RigidBody2D* ConnectedBody() const { return mConnectedBody; }
    /// Lets go, and takes hold anew with the fields as they are at the next step.
    void Connect(RigidBody2D* body);
    /// Lets go at once and removes the component.
    void Break();
    bool IsHolding() const { return mJoint != nullptr; }

    void Describe(Fields& fields) override;

    /// A greater load breaks the joint.
    float mBreakForce = std::numeric_limits<float>::infinity();
    /// Whether the two bodies still collide with each other.
    bool mEnableCollision = false;
    /// Without a connected body, holds on to the world.
    bool mHoldsWorld = false;

protected:
    /// Makes the joint from the other body to this node's.
    virtual b2Joint* Create(b2Body& other, b2Body& own) = 0;
    b2Joint* Register(b2JointDef& definition);

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override { Release(); }
    void TakeHold();
    void Release();

    Ref<RigidBody2D> mConnectedBody;
    b2Joint* mJoint = nullptr;
    /// Whether the world holds it in its list of joints, where it stands by when it was first enabled (from 1).
    bool mListed = false;
    uint64_t mListing = 0;
};

/// Pins two bodies together at a point about which they turn.
class HingeJoint2D : public Joint2D {
public:
    void Describe(Fields& fields) override;

    /// In this node's space, and in the connected body's (or the world's).
    Vec2 mAnchor, mConnectedAnchor;
    /// The connected anchor is wherever the anchor lies when the joint takes hold.
    bool mAutoConnectedAnchor = true;
    bool mUseLimits = false;
    /// This body's angle to the other, in degrees.
    float mLowerAngle = 0, mUpperAngle = 0;

private:
    b2Joint* Create(b2Body& other, b2Body& own) override;
};

/// Keeps the centres of two bodies as far apart as they are when it takes hold.
class DistanceJoint2D : public Joint2D {
public:
    void Describe(Fields& fields) override;

    /// Above 0 the joint is a damped spring of this many swings a second, which does not fight the bodies' contacts.
    float mFrequency = 0;

private:
    b2Joint* Create(b2Body& other, b2Body& own) override;
};

/// Welds two bodies together as they lie.
class FixedJoint2D : public Joint2D {
private:
    b2Joint* Create(b2Body& other, b2Body& own) override;
};

}  // namespace keld
