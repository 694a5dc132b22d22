#pragma once

#include <box2d/box2d.h>

#include <vector>

#include "engine/physics/RigidBody2D.h"

// Private to the physics sources.

namespace keld {

inline b2Vec2 ToBox(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromBox(b2Vec2 v) { return {v.x, v.y}; }

inline Collider2D& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

/// A Box2D body that follows a node and moves it: that of a `RigidBody2D`, or of a collider without one.
class PhysicsBody {
public:
    PhysicsBody(Node& node, RigidBody2D* rigid);
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    b2Body& Box() const { return *mBox; }
    Node& GetNode() const { return mNode; }
    RigidBody2D* Rigid() const { return mRigid; }

    void Add(Collider2D& collider);
    void Remove(Collider2D& collider);
    /// Passes on type, mass and material. Box2D works out a mass of its own whenever a body changes.
    void ApplySettings();

    /// Takes over what the game has done to the node: moves, scaling and changes of layer (unless `layersKept` says
    /// that no node has changed its layer since the last look).
    void FollowNode(bool layersKept = false);
    void MoveTo(Vec2 position);
    /// Puts the node where the step left the body.
    void MoveNode();
    /// Puts the node between its last two steps for drawing, and back again.
    void ShowBlended(float blend);
    void ShowExact();
    Vec2 LastMove() const { return mCurrent.position - mPrevious.position; }

    /// Brakes the body to `mSpeedLimit`, which lasts for one fixed step.
    void KeepSpeedLimit();

    std::optional<float> mSpeedLimit;
    /// Whether a listener may want the lasting contacts of this body.
    bool mReportsStay = true;

private:
    struct Placement {
        Vec2 position;
        float degrees = 0;

        bool operator==(const Placement&) const = default;
    };

    /// What placing the node needs of its parent, kept for as long as the parent stays where it is: a wall's bricks
    /// are placed several times a frame, and each time the parent's turn would be summed over all its ancestors.
    struct ParentFrame {
        ObjectId parent;
        uint32_t version = 0;
        float degrees = 0, direction = 1;
        Affine inverse;
    };

    void CreateFixture(Collider2D& collider);
    void Teleport();
    void Place(Placement placement);
    const ParentFrame& FrameOf(const Node& parent);
    bool WasMoved() const { return mNode.TransformVersion() != mVersion; }

    // What every step and frame reads comes first, together.
    Node& mNode;
    RigidBody2D* mRigid;
    b2Body* mBox;
    std::vector<Collider2D*> mColliders;
    Placement mPrevious, mCurrent;
    uint32_t mVersion;
    bool mBlended = false;
    ParentFrame mParentFrame;
    Vec2 mScale;
};

}  // namespace keld
