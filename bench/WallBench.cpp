#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <ranges>
#include <sstream>
#include <stdexcept>

#include "drive/Driver.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"
#include "level/controller/BattleManager.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"
#include "level/wall/BrickDropCheck.h"
#include "model/operations/Battle.h"

namespace keld {
namespace {

/// The walls of the game are Wall_01 to Wall_32.
constexpr int kShippedWalls = 32;
constexpr int kSteps = 75;
/// Every third brick is shoved towards the pit with this impulse.
constexpr size_t kShoveEvery = 3;
constexpr Vec2 kShove{-9, 0};
constexpr uint64_t kWallSeed = 7;

/// The game's Box2D body of each node that has one: found through the body's colliders, and for a body without a
/// shape, such as a nail's, through its joints.
std::map<const Node*, b2Body*> GameBodies() {
    std::map<const Node*, b2Body*> bodies;
    b2World& world = PhysicsWorld::Instance().Box();
    for (b2Body* body = world.GetBodyList(); body; body = body->GetNext()) {
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            const Collider2D& collider = ColliderOf(*fixture);
            const RigidBody2D* rigid = collider.AttachedBody();
            bodies[rigid ? &rigid->GetNode() : &collider.GetNode()] = body;
        }
    }
    for (b2Joint* joint = world.GetJointList(); joint; joint = joint->GetNext()) {
        const auto* own = reinterpret_cast<const Joint2D*>(joint->GetUserData().pointer);
        bodies[&own->GetNode()] = joint->GetBodyB();
        if (own->ConnectedBody()) bodies[&own->ConnectedBody()->GetNode()] = joint->GetBodyA();
    }
    return bodies;
}

/// The real game in the pull phase of its first level.
class PullPhase {
public:
    PullPhase() {
        mDriver.Run("skip tutorial");
        mDriver.Run("until scene MainScene");
        ApiHelper::StartBattle(
            1, false, [](int, const BattleChapterData& data) { BattleManager::Instance().OpenBattleScene(data); });
        mDriver.Until([] { return ActiveLevelScene() && ActiveLevelScene()->ActiveWall(); }, "a wall");
        mDriver.Wait(3);
    }

    /// Replaces the wall by a fresh, jointed one that never ends the phase; with the same marked bricks each time.
    std::vector<BrickCtr*> NewWall(const std::string& wallID) {
        SeedGameRandom(kWallSeed);
        ActiveLevelController()->mBrickModPosIndex = 1;
        ActiveLevelScene()->CreateBrickUnit(wallID);
        AllBrickCtr& wall = *ActiveLevelScene()->ActiveWall();
        wall.mBlickRemainingPercentage = -1;
        mDriver.Wait(2);
        return wall.Bricks();
    }

private:
    std::ostringstream mOut;
    Driver mDriver{{}, mOut};
};

/// Every third brick is shoved towards the pit.
void Shove(const std::vector<BrickCtr*>& bricks) {
    for (size_t i = 0; i < bricks.size(); i += kShoveEvery) bricks[i]->Sibling<RigidBody2D>()->AddImpulse(kShove);
}

/// For each step of a collapse, whether each of the wall's bricks lies asleep after it.
using SleepRecord = std::vector<std::vector<bool>>;

/// The game's collapse, noting which bricks Box2D has put to sleep after each step. A wall falls asleep once all its
/// bricks have been nearly still for half a second, which the least difference in the order of its contacts moves
/// by many steps: the bare copy sleeps when the game's wall does, so that both sides solve the same bodies.
SleepRecord WatchGameCollapse(const std::vector<BrickCtr*>& bricks) {
    std::vector<Ref<BrickCtr>> watched(bricks.begin(), bricks.end());
    Shove(bricks);
    SleepRecord record;
    for (int step = 0; step < kSteps; ++step) {
        World::Tick(Time::kFixedDelta);
        const std::map<const Node*, b2Body*> bodies = GameBodies();
        std::vector<bool>& asleep = record.emplace_back();
        for (const Ref<BrickCtr>& brick : watched) {
            const auto body = brick ? bodies.find(&brick->GetNode()) : bodies.end();
            asleep.push_back(body != bodies.end() && !body->second->IsAwake());
        }
    }
    return record;
}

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

/// A copy of the game's bodies and joints of a wall and of the floor around it, in a Box2D world of their own, as
/// they stand when the collapse starts: placed, moving, weighed and jointed as in the game. It keeps the game's rules
/// for the wall: a brick that falls into a pit leaves the world, a spring breaks under a load above its strength or
/// when its brick lies past the drop line.
class BareWall : b2ContactListener {
public:
    BareWall(const std::vector<BrickCtr*>& bricks, const SleepRecord& sleep)
        : mSleep(sleep), mDropLineX(ActiveLevelScene()->mCheckDropPointTran->XY().x) {
        mWorld.SetContinuousPhysics(false);
        mWorld.SetAutoClearForces(false);
        mWorld.SetContactFilter(&mFilter);
        mWorld.SetContactListener(this);
        const std::map<const Node*, b2Body*> game = GameBodies();
        std::map<b2Body*, b2Body*> copies;
        // In the game's order, so that the islands are solved in the same order.
        std::vector<const Node*> floor;
        for (Collider2D* collider : Physics2D::OverlapCircle(bricks.front()->GetNode().XY(), kFloorReach)) {
            const Node& node = collider->GetNode();
            if (node.Tag() == "Wall" || node.Get<BrickDropCheck>()) floor.push_back(&node);
        }
        std::vector<std::pair<b2Body*, const Node*>> copied;
        for (const Node* node : floor) copied.emplace_back(game.at(node), node);
        for (const BrickCtr* brick : bricks) copied.emplace_back(game.at(&brick->GetNode()), &brick->GetNode());
        std::ranges::sort(copied, {}, [](const auto& entry) { return GameOrder(*entry.first); });
        for (const auto& [body, node] : copied) {
            const bool isBrick = node->Get<BrickCtr>() != nullptr;
            b2Body* copy = copies[body] = AddBody(*body, *node, isBrick);
            if (node->Get<BrickDropCheck>()) mPits.push_back(copy);
            if (isBrick) mBricks.push_back(copy);
        }
        for (const BrickCtr* brick : bricks) mInWall.push_back(copies.at(game.at(&brick->GetNode())));
        std::vector<b2Joint*> joints;
        for (b2Joint* joint = PhysicsWorld::Instance().Box().GetJointList(); joint; joint = joint->GetNext()) {
            if (copies.contains(joint->GetBodyA()) && copies.contains(joint->GetBodyB())) joints.push_back(joint);
        }
        // The world lists its newest joint first.
        for (b2Joint* joint : joints | std::views::reverse) {
            AddJoint(*joint, *copies.at(joint->GetBodyA()), *copies.at(joint->GetBodyB()));
        }
    }

