#pragma once

#include <box2d/box2d.h>

#include <cmath>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "WallCollapse.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
// The game's own Box2D world, whose bodies and joints the bare wall copies.
#include "engine/physics/PhysicsWorld.h"
#include "level/wall/BrickDropCheck.h"

namespace keld {

/// Lets bodies pass through each other as the game's world does: by their layers, and a trigger never meets a body
/// that is fixed where it was put.
class BareFilter : public b2ContactFilter {
public:
    /// What a fixture of a node on this layer carries: its layer's index, and whether its body is fixed.
    uintptr_t Mark(const std::string& layer, bool fixed) { return IndexOf(layer) << 1 | (fixed ? 1 : 0); }

private:
    uintptr_t IndexOf(const std::string& layer) {
        const auto found = std::ranges::find(mNames, layer);
        if (found != mNames.end()) return found - mNames.begin();
        mIgnored.emplace_back();
        for (size_t other = 0; other < mNames.size(); ++other) {
            if (!Physics2D::GetIgnoreLayerCollision(layer, mNames[other])) continue;
            mIgnored.back().push_back(other);
            mIgnored[other].push_back(mNames.size());
        }
        if (Physics2D::GetIgnoreLayerCollision(layer, layer)) mIgnored.back().push_back(mNames.size());
        mNames.push_back(layer);
        return mNames.size() - 1;
    }

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const uintptr_t first = a->GetUserData().pointer, second = b->GetUserData().pointer;
        if ((first & second & 1) && (a->IsSensor() || b->IsSensor())) return false;
        const std::vector<uintptr_t>& ignored = mIgnored[first >> 1];
        return std::ranges::find(ignored, second >> 1) == ignored.end();
    }

    std::vector<std::string> mNames;
    std::vector<std::vector<uintptr_t>> mIgnored;
};

/// A plain copy of a shape, which Box2D's fixtures only borrow.
inline std::shared_ptr<const b2Shape> CopyOf(const b2Shape& shape) {
    if (shape.GetType() == b2Shape::e_circle)
        return std::make_shared<b2CircleShape>(static_cast<const b2CircleShape&>(shape));
    if (shape.GetType() == b2Shape::e_polygon)
        return std::make_shared<b2PolygonShape>(static_cast<const b2PolygonShape&>(shape));
    throw std::logic_error("A wall holds a shape that the bare world does not copy");
}

/// The game's bodies and joints of a wall and of the floor around it, with its slabs and pits, as they stand when the
/// collapse starts: placed, moving, weighed and jointed as in the game. It is taken before the game's own run of the
/// wall, and the bare world is built from it after that run, just before its collapse, as it was before.
class WallCopy {
public:
    explicit WallCopy(const std::vector<BrickCtr*>& bricks) {
        const std::map<const Node*, b2Body*> game = GameBodies();
        std::vector<std::pair<b2Body*, const Node*>> copied;
        for (Collider2D* collider : Physics2D::OverlapCircle(bricks.front()->GetNode().XY(), kFloorReach)) {
            const Node& node = collider->GetNode();
            if (node.Tag() == "Wall" || node.Get<BrickDropCheck>()) copied.emplace_back(game.at(&node), &node);
        }
        for (const BrickCtr* brick : bricks) copied.emplace_back(game.at(&brick->GetNode()), &brick->GetNode());
        // In the game's order, so that the islands are solved in the same order.
        std::ranges::sort(copied, {}, [](const auto& entry) { return GameOrder(*entry.first); });
        std::map<const b2Body*, size_t> places;
        for (const auto& [body, node] : copied) {
            places[body] = mBodies.size();
            mBodies.push_back(CopyBody(*body, *node, node->Get<BrickCtr>() != nullptr));
        }
        for (const BrickCtr* brick : bricks) mBricks.push_back(places.at(game.at(&brick->GetNode())));

        std::map<const Joint2D*, JointKey> keys;
        for (const auto& [key, joint] : WallJoints(bricks)) keys[joint.Get()] = key;
        std::vector<b2Joint*> joints;
        for (b2Joint* joint = PhysicsWorld::Instance().Box().GetJointList(); joint; joint = joint->GetNext()) {
            if (places.contains(joint->GetBodyA()) && places.contains(joint->GetBodyB())) joints.push_back(joint);
        }
        // The world lists its newest joint first.
        for (b2Joint* joint : joints | std::views::reverse) {
            const auto* own = reinterpret_cast<const Joint2D*>(joint->GetUserData().pointer);
            mJoints.push_back({CopyJoint(*joint), places.at(joint->GetBodyA()), places.at(joint->GetBodyB()),
                               own->mBreakForce, keys.at(own)});
        }
    }

