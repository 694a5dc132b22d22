#pragma once

#include <memory>

#include "engine/scene/Node.h"

class b2Fixture;

namespace keld {

class PhysicsBody;
class RigidBody2D;

/// How a surface grips and bounces. A data asset, or a field of a body.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0;

    void Describe(Fields& fields) { fields("friction", friction)("bounciness", bounciness); }
};

/// A shape that collides, or as a trigger only reports what enters it. It is part of the nearest `RigidBody2D` at or
/// above its node; without one it stands still, wherever its node is put.
class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool IsTrigger() const { return mIsTrigger; }
    void SetTrigger(bool trigger);
    Vec2 Offset() const { return mOffset; }
    /// The point of the shape nearest to `point`; `point` itself when it lies inside.
    Vec2 ClosestPoint(Vec2 point) const;
    /// Null for a collider that stands still.
    RigidBody2D* AttachedBody() const;

    void Describe(Fields& fields) override;

protected:
    /// A box when `radius` is 0, else a circle; in the node's own units.
    struct Shape {
        Vec2 size;
        float radius = 0;
    };

    /// Has the shape built again before the next step or query.
    void Reshape();

    Shape mShape;

private:
    friend class ContactQueue;
    friend class PhysicsBody;
    friend class PhysicsWorld;
    friend class RigidBody2D;

    void OnEnable() override { Reshape(); }
    void OnDisable() override;
    /// Joins the body that it belongs to.
    void Attach();

    Vec2 mOffset;
    bool mIsTrigger = false;
    /// Counts while the collider has no rigid body.
    PhysicsMaterial2D mMaterial;

    PhysicsBody* mBody = nullptr;
    std::unique_ptr<PhysicsBody> mOwnBody;
    b2Fixture* mFixture = nullptr;
    std::string mLayerName;
    int mLayer = 0;
};

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() { mShape.size = {1, 1}; }
    Vec2 Size() const { return mShape.size; }
    void SetSize(Vec2 size);
    void Describe(Fields& fields) override;
};

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() { mShape.radius = 0.5f; }
    float Radius() const { return mShape.radius; }
    void SetRadius(float radius);
    void Describe(Fields& fields) override;
};

/// A second base for components that want the contacts of their node's colliders and body. Contacts are delivered
/// after the step, so a handler may change or destroy anything.
class ContactListener {
public:
    virtual void OnCollisionEnter(Collider2D& /*other*/) {}
    /// In every step after the first, while either body is awake. A listener that does not override it costs nothing.
    virtual void OnCollisionStay(Collider2D& /*other*/) { mHearsStay = false; }
    /// Either collider is a trigger. There is no exit for one that is destroyed or hidden.
    virtual void OnTriggerEnter(Collider2D& /*other*/) {}
    virtual void OnTriggerExit(Collider2D& /*other*/) {}

protected:
    ~ContactListener() = default;

private:
    friend class ContactQueue;
    bool mHearsStay = true;
};

}  // namespace keld
