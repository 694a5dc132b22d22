#pragma once

#include "app/core/CustomBehaviour.h"
#include "engine/physics/RigidBody2D.h"

namespace keld {

class Rig;
class SpriteRenderer;

/// A heavy star that falls on the wall. It bursts after lying on bricks for a moment, or as it meets the ground.
class StarProp : public CustomBehaviour, public ContactListener {
public:
    void Describe(Fields& fields) override;

    Ref<RigidBody2D> mRigidBody2D;

private:
    void OnFixedUpdate() override;
    void OnCollisionEnter(Collider2D& other) override;
    void OnCollisionStay(Collider2D& other) override;
    void Burst();

    Ref<Collider2D> mBoxCollider2D;
    Ref<SpriteRenderer> mSpriteRenderer;
    Ref<Rig> mSkeletonAnimation;
    /// How long it has lain on bricks, and how long it has left.
    float mTime = 0, mActiveTime = 5;
};

}  // namespace keld