    struct Fixture {
        b2FixtureDef definition;
        std::shared_ptr<const b2Shape> shape;
    };
    struct Body {
        b2BodyDef definition;
        std::vector<Fixture> fixtures;
        b2MassData mass;
    };
    struct Joint {
        std::variant<b2DistanceJointDef, b2WeldJointDef> definition;
        /// The bodies that it ties, by their places in the copy.
        size_t first, second;
        float breakForce;
        JointKey key;
    };

    /// In the game's order.
    std::vector<Body> mBodies;
    /// The body of each of the game's bricks, in the order of the wall's list.
    std::vector<size_t> mBricks;
    std::vector<Joint> mJoints;
    BareFilter mFilter;

private:
    static constexpr float kFloorReach = 12;

    /// Box2D lists the newest body first; the game's bodies stand in the order of its list.
    static int GameOrder(b2Body& body) {
        int index = 0;
        for (b2Body* other = PhysicsWorld::Instance().Box().GetBodyList(); other && other != &body;
             other = other->GetNext())
            ++index;
        return -index;
    }

    Body CopyBody(b2Body& game, const Node& node, bool isBrick) {
        Body copy;
        b2BodyDef& definition = copy.definition;
        definition.type = game.GetType();
        definition.position = game.GetPosition();
        definition.angle = game.GetAngle();
        definition.linearVelocity = game.GetLinearVelocity();
        definition.angularVelocity = game.GetAngularVelocity();
        definition.linearDamping = game.GetLinearDamping();
        definition.angularDamping = game.GetAngularDamping();
        definition.gravityScale = game.GetGravityScale();
        definition.fixedRotation = game.IsFixedRotation();
        // A brick sleeps when the game's does.
        definition.allowSleep = game.IsSleepingAllowed() && !isBrick;
        definition.awake = game.IsAwake();
        for (b2Fixture* fixture = game.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            Fixture& added = copy.fixtures.emplace_back(b2FixtureDef{}, CopyOf(*fixture->GetShape()));
            added.definition.friction = fixture->GetFriction();
            added.definition.restitution = fixture->GetRestitution();
            added.definition.restitutionThreshold = fixture->GetRestitutionThreshold();
            added.definition.density = fixture->GetDensity();
            added.definition.isSensor = fixture->IsSensor();
            added.definition.filter = fixture->GetFilterData();
            added.definition.userData.pointer = mFilter.Mark(node.Layer(), !isBrick);
        }
        game.GetMassData(&copy.mass);
        return copy;
    }

    static std::variant<b2DistanceJointDef, b2WeldJointDef> CopyJoint(b2Joint& game) {
        if (game.GetType() == e_distanceJoint) {
            const auto& spring = static_cast<const b2DistanceJoint&>(game);
            b2DistanceJointDef definition;
            definition.length = spring.GetLength();
            definition.minLength = spring.GetMinLength();
            definition.maxLength = spring.GetMaxLength();
            return CopyShared(spring, definition);
        }
        if (game.GetType() == e_weldJoint) {
            const auto& weld = static_cast<const b2WeldJoint&>(game);
            b2WeldJointDef definition;
            definition.referenceAngle = weld.GetReferenceAngle();
            return CopyShared(weld, definition);
        }
        throw std::logic_error("A wall holds a joint that the bare world does not copy");
    }

    /// The anchors, stiffness, damping and collisions that the distance and weld joints share.
    template <class GameJoint, class Definition>
    static Definition CopyShared(const GameJoint& game, Definition& definition) {
        definition.localAnchorA = game.GetLocalAnchorA();
        definition.localAnchorB = game.GetLocalAnchorB();
        definition.stiffness = game.GetStiffness();
        definition.damping = game.GetDamping();
        definition.collideConnected = game.GetCollideConnected();
        return definition;
    }
};

