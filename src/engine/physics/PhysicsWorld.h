#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/ContactQueue.h"
#include "engine/physics/Joint2D.h"

// Private to the physics sources.

namespace keld {

/// The Box2D world, with the bodies, colliders and joints of the active nodes.
class PhysicsWorld : public Singleton<PhysicsWorld>, private b2ContactFilter {
public:
    PhysicsWorld();

    b2World& Box() { return mBox; }
    /// What a joint without a second body holds on to.
    b2Body& Ground() { return *mGround; }

    void Add(PhysicsBody& body) { mBodies.push_back(&body); }
    void Remove(PhysicsBody& body) { std::erase(mBodies, &body); }
    /// Lists a running joint; one that stops running leaves the list at the next step.
    void Add(Joint2D& joint);
    /// A collider waits for the next step or query, by when its body is there too.
    void AttachLater(Collider2D& collider) { mUnattached.push_back(collider); }

    int LayerIndex(const std::string& name);
    void Ignore(const std::string& first, const std::string& second);
    bool Ignores(int first, int second) const {
        return std::ranges::find(mLayers[first].ignored, second) != mLayers[first].ignored.end();
    }

    /// Brings the world up to date with the scene.
    void Synchronise();
    void Step();
    void ShowBlended();
    void ShowExact();

private:
    struct Layer {
        std::string name;
        std::vector<int> ignored;
    };

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BreakOverloadedJoints();

    ContactQueue mContacts;
    b2World mBox{{0, 0}};
    b2Body* mGround;
    std::vector<PhysicsBody*> mBodies;
    /// Those of the current step that keep a speed limit.
    std::vector<PhysicsBody*> mLimited;
    /// `Node::LayerChanges()` when the bodies last looked at their layers.
    uint64_t mLayerChanges = 0;
    struct ListedJoint {
        uint64_t listing;
        Ref<Joint2D> joint;
    };

    /// The running joints, in the order in which they were first enabled.
    std::vector<ListedJoint> mJoints;
    uint64_t mJointsListed = 0;
    std::vector<Ref<Collider2D>> mUnattached;
    std::vector<Layer> mLayers;
};

}  // namespace keld
