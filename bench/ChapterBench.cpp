#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "Veteran.h"
#include "config/StaticDataInterface.h"
#include "drive/Driver.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "level/controller/LevelController.h"

namespace keld {
namespace {

/// That of a window half the size of the virtual screen.
constexpr float kPixelsPerUnit = 0.5f;

/// Times the update and the building of the draw list of every frame of a running level.
class FrameMeter {
public:
    void Tick() {
        const bool isLevelRunning = mKeeper.KeepChapterGoing();
        const auto start = std::chrono::steady_clock::now();
        World::Tick(Driver::kFrame);
        BuildFrame(mList, kPixelsPerUnit);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        // The frames that load a scene are left out.
        if (!isLevelRunning || !ActiveLevelController()) return;
        mMilliseconds.push_back(spent.count());
        mMostDrawCalls = std::max(mMostDrawCalls, mList.DrawCalls());
    }

    void Report(benchmark::State& state) {
        std::ranges::sort(mMilliseconds);
        state.counters["frames"] = static_cast<double>(mMilliseconds.size());
        state.counters["p99_ms"] = mMilliseconds[mMilliseconds.size() * 99 / 100];
        state.counters["max_ms"] = mMilliseconds.back();
        state.counters["draw_calls"] = mMostDrawCalls;
    }

private:
    ChapterKeeper mKeeper;
    DrawList mList;
    std::vector<double> mMilliseconds;
    int mMostDrawCalls = 0;
};

/// The bot plays the last chapter from its first wall to its rewards.
void FrameChapter(benchmark::State& state) {
    FrameMeter meter;
    try {
        std::ostringstream out;
        Driver driver({}, out);
        driver.Run("skip tutorial");
        driver.Run("until scene MainScene");
        const int chapterID = StaticDataInterface::Chapter().GetLastChapterID();
        MakeVeteran(chapterID);
        driver.mTick = [&] { meter.Tick(); };
        driver.Run(fmt::format("start chapter {}", chapterID));
        for (auto _ : state) driver.Run("play won");
    } catch (const DriveError& error) {
        return state.SkipWithError(error.what());
    }
    meter.Report(state);
}

BENCHMARK(FrameChapter)->Name("Frame/Chapter")->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
}  // namespace keld