    [[gnu::noinline]] void Collapse() {
        for (size_t i = 0; i < mBricks.size(); i += kShoveEvery)
            mBricks[i]->ApplyLinearImpulseToCenter({kShove.x, kShove.y}, true);
        for (int step = 0; step < kSteps; ++step) {
            BreakSpringsPastDropLine();
            for (int i = 0; i < Physics2D::kSubSteps; ++i)
                mWorld.Step(kSubStep, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
            mWorld.ClearForces();
            std::erase_if(mJoints, [this](const Joint& joint) {
                const bool breaks = std::isfinite(joint.breakForce) &&
                                    joint.joint->GetReactionForce(1 / kSubStep).Length() > joint.breakForce;
                if (breaks) mWorld.DestroyJoint(joint.joint);
                return breaks;
            });
            CollectFallen();
            SleepAsInGame(step);
        }
    }

private:
    struct Joint {
        b2Joint* joint;
        float breakForce;
        /// A spring of a brick breaks when the brick lies past the drop line.
        bool isSpring;
    };

    static constexpr float kSubStep = Time::kFixedDelta / Physics2D::kSubSteps;
    static constexpr float kFloorReach = 12;

    /// Box2D lists the newest body first; the game's bodies stand in the order of its list.
    static int GameOrder(b2Body& body) {
        int index = 0;
        for (b2Body* other = PhysicsWorld::Instance().Box().GetBodyList(); other && other != &body;
             other = other->GetNext())
            ++index;
        return -index;
    }

    b2Body* AddBody(b2Body& game, const Node& node, bool isBrick) {
        b2BodyDef definition;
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
        b2Body* body = mWorld.CreateBody(&definition);
        for (b2Fixture* fixture = game.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            b2FixtureDef copy;
            copy.shape = fixture->GetShape();
            copy.friction = fixture->GetFriction();
            copy.restitution = fixture->GetRestitution();
            copy.restitutionThreshold = fixture->GetRestitutionThreshold();
            copy.density = fixture->GetDensity();
            copy.isSensor = fixture->IsSensor();
            copy.filter = fixture->GetFilterData();
            copy.userData.pointer = mFilter.Mark(node.Layer(), !isBrick);
            body->CreateFixture(&copy);
        }
        b2MassData mass;
        game.GetMassData(&mass);
        body->SetMassData(&mass);
        return body;
    }

    void AddJoint(b2Joint& game, b2Body& first, b2Body& second) {
        const auto* own = reinterpret_cast<const Joint2D*>(game.GetUserData().pointer);
        b2Joint* joint = nullptr;
        if (game.GetType() == e_distanceJoint) {
            const auto& spring = static_cast<const b2DistanceJoint&>(game);
            b2DistanceJointDef definition;
            definition.localAnchorA = spring.GetLocalAnchorA();
            definition.localAnchorB = spring.GetLocalAnchorB();
            definition.length = spring.GetLength();
            definition.minLength = spring.GetMinLength();
            definition.maxLength = spring.GetMaxLength();
            definition.stiffness = spring.GetStiffness();
            definition.damping = spring.GetDamping();
            joint = Create(definition, game, first, second);
        } else if (game.GetType() == e_weldJoint) {
            const auto& weld = static_cast<const b2WeldJoint&>(game);
            b2WeldJointDef definition;
            definition.localAnchorA = weld.GetLocalAnchorA();
            definition.localAnchorB = weld.GetLocalAnchorB();
            definition.referenceAngle = weld.GetReferenceAngle();
            definition.stiffness = weld.GetStiffness();
            definition.damping = weld.GetDamping();
            joint = Create(definition, game, first, second);
        } else {
            throw std::logic_error("A wall holds a joint that the bare world does not copy");
        }
        mJoints.push_back({joint, own->mBreakForce, game.GetType() == e_distanceJoint});
    }

    b2Joint* Create(b2JointDef& definition, b2Joint& game, b2Body& first, b2Body& second) {
        definition.bodyA = &first;
        definition.bodyB = &second;
        definition.collideConnected = game.GetCollideConnected();
        return mWorld.CreateJoint(&definition);
    }

    void BreakSpringsPastDropLine() {
        std::erase_if(mJoints, [this](const Joint& joint) {
            const bool breaks = joint.isSpring && joint.joint->GetBodyB()->GetPosition().x < mDropLineX;
            if (breaks) mWorld.DestroyJoint(joint.joint);
            return breaks;
        });
    }

    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        if (IsPit(*a) && !(b->GetUserData().pointer & 1)) mFallen.push_back(b->GetBody());
        if (IsPit(*b) && !(a->GetUserData().pointer & 1)) mFallen.push_back(a->GetBody());
    }

