// What the whole game costs to start and to keep running. Caches and the heap outlive a benchmark, so these figures
// hold only for one that runs alone: --benchmark_filter=Game/Launch/1080.

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "FinishDrawing.h"
#include "Veteran.h"
#include "config/ChapterTables.h"
#include "drive/Driver.h"
#include "drive/Runs.h"
#include "drive/Sight.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/NoCopy.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace keld {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr int kFramesPerDrawing = 60;
constexpr double kKilo = 1024;

/// The window and the sound output, as a player has them, without a loudspeaker, and without a display unless the
/// window is to be opened on the desktop.
class Desktop : NoCopy {
public:
    explicit Desktop(int64_t height)
        : Desktop(Window::OpenOffscreen(static_cast<int>(height / 2), static_cast<int>(height))) {}
    explicit Desktop(std::unique_ptr<Window> window) : mWindow(std::move(window)) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        mAudio.emplace();
        GlyphAtlas::Instance().SetFrameBudget(GlyphAtlas::kPixelsPerFrame);
    }
    ~Desktop() { GlyphAtlas::Instance().SetFrameBudget(0); }

    /// The height of the picture in pixels.
    float Height() const { return mWindow->PixelsPerUnit() * Screen::kHeight; }

    void Draw() {
        BuildFrame(mList, mWindow->PixelsPerUnit());
        mWindow->Draw(mList, Camera::MainBackground());
        FinishDrawing(SDL_GetRenderer(mWindow->Handle()));
        mWindow->Present();
    }

private:
    std::unique_ptr<Window> mWindow;
    std::optional<AudioDevice> mAudio;
    DrawList mList;
};

/// A line of the process's status, such as "VmRSS:".
double StatusMegabytes(std::string_view key) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != key;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / kKilo;
}

/// The seconds from opening the window to a new player's first level, drawn and free of the loading screen, at 60
/// frames a second. Learns the height of the picture in pixels, if asked.
float TimeLaunch(const std::function<std::unique_ptr<Window>()>& open, float* height = nullptr) {
    const Clock::time_point start = Clock::now();
    Desktop desktop(open());
    if (height) *height = desktop.Height();
    std::ostringstream out;
    Driver driver({}, out);
    Clock::time_point previous = Clock::now();
    driver.mTick = [&] {
        std::this_thread::sleep_until(previous + Seconds(Driver::kFrame));
        const Clock::time_point now = Clock::now();
        World::Tick(Seconds(now - std::exchange(previous, now)).count());
        desktop.Draw();
    };
    driver.Until([] { return HasLevel() && Sight::PointOf("Pause"); }, "the first level");
    return Seconds(Clock::now() - start).count();
}

void GameLaunch(benchmark::State& state) {
    const int height = static_cast<int>(state.range(0));
    for (auto _ : state) state.SetIterationTime(TimeLaunch([&] { return Window::OpenOffscreen(height / 2, height); }));
}

/// The same in a real window on the display that DISPLAY names, sized to fit it as the game sizes its own: under
/// `xvfb-run -s "-screen 0 1200x1174x24"` the picture is 1080 pixels high, under 1200x2087 1920.
void GameLaunchOnDesktop(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) return state.SkipWithError("there is no display");
    float height = 0;
    for (auto _ : state) {
        state.SetIterationTime(TimeLaunch([] { return Window::OpenOnDesktop("Keldrimstow"); }, &height));
    }
    state.counters["height"] = height;
}

/// The bot plays every chapter in one run. The counters are megabytes: the highest resident size, and the resident
/// size in the hub after the second and the last chapter.
void GameMemory(benchmark::State& state) {
    try {
        Desktop desktop(state.range(0));
        std::ostringstream out;
        Driver driver({}, out);
        driver.Run("skip tutorial");
        driver.Run("until scene MainScene");
        const int lastID = StaticDataInterface::Chapter().GetLastChapterID();
        MakeVeteran(lastID);
        ChapterKeeper keeper;
        int frame = 0;
        driver.mTick = [&] {
            keeper.KeepChapterGoing();
            World::Tick(Driver::kFrame);
            if (++frame % kFramesPerDrawing == 0) desktop.Draw();
        };
        for (auto _ : state) {
            for (int chapterID = 1; chapterID <= lastID; ++chapterID) {
                for (const std::string& line :
                     {fmt::format("start chapter {}", chapterID), std::string("play won"), std::string("home")})
                    driver.Run(line);
                if (chapterID == 2) state.counters["second_mb"] = StatusMegabytes("VmRSS:");
            }
        }
        state.counters["last_mb"] = StatusMegabytes("VmRSS:");
        state.counters["peak_mb"] = StatusMegabytes("VmHWM:");
    } catch (const DriveError& error) {
        state.SkipWithError(error.what());
    }
}

/// A large window needs the pictures at four times as many pixels.
void WindowHeights(benchmark::internal::Benchmark* benchmark) { benchmark->Arg(1080)->Arg(1920); }

BENCHMARK(GameLaunch)
    ->Name("Game/Launch")
    ->Apply(WindowHeights)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(GameLaunchOnDesktop)
    ->Name("Game/LaunchOnDesktop")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime();
BENCHMARK(GameMemory)
    ->Name("Game/Memory")
    ->Apply(WindowHeights)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace keld
