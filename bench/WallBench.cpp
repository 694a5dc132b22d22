#include <benchmark/benchmark.h>

#include <optional>
#include <sstream>

#include "BareWall.h"
#include "WallCollapse.h"
#include "drive/Driver.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"
#include "level/controller/BattleManager.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"
#include "model/operations/Battle.h"

namespace keld {
namespace {

/// The walls of the game are Wall_01 to Wall_32.
constexpr int kShippedWalls = 32;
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

// Each wall of the game's side collapses a little differently, as Box2D solves its contacts in the order in which its
// broad phase finds them, and that order follows what came and went in the world before it: with the same joints
// breaking a step sooner or later, or one fewer breaking at all. So each bare wall copies a new wall of the game's,
// in a level that has seen as many walls as the game's side at that iteration, and follows the game's run of that very
// wall: both sides then time the same runs, not the game's many against one.
void CollapseBare(benchmark::State& state) {
    PullPhase level;
    // Outside the loop, so that the last wall's world is taken down while the clock stands, as the game's is.
    std::optional<BareWall> wall;
    for (auto _ : state) {
        state.PauseTiming();
        wall.reset();
        const std::vector<BrickCtr*> bricks = level.NewWall(WallID(state));
        const WallCopy copy(bricks);
        wall.emplace(copy, WatchGameCollapse(bricks));
        state.ResumeTiming();
        wall->Collapse();
    }
    state.counters["steps"] = kSteps;
}
BENCHMARK(CollapseBare)->Name("Wall/Bare")->DenseRange(1, kShippedWalls)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keld
