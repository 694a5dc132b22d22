#include <SDL.h>
#include <benchmark/benchmark.h>

#include <iostream>
#include <vector>

#include "FinishDrawing.h"
#include "ScreensCovered.h"
#include "drive/Driver.h"
#include "engine/platform/RasteriserThreads.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/PictureCatalogue.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"

namespace keld {
namespace {

constexpr float kFrameSeconds = 1.f / 60;
constexpr const char* kBackdrop = "Dialog/MainDialog/Res/img_main_bg1.png";

/// Frames of the main page, whose backdrop scrolls on and on, each drawn whole in a portrait window of the height that
/// the benchmark names. Its CPU time is that of all threads, the rasteriser's too.
void DrawMainPage(benchmark::State& state, bool isResting) {
    Driver driver({.seed = 1}, std::cout);
    driver.Run("skip tutorial");
    driver.Run("until scene MainScene");
    const auto window = Window::OpenOffscreen(static_cast<int>(state.range(0) / 2), static_cast<int>(state.range(0)));
    RasteriserThreads drawing;
    drawing.Rest(isResting);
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

/// Both window heights, timed in real time and in the CPU time of every thread, the rasteriser's too.
void EachWindowHeightWithAllThreads(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("height")
        ->Arg(1080)
        ->Arg(1920)
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->UseRealTime();
}

/// What an idle hub costs for each frame that it is shown, drawn on all the rasteriser's threads at once.
void MainPage(benchmark::State& state) { DrawMainPage(state, false); }
BENCHMARK(MainPage)->Name("Draw/MainPage")->Apply(EachWindowHeightWithAllThreads);

/// The same frames with the rasteriser's threads taking turns on one processor, as the main loop draws them while the
/// game rests: less CPU time, more real time.
void RestingMainPage(benchmark::State& state) { DrawMainPage(state, true); }
BENCHMARK(RestingMainPage)->Name("Draw/MainPageResting")->Apply(EachWindowHeightWithAllThreads);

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

/// The main page's backdrop alone, one quad over the whole window with no engine in between, blended as the page
/// draws it or not: the floor that any frame of the main page pays for its backdrop, in the CPU time of all threads.
void WholeWindowPicture(benchmark::State& state) {
    const Picture picture = Picture::Find(kBackdrop);
    if (!picture) return state.SkipWithError("the picture is missing");
    const auto window = Window::OpenOffscreen(static_cast<int>(state.range(0) / 2), static_cast<int>(state.range(0)));
    SDL_Renderer* renderer = SDL_GetRenderer(window->Handle());
    SDL_Texture* texture = window->TextureOf(*picture.Data()->page);
    if (!state.range(1)) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const Rect uv = picture.Data()->uv;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    std::vector<SDL_Vertex> corners;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        corners.push_back({{corner.x * static_cast<float>(width), corner.y * static_cast<float>(height)},
                           {255, 255, 255, 255},
                           {uv.x + corner.x * uv.width, uv.y + corner.y * uv.height}});
    }
    const int indices[] = {0, 1, 2, 0, 2, 3};
    for (auto _ : state) {
        SDL_RenderGeometry(renderer, texture, corners.data(), std::ssize(corners), indices, std::ssize(indices));
        FinishDrawing(renderer);
    }
}
BENCHMARK(WholeWindowPicture)
    ->Name("Draw/WholeWindowPicture")
    ->ArgNames({"height", "blended"})
    ->ArgsProduct({{1080, 1920}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/// One plain colour over the whole window, the least that any frame drawn whole costs, in the CPU time of all threads.
void WholeWindowFill(benchmark::State& state) {
    const auto window = Window::OpenOffscreen(static_cast<int>(state.range(0) / 2), static_cast<int>(state.range(0)));
    SDL_Renderer* renderer = SDL_GetRenderer(window->Handle());
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 40, 90, 160, 255);
        SDL_RenderFillRect(renderer, nullptr);
        FinishDrawing(renderer);
    }
}
BENCHMARK(WholeWindowFill)->Name("Draw/WholeWindowFill")->Apply(EachWindowHeightWithAllThreads);

}  // namespace
}  // namespace keld
