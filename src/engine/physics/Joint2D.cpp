/*
 * Ties the body beside a joint component to another body, or to the world's ground, through a
 * Box2D joint. `TakeHold` checks that both ends exist and calls the subclass's `Create`, which
 * fills in a definition and passes it to `Register`. `mJoint` is null while nothing is held, and
 * `Release` returns it to that.
 */
#include "engine/physics/Joint2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace keld {

REGISTER_CLASS(HingeJoint2D);
REGISTER_CLASS(DistanceJoint2D);
REGISTER_CLASS(FixedJoint2D);

void Joint2D::Describe(Fields& fields) {
    fields("connectedBody", mConnectedBody)("breakForce", mBreakForce)("enableCollision", mEnableCollision)(
        "holdsWorld", mHoldsWorld);
}

void Joint2D::OnEnable() {
    // The flag keeps a joint that is enabled again from being listed twice.
    if (!std::exchange(mListed, true)) PhysicsWorld::Instance().Add(*this);
}

void Joint2D::Connect(RigidBody2D* body) {
    Release();
    mConnectedBody = body;
}

void Joint2D::Break() {
    Connect(nullptr);
    SetEnabled(false);
    Remove();
}

void Joint2D::TakeHold() {
    // With a connected body, waits until that has a physics body; without one, goes on only if the
    // joint may hold the world.
    if (mConnectedBody ? !mConnectedBody->mBody : !mHoldsWorld) return;
    const RigidBody2D* own = Sibling<RigidBody2D>();
    if (!own || !own->mBody || own == mConnectedBody) return;
    // Overwrites `mJoint`, so no joint may be held on entry. The other body comes first, which
    // makes it Box2D's body A.
    mJoint =
        Create(mConnectedBody ? mConnectedBody->mBody->Box() : PhysicsWorld::Instance().Ground(), own->mBody->Box());
}

b2Joint* Joint2D::Register(b2JointDef& definition) {
    definition.collideConnected = mEnableCollision;
    definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
    return PhysicsWorld::Instance().Box().CreateJoint(&definition);
}

void Joint2D::Release() {
    if (mJoint) PhysicsWorld::Instance().Box().DestroyJoint(std::exchange(mJoint, nullptr));
}

void HingeJoint2D::Describe(Fields& fields) {
    Joint2D::Describe(fields);
    fields("anchor", mAnchor)("connectedAnchor", mConnectedAnchor)("autoConnectedAnchor", mAutoConnectedAnchor);
    fields("useLimits", mUseLimits)("lowerAngle", mLowerAngle)("upperAngle", mUpperAngle);
}

// Limits are measured from the bodies' relative angle less whole turns, not from the starting
// pose: with `own` at 370 degrees and `other` at 0, the reference becomes 360 and the joint starts
// at 10.
b2Joint* HingeJoint2D::Create(b2Body& other, b2Body& own) {
    b2RevoluteJointDef definition;
    definition.Initialize(&other, &own, ToBox(GetNode().ToWorld(mAnchor)));
    if (!mAutoConnectedAnchor) {
        // Without a connected body, the connected anchor is already a world point.
        const Vec2 point = ConnectedBody() ? ConnectedBody()->GetNode().ToWorld(mConnectedAnchor) : mConnectedAnchor;
        definition.localAnchorA = other.GetLocalPoint(ToBox(point));
    }
    // Whole turns between the two bodies do not count towards the limits.
    definition.referenceAngle -= DeltaAngle(0, definition.referenceAngle * kRadToDeg) * kDegToRad;
    definition.enableLimit = mUseLimits;
    // Box2D requires lower <= upper: 30 and 10 become 10 and 10.
    definition.lowerAngle = std::min(mLowerAngle, mUpperAngle) * kDegToRad;
    definition.upperAngle = mUpperAngle * kDegToRad;
    return Register(definition);
}

void DistanceJoint2D::Describe(Fields& fields) {
    Joint2D::Describe(fields);
    fields("frequency", mFrequency);
}

b2Joint* DistanceJoint2D::Create(b2Body& other, b2Body& own) {
    b2DistanceJointDef definition;
    definition.Initialize(&other, &own, other.GetPosition(), own.GetPosition());
    // `Initialize` fixes the length at the present distance, a stiff rod. A frequency frees both
    // length limits, leaving a spring about that length with a damping ratio of 1.
    if (mFrequency > 0) {
        definition.minLength = 0;
        definition.maxLength = b2_maxFloat;
        b2LinearStiffness(definition.stiffness, definition.damping, mFrequency, 1, &other, &own);
    }
    return Register(definition);
}

b2Joint* FixedJoint2D::Create(b2Body& other, b2Body& own) {
    b2WeldJointDef definition;
    definition.Initialize(&other, &own, own.GetPosition());
    return Register(definition);
}

}  // namespace keld