    bool IsPit(b2Fixture& fixture) const { return std::ranges::find(mPits, fixture.GetBody()) != mPits.end(); }

    /// What the pits caught in this step leaves the world, as the game collects it.
    void CollectFallen() {
        std::ranges::sort(mFallen);
        const auto [last, end] = std::ranges::unique(mFallen);
        mFallen.erase(last, end);
        for (b2Body* brick : mFallen) {
            std::erase_if(mJoints, [brick](const Joint& joint) {
                return joint.joint->GetBodyA() == brick || joint.joint->GetBodyB() == brick;
            });
            std::erase(mBricks, brick);
            std::ranges::replace(mInWall, brick, nullptr);
            mWorld.DestroyBody(brick);
        }
        mFallen.clear();
    }

    void SleepAsInGame(int step) {
        for (size_t i = 0; i < mInWall.size(); ++i) {
            if (mInWall[i] && mInWall[i]->IsAwake() == mSleep[step][i]) mInWall[i]->SetAwake(!mSleep[step][i]);
        }
    }

    BareFilter mFilter;
    b2World mWorld{{Physics2D::Gravity().x, Physics2D::Gravity().y}};
    const SleepRecord& mSleep;
    const float mDropLineX;
    std::vector<b2Body*> mBricks, mPits, mFallen;
    /// The copy of each of the game's bricks, in their order; null once it has fallen.
    std::vector<b2Body*> mInWall;
    std::vector<Joint> mJoints;
};

/// The shipped wall that a benchmark's argument numbers.
std::string WallID(const benchmark::State& state) { return fmt::format("Wall_{:02}", state.range(0)); }

/// Whole frames of one fixed step each, with everything else that the level does in them. It and BareWall::Collapse
/// stand apart so that a profiler can count what each side does: valgrind --tool=callgrind --collect-atstart=no
/// --toggle-collect='*CollapseGameWall*' (or '*BareWall::Collapse*').
[[gnu::noinline]] void CollapseGameWall(const std::vector<BrickCtr*>& bricks) {
    Shove(bricks);
    for (int step = 0; step < kSteps; ++step) World::Tick(Time::kFixedDelta);
}

void CollapseInGame(benchmark::State& state) {
    PullPhase level;
    for (auto _ : state) {
        state.PauseTiming();
        const std::vector<BrickCtr*> bricks = level.NewWall(WallID(state));
        state.ResumeTiming();
        CollapseGameWall(bricks);
    }
    state.counters["steps"] = kSteps;
}
BENCHMARK(CollapseInGame)->Name("Wall/Game")->DenseRange(1, kShippedWalls)->Unit(benchmark::kMillisecond);

void CollapseBare(benchmark::State& state) {
    PullPhase level;
    const SleepRecord sleep = WatchGameCollapse(level.NewWall(WallID(state)));
    const std::vector<BrickCtr*> bricks = level.NewWall(WallID(state));
    for (auto _ : state) {
        state.PauseTiming();
        BareWall wall(bricks, sleep);
        state.ResumeTiming();
        wall.Collapse();
    }
    state.counters["steps"] = kSteps;
}
BENCHMARK(CollapseBare)->Name("Wall/Bare")->DenseRange(1, kShippedWalls)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keld
