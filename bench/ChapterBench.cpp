#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <numeric>
#include <sstream>

#include "FinishDrawing.h"
#include "ScreensCovered.h"
#include "Veteran.h"
#include "config/ChapterTables.h"
#include "drive/Driver.h"
#include "engine/core/NoCopy.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "level/controller/LevelController.h"

namespace keld {
namespace {

constexpr double kMillisecondsPerSecond = 1e3, kMillisecondsPerNanosecond = 1e-6;
/// One frame in this many is also rasterised, which takes far longer than the rest.
constexpr int kFramesPerRaster = 20;
constexpr int kWindowWidth = 960, kWindowHeight = 1920;

using Milliseconds = std::chrono::duration<double, std::milli>;

/// The processor time that this thread has spent, which a busy machine's other work leaves out.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * kMillisecondsPerSecond +
           static_cast<double>(now.tv_nsec) * kMillisecondsPerNanosecond;
}

/// The processor time above which a frame is named, from `KELD_SLOW_FRAME_MS`; 0 names none.
double SlowFrameMilliseconds() {
    const char* text = std::getenv("KELD_SLOW_FRAME_MS");
    return text ? std::atof(text) : 0;
}

/// A set of times or other measures of frames, for its mean, its middle and its tail.
class Times {
public:
    void Add(double milliseconds) { mAll.push_back(milliseconds); }
    void Report(benchmark::State& state, const std::string& name, const std::string& unit = "ms") {
        if (mAll.empty()) return;
        std::ranges::sort(mAll);
        state.counters[name + "_mean_" + unit] = std::accumulate(mAll.begin(), mAll.end(), 0.0) / mAll.size();
        state.counters[name + "_" + unit] = mAll[mAll.size() / 2];
        state.counters[name + "_p99_" + unit] = mAll[mAll.size() * 99 / 100];
    }

private:
    std::vector<double> mAll;
};

/// Times the update, the building of the draw list and, now and then, the drawing of every frame of a running level
/// in a window of the virtual screen's size: on the clock, and in the processor time of this thread, whose longest
/// frame `max_cpu_ms` tells a slow frame from one that was preempted. The drawing is timed until its last pixel is
/// there.
class FrameMeter : NoCopy {
public:
    // New characters are spread over frames as in the game's window.
    FrameMeter() { GlyphAtlas::Instance().SetFrameBudget(GlyphAtlas::kPixelsPerFrame); }
    ~FrameMeter() { GlyphAtlas::Instance().SetFrameBudget(0); }

    void Tick() {
        const bool isLevelRunning = mKeeper.KeepChapterGoing();
        const double cpuStart = ThreadMilliseconds();
        const auto start = std::chrono::steady_clock::now();
        World::Tick(Driver::kFrame);
        const auto updated = std::chrono::steady_clock::now();
        BuildFrame(mList, mWindow->PixelsPerUnit());
        const auto listed = std::chrono::steady_clock::now();
        const double cpuSpent = ThreadMilliseconds() - cpuStart;
        // The frames that load a scene are left out.
        if (!isLevelRunning || !ActiveLevelController()) return;
        mUpdate.Add(Milliseconds(updated - start).count());
        mDrawList.Add(Milliseconds(listed - updated).count());
        mFrame.Add(Milliseconds(listed - start).count());
        mMostCpuMilliseconds = std::max(mMostCpuMilliseconds, cpuSpent);
        if (mSlowFrameMilliseconds > 0 && cpuSpent > mSlowFrameMilliseconds)
            fmt::print(stderr, "slow frame {}: {:.2f} ms of processor time, {:.2f} ms on the clock\n", mFrames,
                       cpuSpent, Milliseconds(listed - start).count());
        mMostDrawCalls = std::max(mMostDrawCalls, mList.DrawCalls());
        if (++mFrames % kFramesPerRaster != 0) return;
        mWhole.Add(Milliseconds(listed - start).count() + Rasterise());
        mScreens.Add(ScreensCovered(mList));
    }

    void Report(benchmark::State& state) {
        state.counters["frames"] = mFrames;
        mFrame.Report(state, "frame");
        mUpdate.Report(state, "update");
        mDrawList.Report(state, "list");
        mRaster.Report(state, "raster");
        mScreens.Report(state, "raster", "screens");
        mWhole.Report(state, "whole");
        state.counters["max_cpu_ms"] = mMostCpuMilliseconds;
        state.counters["draw_calls"] = mMostDrawCalls;
    }

private:
    /// Returns the milliseconds that it took.
    double Rasterise() {
        const auto start = std::chrono::steady_clock::now();
        mWindow->Draw(mList, Camera::MainBackground());
        FinishDrawing(SDL_GetRenderer(mWindow->Handle()));
        const double milliseconds = Milliseconds(std::chrono::steady_clock::now() - start).count();
        mRaster.Add(milliseconds);
        mWindow->Present();
        return milliseconds;
    }

    ChapterKeeper mKeeper;
    std::unique_ptr<Window> mWindow = Window::OpenOffscreen(kWindowWidth, kWindowHeight);
    DrawList mList;
    Times mFrame, mUpdate, mDrawList, mRaster;
    /// The screens of pixels that the rasterised frames cover.
    Times mScreens;
    /// The frames that were rasterised too, from the update to the last pixel: what a player's frame costs.
    Times mWhole;
    int mFrames = 0;
    double mMostCpuMilliseconds = 0;
    int mMostDrawCalls = 0;
    /// Frames that take more processor time than this are named on the error stream, to be found in a profile.
    double mSlowFrameMilliseconds = SlowFrameMilliseconds();
};

/// The bot plays the last chapter from its first wall to its rewards. The counters are means, medians and 99th
/// percentiles of a frame: all but the drawing (`frame`), its parts, the drawing (`raster`), a frame with its drawing
/// (`whole`), and the screens of pixels that a drawn frame covers (`raster_screens`).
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
