#pragma once

#include <memory>

#include "engine/physics/Collider2D.h"

namespace keld {

/// Moved by forces; moved only by its velocity; not moved at all.
enum class BodyType { Dynamic, Kinematic, Static };
DESCRIBE_ENUM(BodyType, Dynamic, Kinematic, Static)

/// Lets the physics move its node. Setting the node's transform teleports the body. An inactive one is out of the
/// world: it has no velocity and takes no force.
class RigidBody2D : public Component {
public:
    RigidBody2D();
    ~RigidBody2D() override;

    BodyType Type() const { return mType; }
    void SetType(BodyType type);
    /// The mass is what is set here, whatever the colliders' size.
    float Mass() const { return mMass; }
    void SetMass(float mass);
    void SetGravityScale(float scale);
    void SetFreezeRotation(bool frozen);
    const PhysicsMaterial2D& Material() const { return mMaterial; }
    void SetMaterial(const PhysicsMaterial2D& material);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees a second, counter-clockwise.
    void SetAngularVelocity(float degrees);
    /// Acts on the centre during the next fixed step.
    void AddForce(Vec2 force);
    /// Holds the body to this speed on each axis all through the next fixed step, however strong the forces.
    void LimitSpeed(float speed);
    void AddImpulse(Vec2 impulse);
    /// Puts the body there; unlike a teleport it is drawn moving. Call it in a fixed update.
    void MovePosition(Vec2 position);
    bool IsSleeping() const;
    /// How far from its node's position the body will be drawn in this frame, between two steps.
    Vec2 DrawnOffset() const;

    void Describe(Fields& fields) override;

private:
    friend class Collider2D;
    friend class Joint2D;
    friend class PhysicsBody;

    void OnEnable() override;
    void OnDisable() override;
    void Apply();

    BodyType mType = BodyType::Dynamic;
    float mMass = 1, mGravityScale = 1, mLinearDamping = 0, mAngularDamping = 0.05f;
    bool mFreezeRotation = false;
    PhysicsMaterial2D mMaterial;
    std::unique_ptr<PhysicsBody> mBody;
};

}  // namespace keld
