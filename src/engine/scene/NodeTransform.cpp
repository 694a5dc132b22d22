/*
 * Keeps each node's world transform as a lazily computed cache over its local one. Setters store
 * local values and mark the subtree stale; `UpdateWorld` recomputes on the next read. World
 * setters convert through the parent and end in the local setters.
 */
#include "engine/scene/Node.h"

namespace keld {
namespace {

/// A mirrored parent turns its children the other way round.
float TurnDirection(const Node& parent) { return parent.WorldMatrix().Determinant() < 0 ? -1.0f : 1.0f; }

}  // namespace

// Everything below a stale node is stale too, so the walk can stop there.
void Node::MarkMoved() {
    if (std::exchange(mWorldStale, true)) return;
    for (Node* child : mChildren) child->MarkMoved();
}

void Node::UpdateWorld() const {
    mWorld = Affine::From(mPosition.XY(), mRotation, mScale);
    mWorldZ = mPosition.z;
    if (mParent) {
        // This call also refreshes the parent's `mWorldZ`, so it must come before the sum below.
        // It leaves no stale node above a fresh one, which `MarkMoved` relies on.
        mWorld = mParent->WorldMatrix() * mWorld;
        mWorldZ += mParent->mWorldZ;
    }
    mWorldStale = false;
    ++mTransformVersion;
}

void Node::SetLocalPosition(Vec3 position) {
    if (std::exchange(mPosition, position) != position) MarkMoved();
}

void Node::SetLocalRotation(float degrees) {
    if (std::exchange(mRotation, degrees) != degrees) MarkMoved();
}

void Node::SetLocalScale(Vec2 scale) {
    if (std::exchange(mScale, scale) != scale) MarkMoved();
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(mParent ? Vec3(mParent->ToLocal(position.XY()), position.z - mParent->Position().z) : position);
}

void Node::SetXY(Vec2 position) { SetLocalXY(mParent ? mParent->ToLocal(position) : position); }

// Under a mirrored parent at 30 degrees, a local 10 gives 20; `SetRotation(20)` yields (20 - 30) *
// -1 = 10 again.
float Node::Rotation() const { return mParent ? mParent->Rotation() + mRotation * TurnDirection(*mParent) : mRotation; }

void Node::SetRotation(float degrees) {
    SetLocalRotation(mParent ? (degrees - mParent->Rotation()) * TurnDirection(*mParent) : degrees);
}

Vec2 Node::WorldScale() const { return mParent ? mParent->WorldScale() * mScale : mScale; }

}  // namespace keld
