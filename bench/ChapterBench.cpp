#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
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
constexpr double kMillisecondsPerSecond = 1e3, kMillisecondsPerNanosecond = 1e-6;

/// The processor time that this thread has spent, which a busy machine's other work leaves out.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * kMillisecondsPerSecond +
           static_cast<double>(now.tv_nsec) * kMillisecondsPerNanosecond;
}

/// Times the update and the building of the draw list of every frame of a running level: on the clock, and in the
/// processor time of this thread, whose longest frame `max_cpu_ms` tells a slow frame from one that was preempted.
class FrameMeter {
public:
    void Tick() {
        const bool isLevelRunning = mKeeper.KeepChapterGoing();
        const double cpuStart = ThreadMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        World::Tick(Driver::kFrame);
        BuildFrame(mList, kPixelsPerUnit);
        const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
        const double cpuSpent = ThreadMilliseconds() - cpuStart;
        // The frames that load a scene are left out.
        if (!isLevelRunning || !ActiveLevelController()) return;
        mMilliseconds.push_back(spent.count());
        mMostCpuMilliseconds = std::max(mMostCpuMilliseconds, cpuSpent);
        mMostDrawCalls = std::max(mMostDrawCalls, mList.DrawCalls());
    }

    void Report(benchmark::State& state) {
        std::ranges::sort(mMilliseconds);
        state.counters["frames"] = static_cast<double>(mMilliseconds.size());
        state.counters["p99_ms"] = mMilliseconds[mMilliseconds.size() * 99 / 100];
        state.counters["max_ms"] = mMilliseconds.back();
        state.counters["max_cpu_ms"] = mMostCpuMilliseconds;
        state.counters["draw_calls"] = mMostDrawCalls;
    }

private:
    ChapterKeeper mKeeper;
    DrawList mList;
    std::vector<double> mMilliseconds;
    double mMostCpuMilliseconds = 0;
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