/// A copy of a wall in a Box2D world of its own. It measures each joint's load as the game does, and follows the
/// game's run of the same wall in what breaks, falls and sleeps.
class BareWall {
public:
    BareWall(const WallCopy& copy, CollapseRecord record) : mFilter(copy.mFilter), mRecord(std::move(record)) {
        mWorld.SetContinuousPhysics(false);
        mWorld.SetAutoClearForces(false);
        mWorld.SetContactFilter(&mFilter);
        std::vector<b2Body*> bodies;
        for (const WallCopy::Body& body : copy.mBodies) bodies.push_back(AddBody(body));
        for (size_t place : copy.mBricks) mBricks.push_back(bodies[place]);
        for (const WallCopy::Joint& joint : copy.mJoints) {
            const auto broken = mRecord.broken.find(joint.key);
            mJoints.push_back({AddJoint(joint, *bodies[joint.first], *bodies[joint.second]), joint.breakForce,
                               broken == mRecord.broken.end() ? CollapseRecord::kNever : broken->second});
        }
    }

    [[gnu::noinline]] void Collapse() {
        for (size_t i = 0; i < mBricks.size(); i += kShoveEvery)
            mBricks[i]->ApplyLinearImpulseToCenter({kShove.x, kShove.y}, true);
        for (int step = 0; step < kSteps; ++step) {
            for (int i = 0; i < Physics2D::kSubSteps; ++i)
                mWorld.Step(kSubStep, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
            mWorld.ClearForces();
            BreakJoints(step);
            Collect(step);
            Sleep(mRecord.asleep[step]);
        }
    }

private:
    struct Joint {
        b2Joint* joint;
        float breakForce;
        /// The step after which it broke in the game.
        int breaksAfter;
    };

    static constexpr float kSubStep = Time::kFixedDelta / Physics2D::kSubSteps;

    b2Body* AddBody(const WallCopy::Body& copy) {
        b2Body* body = mWorld.CreateBody(&copy.definition);
        for (const WallCopy::Fixture& fixture : copy.fixtures) {
            b2FixtureDef definition = fixture.definition;
            definition.shape = fixture.shape.get();
            body->CreateFixture(&definition);
        }
        body->SetMassData(&copy.mass);
        return body;
    }

    b2Joint* AddJoint(const WallCopy::Joint& copy, b2Body& first, b2Body& second) {
        return std::visit(
            [&](auto definition) {
                definition.bodyA = &first;
                definition.bodyB = &second;
                return mWorld.CreateJoint(&definition);
            },
            copy.definition);
    }

    /// Weighs every joint of finite strength, and lets go of those that broke in the game.
    void BreakJoints(int step) {
        int overloaded = 0;
        std::erase_if(mJoints, [&](const Joint& joint) {
            if (std::isfinite(joint.breakForce) &&
                joint.joint->GetReactionForce(1 / kSubStep).Length() > joint.breakForce)
                ++overloaded;
            const bool breaks = step >= joint.breaksAfter;
            if (breaks) mWorld.DestroyJoint(joint.joint);
            return breaks;
        });
        benchmark::DoNotOptimize(overloaded);
    }

    /// What the game's pits collected leaves the world.
    void Collect(int step) {
        for (size_t i = 0; i < mBricks.size(); ++i) {
            b2Body* brick = mBricks[i];
            if (!brick || step < mRecord.collected[i]) continue;
            std::erase_if(mJoints, [brick](const Joint& joint) {
                return joint.joint->GetBodyA() == brick || joint.joint->GetBodyB() == brick;
            });
            mWorld.DestroyBody(std::exchange(mBricks[i], nullptr));
        }
    }

    void Sleep(const std::vector<bool>& asleep) {
        for (size_t i = 0; i < mBricks.size(); ++i) {
            if (mBricks[i] && mBricks[i]->IsAwake() == asleep[i]) mBricks[i]->SetAwake(!asleep[i]);
        }
    }

    BareFilter mFilter;
    b2World mWorld{{Physics2D::Gravity().x, Physics2D::Gravity().y}};
    CollapseRecord mRecord;
    /// The copy of each of the game's bricks, in the order of the wall's list; null once collected.
    std::vector<b2Body*> mBricks;
    std::vector<Joint> mJoints;
};

}  // namespace keld
