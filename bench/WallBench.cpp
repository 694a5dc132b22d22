#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <sstream>

#include "drive/Driver.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/World.h"
#include "level/controller/BattleManager.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"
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

/// Lets bodies of two layers pass through each other as the game's physics settings say.
class LayerFilter : public b2ContactFilter {
public:
    /// The layer of the body's node, whose fixtures call it by its index.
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

private:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const std::vector<uintptr_t>& ignored = mIgnored[a->GetUserData().pointer];
        return std::ranges::find(ignored, b->GetUserData().pointer) == ignored.end();
    }

    std::vector<std::string> mNames;
    std::vector<std::vector<uintptr_t>> mIgnored;
};

/// The bodies and joints of a wall and its ground, in a Box2D world of their own.
class BareWall {
public:
    explicit BareWall(const std::vector<BrickCtr*>& bricks) {
        mWorld.SetContinuousPhysics(false);
        mWorld.SetContactFilter(&mFilter);
        for (Collider2D* collider : Physics2D::OverlapCircle(bricks.front()->GetNode().XY(), kGroundReach)) {
            if (collider->GetNode().Tag() == "Wall") AddBody(collider->GetNode());
        }
        std::map<const Node*, b2Body*> bodies;
        for (const BrickCtr* brick : bricks) mBricks.push_back(bodies[&brick->GetNode()] = AddBody(brick->GetNode()));
        for (const BrickCtr* brick : bricks) {
            for (const Joint2D* joint : brick->GetNode().GetAllInChildren<Joint2D>()) {
                AddJoint(*joint, bodies.at(&joint->ConnectedBody()->GetNode()), bodies.at(&brick->GetNode()));
            }
        }
    }

    [[gnu::noinline]] void Collapse() {
        for (size_t i = 0; i < mBricks.size(); i += kShoveEvery)
            mBricks[i]->ApplyLinearImpulseToCenter({kShove.x, kShove.y}, true);
        for (int step = 0; step < kSteps; ++step) {
            for (int i = 0; i < Physics2D::kSubSteps; ++i)
                mWorld.Step(kSubStep, Physics2D::kVelocityIterations, Physics2D::kPositionIterations);
            std::erase_if(mJoints, [this](const auto& entry) {
                const bool breaks = entry.first->GetReactionForce(1 / kSubStep).Length() > entry.second;
                if (breaks) mWorld.DestroyJoint(entry.first);
                return breaks;
            });
            // The game collects what falls into the pit.
            for (b2Body* brick : mBricks) brick->SetEnabled(brick->GetPosition().y > kPitHeight);
        }
    }

private:
    static constexpr float kSubStep = Time::kFixedDelta / Physics2D::kSubSteps;
    static constexpr float kGroundReach = 12, kPitHeight = 0.75f;
    /// As the engine shrinks boxes, and as bricks are damped.
    static constexpr float kInset = b2_polygonRadius - b2_linearSlop / 3, kLinearDamping = 1.2f, kAngularDamping = 3;

    b2Body* AddBody(const Node& node) {
        const auto* rigid = node.Get<RigidBody2D>();
        b2BodyDef definition;
        definition.type = rigid && rigid->Type() == BodyType::Dynamic ? b2_dynamicBody : b2_staticBody;
        definition.position = {node.XY().x, node.XY().y};
        definition.linearDamping = kLinearDamping;
        definition.angularDamping = kAngularDamping;
        b2Body* body = mWorld.CreateBody(&definition);
        // A nail touches no brick, so it needs no shape.
        if (const auto* box = node.Get<BoxCollider2D>()) {
            const Vec2 half = box->Size() / 2 - Vec2::All(kInset);
            b2PolygonShape shape;
            shape.SetAsBox(half.x, half.y, {box->Offset().x, box->Offset().y}, 0);
            b2FixtureDef fixture;
            fixture.shape = &shape;
            fixture.density = rigid ? rigid->Mass() / (4 * half.x * half.y) : 0;
            fixture.friction = rigid ? rigid->Material().friction : 0.5f;
            fixture.userData.pointer = mFilter.IndexOf(node.Layer());
            body->CreateFixture(&fixture);
        }
        return body;
    }

    void AddJoint(const Joint2D& joint, b2Body* other, b2Body* own) {
        const auto* spring = dynamic_cast<const DistanceJoint2D*>(&joint);
        if (!spring) {
            b2WeldJointDef weld;
            weld.Initialize(other, own, own->GetPosition());
            mWorld.CreateJoint(&weld);
            return;
        }
        b2DistanceJointDef distance;
        distance.Initialize(other, own, other->GetPosition(), own->GetPosition());
        distance.minLength = 0;
        distance.maxLength = b2_maxFloat;
        distance.collideConnected = true;
        b2LinearStiffness(distance.stiffness, distance.damping, spring->mFrequency, 1, other, own);
        mJoints.emplace_back(mWorld.CreateJoint(&distance), joint.mBreakForce);
    }

    LayerFilter mFilter;
    b2World mWorld{{Physics2D::Gravity().x, Physics2D::Gravity().y}};
    std::vector<b2Body*> mBricks;
    /// Each with its break force.
    std::vector<std::pair<b2Joint*, float>> mJoints;
};

/// The shipped wall that a benchmark's argument numbers.
std::string WallID(const benchmark::State& state) { return fmt::format("Wall_{:02}", state.range(0)); }

/// Whole frames of one fixed step each, with everything else that the level does in them. It and BareWall::Collapse
/// stand apart so that a profiler can count what each side does: valgrind --tool=callgrind --collect-atstart=no
/// --toggle-collect='*CollapseGameWall*' (or '*BareWall::Collapse*').
[[gnu::noinline]] void CollapseGameWall(const std::vector<BrickCtr*>& bricks) {
    for (size_t i = 0; i < bricks.size(); i += kShoveEvery) bricks[i]->Sibling<RigidBody2D>()->AddImpulse(kShove);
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
    const std::vector<BrickCtr*> bricks = level.NewWall(WallID(state));
    for (auto _ : state) {
        state.PauseTiming();
        BareWall wall(bricks);
        state.ResumeTiming();
        wall.Collapse();
    }
    state.counters["steps"] = kSteps;
}
BENCHMARK(CollapseBare)->Name("Wall/Bare")->DenseRange(1, kShippedWalls)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keld
