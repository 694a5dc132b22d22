#include <SDL.h>
#include <benchmark/benchmark.h>

#include <iostream>

#include "ScreensCovered.h"
#include "drive/Driver.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace keld {
namespace {

constexpr float kFrameSeconds = 1.f / 60;

/// Reading a pixel waits until the frame has really been drawn.
void FinishDrawing(SDL_Renderer* renderer) {
    const SDL_Rect corner{0, 0, 1, 1};
    uint32_t pixel = 0;
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

/// A frame of the main page, whose backdrop scrolls on and on, drawn whole in a portrait window of the height that
/// the benchmark names: what an idle hub costs for each frame that it is shown.
void MainPage(benchmark::State& state) {
    Driver driver({.seed = 1}, std::cout);
    driver.Run("skip tutorial");
    driver.Run("until scene MainScene");
    const auto window = Window::OpenOffscreen(static_cast<int>(state.range(0) / 2), static_cast<int>(state.range(0)));
    DrawList list;
    for (auto _ : state) {
        World::Tick(kFrameSeconds);
        BuildFrame(list, window->PixelsPerUnit());
        window->Draw(list, Camera::MainBackground());
        FinishDrawing(SDL_GetRenderer(window->Handle()));
    }
    state.counters["draw calls"] = list.DrawCalls();
    state.counters["screens"] = ScreensCovered(list);
    driver.Finish();
}
BENCHMARK(MainPage)
    ->Name("Draw/MainPage")
    ->ArgName("height")
    ->Arg(1080)
    ->Arg(1920)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// A resting hub page as the main loop shows it, fifteen frames a second: a frame is drawn only when what can be
/// seen of it changed. The main page's backdrop scrolls behind everything; the "Train" page covers it with its own.
void RestingPage(benchmark::State& state) {
    constexpr float kRestingFrame = 1.f / 15;
    Driver driver({.seed = 1}, std::cout);
    driver.Run("skip tutorial");
    driver.Run("until scene MainScene");
    if (state.range(1)) driver.Run("tap TalentTab");
    driver.Run("wait 2");
    const auto window = Window::OpenOffscreen(static_cast<int>(state.range(0) / 2), static_cast<int>(state.range(0)));
    DrawList list;
    int64_t drawn = 0;
    for (auto _ : state) {
        World::Tick(kRestingFrame);
        BuildFrame(list, window->PixelsPerUnit());
        if (window->Show(list, Camera::MainBackground())) ++drawn;
        FinishDrawing(SDL_GetRenderer(window->Handle()));
    }
    state.counters["drawn"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
    driver.Finish();
}
BENCHMARK(RestingPage)
    ->Name("Draw/RestingPage")
    ->ArgNames({"height", "train"})
    ->ArgsProduct({{1080, 1920}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace keld
