/*
 * Drives a wall of the game through its collapse and records, step by step, what became of its
 * bricks and joints. WatchGameCollapse lists the joints while they still hold, shoves the bricks,
 * then ticks the world and looks at Box2D's bodies after each tick. Bricks are known by their
 * places in the list throughout, since the nodes themselves may go during the run.
 */
#include "WallCollapse.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
// The game's own Box2D world, whose bodies and joints the bare wall copies.
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace keld {

std::map<const Node*, b2Body*> GameBodies() {
    std::map<const Node*, b2Body*> bodies;
    b2World& world = PhysicsWorld::Instance().Box();
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const Collider2D& collider = ColliderOf(*fixture);
            const RigidBody2D* rigid = collider.AttachedBody();
            // A collider without a rigid body is entered under its own node. Several colliders of
            // one body write the same entry again, which does no harm.
            bodies[rigid ? &rigid->GetNode() : &collider.GetNode()] = body;
        }
    }
    for (b2Joint* joint = world.GetJointList(); joint; joint = joint->GetNext()) {
        const auto* own = reinterpret_cast<const Joint2D*>(joint->GetUserData().pointer);
        bodies[&own->GetNode()] = joint->GetBodyB();
        // The joint's own node goes with body B and the connected one with body A. A joint without
        // a connected body gives only the first entry.
        if (own->ConnectedBody()) bodies[&own->ConnectedBody()->GetNode()] = joint->GetBodyA();
    }
    return bodies;
}

void Shove(const std::vector<BrickCtr*>& bricks) {
    // With kShoveEvery at 3 this takes the bricks at places 0, 3, 6 and so on, so the same list is
    // always shoved in the same way.
    for (size_t i = 0; i < bricks.size(); i += kShoveEvery) bricks[i]->Sibling<RigidBody2D>()->AddImpulse(kShove);
}

std::vector<std::pair<JointKey, Ref<Joint2D>>> WallJoints(const std::vector<BrickCtr*>& bricks) {
    std::map<const Node*, size_t> places;
    for (size_t i = 0; i < bricks.size(); ++i) places[&bricks[i]->GetNode()] = i;
    std::vector<std::pair<JointKey, Ref<Joint2D>>> joints;
    for (size_t i = 0; i < bricks.size(); ++i) {
        for (Joint2D* joint : bricks[i]->GetNode().GetAllInChildren<Joint2D>()) {
            // A joint to nothing, or to a body outside the list, ends up at places.end() and is
            // left out, as it has no second place for its key.
            const auto other = joint->ConnectedBody() ? places.find(&joint->ConnectedBody()->GetNode()) : places.end();
            if (joint->IsHolding() && other != places.end()) joints.emplace_back(JointKey{i, other->second}, joint);
        }
    }
    return joints;
}

CollapseRecord WatchGameCollapse(const std::vector<BrickCtr*>& bricks) {
    // Ticks may destroy bricks, which would leave the raw pointers dangling; a Ref tests false
    // once its brick is gone.
    const std::vector<Ref<BrickCtr>> watched(bricks.begin(), bricks.end());
    const auto joints = WallJoints(bricks);
    Shove(bricks);
    CollapseRecord record;
    record.collected.assign(bricks.size(), CollapseRecord::kNever);
    for (int step = 0; step < kSteps; ++step) {
        World::Tick(Time::kFixedDelta);
        // Built anew after every tick, because the tick may have destroyed bodies that an older
        // map still points to.
        const std::map<const Node*, b2Body*> bodies = GameBodies();
        std::vector<bool>& asleep = record.asleep.emplace_back();
        for (size_t i = 0; i < watched.size(); ++i) {
            const Ref<BrickCtr>& brick = watched[i];
            const auto body = brick ? bodies.find(&brick->GetNode()) : bodies.end();
            // Every brick gets an entry, even one without a body, which counts as awake; so the
            // index stays the brick's place.
            asleep.push_back(body != bodies.end() && !body->second->IsAwake());
            // The minimum keeps the first step: kNever becomes 12 at step 12, and step 13 leaves
            // it at 12.
            if (!brick || brick->GetNode().IsDestroying()) record.collected[i] = std::min(record.collected[i], step);
        }
        for (const auto& [key, joint] : joints) {
            // try_emplace does not overwrite, so the first step at which the joint was found
            // broken stands.
            if (!joint || !joint->IsHolding()) record.broken.try_emplace(key, step);
        }
    }
    return record;
}

}  // namespace keld
