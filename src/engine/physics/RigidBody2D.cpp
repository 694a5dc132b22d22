/*
 * Keeps a body's settings in the component, where they outlast the PhysicsBody that exists only
 * from OnEnable to OnDisable. Setters store their value first and then call Apply, which does
 * nothing while there is no body. Velocities, forces and the speed limit go straight to the live
 * body, so a call made while it is disabled is lost.
 */
#include "engine/physics/RigidBody2D.h"

#include "engine/core/Time.h"
#include "engine/physics/PhysicsBody.h"

namespace keld {

REGISTER_CLASS(RigidBody2D);

RigidBody2D::RigidBody2D() = default;
RigidBody2D::~RigidBody2D() = default;

void RigidBody2D::Describe(Fields& fields) {
    fields("bodyType", mType)("mass", mMass)("gravityScale", mGravityScale)("freezeRotation", mFreezeRotation);
    fields("linearDamping", mLinearDamping)("angularDamping", mAngularDamping);
    mMaterial.Describe(fields);
}

void RigidBody2D::OnEnable() {
    mBody = std::make_unique<PhysicsBody>(GetNode(), this);
    // The body is made before this loop, so that it is already there when the colliders reshape.
    for (Collider2D* collider : GetNode().GetAllInChildren<Collider2D>(false)) {
        if (collider->mOwnBody) collider->Reshape();
    }
}

void RigidBody2D::OnDisable() { mBody.reset(); }

void RigidBody2D::Apply() {
    if (mBody) mBody->ApplySettings();
}

void RigidBody2D::SetType(BodyType type) {
    // The exchange yields the old type, so setting the same type again leaves the body untouched.
    if (std::exchange(mType, type) != type) Apply();
}

void RigidBody2D::SetMass(float mass) {
    mMass = mass;
    Apply();
}

void RigidBody2D::SetGravityScale(float scale) {
    mGravityScale = scale;
    Apply();
}

void RigidBody2D::SetFreezeRotation(bool frozen) {
    mFreezeRotation = frozen;
    Apply();
}

void RigidBody2D::SetMaterial(const PhysicsMaterial2D& material) {
    mMaterial = material;
    Apply();
}

Vec2 RigidBody2D::Velocity() const { return mBody ? FromBox(mBody->Box().GetLinearVelocity()) : Vec2(); }

void RigidBody2D::SetVelocity(Vec2 velocity) {
    if (mBody) mBody->Box().SetLinearVelocity(ToBox(velocity));
}

void RigidBody2D::SetAngularVelocity(float degrees) {
    if (mBody) mBody->Box().SetAngularVelocity(degrees * kDegToRad);
}

void RigidBody2D::AddForce(Vec2 force) {
    // The true wakes a sleeping body, which would otherwise ignore the force.
    if (mBody && mType == BodyType::Dynamic) mBody->Box().ApplyForceToCenter(ToBox(force), true);
}

void RigidBody2D::LimitSpeed(float speed) {
    if (mBody) mBody->mSpeedLimit = speed;
}

void RigidBody2D::AddImpulse(Vec2 impulse) {
    if (mBody && mType == BodyType::Dynamic) mBody->Box().ApplyLinearImpulseToCenter(ToBox(impulse), true);
}

void RigidBody2D::MovePosition(Vec2 position) { mBody ? mBody->MoveTo(position) : GetNode().SetXY(position); }

// After a move of (8, 0), a blend of 0.25 gives (-6, 0): the drawing trails the node and catches
// up as the blend nears 1.
Vec2 RigidBody2D::DrawnOffset() const { return mBody ? mBody->LastMove() * (Time::FixedBlend() - 1) : Vec2(); }

bool RigidBody2D::IsSleeping() const { return !mBody || !mBody->Box().IsAwake(); }

}  // namespace keld
