#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace keld {

REGISTER_CLASS(BoxCollider2D);
REGISTER_CLASS(CircleCollider2D);

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

void Collider2D::Describe(Fields& fields) {
    fields("offset", mOffset)("trigger", mIsTrigger);
    mMaterial.Describe(fields);
}

void Collider2D::SetTrigger(bool trigger) {
    mIsTrigger = trigger;
    Reshape();
}

Vec2 Collider2D::ClosestPoint(Vec2 point) const {
    const Vec2 local = GetNode().ToLocal(point) - mOffset;
    const Vec2 half = mShape.size / 2;
    const Vec2 nearest = mShape.radius > 0 ? MoveTowards(Vec2(), local, mShape.radius)
                                           : Vec2(Clamp(local.x, -half.x, half.x), Clamp(local.y, -half.y, half.y));
    return nearest == local ? point : GetNode().ToWorld(nearest + mOffset);
}

// An attached collider moves with the body that it was added to. Only one not yet attached looks among its parents,
// which casts each of their components on the way: contacts ask this of both colliders of every touch, hundreds in a
// new wall's first step.
RigidBody2D* Collider2D::AttachedBody() const {
    if (mBody) return mBody->Rigid();
    RigidBody2D* rigid = GetNode().GetInParents<RigidBody2D>();
    return rigid && rigid->mBody ? rigid : nullptr;
}

void Collider2D::Reshape() {
    OnDisable();
    if (GetNode().IsActive()) PhysicsWorld::Instance().AttachLater(*this);
}

void Collider2D::OnDisable() {
    if (mBody) mBody->Remove(*this);
    mOwnBody.reset();
}

void Collider2D::Attach() {
    if (RigidBody2D* rigid = AttachedBody()) return rigid->mBody->Add(*this);
    mOwnBody = std::make_unique<PhysicsBody>(GetNode(), nullptr);
    mOwnBody->Add(*this);
}

void BoxCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields("size", mShape.size);
}

void BoxCollider2D::SetSize(Vec2 size) {
    mShape.size = size;
    Reshape();
}

void CircleCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields("radius", mShape.radius);
}

void CircleCollider2D::SetRadius(float radius) {
    mShape.radius = radius;
    Reshape();
}

}  // namespace keld
