#include <SDL.h>
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <chrono>

#include "FinishDrawing.h"
#include "engine/core/Random.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/PictureCatalogue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace keld {
namespace {

constexpr int kSprites = 1000;
constexpr float kFrameSeconds = 1.f / 60;
constexpr float kSpriteSide = 0.6f;
constexpr const char* kPicture = "Common/Kit/star.png";

/// A sprite's way: it circles a point while it turns.
struct Orbit {
    Vec2 centre;
    float angle = 0;

    void Step() { angle += 3; }
    Vec2 Position() const { return centre + Vec2::FromAngle(angle) * 0.5f; }
};

std::vector<Orbit> MakeOrbits() {
    RandomStream random;
    std::vector<Orbit> orbits(kSprites);
    for (Orbit& orbit : orbits) orbit = {{random.Float(-5, 5), random.Float(-11, 11)}, random.Float(0, 360)};
    return orbits;
}

class Orbiter : public Component {
public:
    Orbit orbit;

private:
    void OnUpdate() override {
        orbit.Step();
        GetNode().SetLocalXY(orbit.Position());
        GetNode().SetLocalRotation(orbit.angle);
    }
};

/// Splits the frames' real time into the work of the benchmark's own thread until the frame is handed over, and the
/// wait for it to be drawn, which holds the renderer's and the rasteriser's work; and counts the pages that the
/// process faulted in meanwhile.
class FrameClock {
public:
    FrameClock() : mFaultsBefore(Faults()) {}

    /// Plays `work`, then `finish`, and counts each apart.
    template <class Work, class Finish>
    void Frame(Work&& work, Finish&& finish) {
        const Clock::time_point start = Clock::now();
        work();
        const Clock::time_point handedOver = Clock::now();
        finish();
        mWork += handedOver - start;
        mWait += Clock::now() - handedOver;
        ++mFrames;
    }

    /// Milliseconds and faults a frame, as counters of the benchmark.
    void Report(benchmark::State& state) const {
        if (mFrames == 0) return;
        state.counters["work_ms"] = Milliseconds(mWork) / mFrames;
        state.counters["wait_ms"] = Milliseconds(mWait) / mFrames;
        state.counters["faults"] = static_cast<double>(Faults() - mFaultsBefore) / mFrames;
    }

private:
    using Clock = std::chrono::steady_clock;

    static double Milliseconds(Clock::duration duration) {
        return std::chrono::duration<double, std::milli>(duration).count();
    }
    static int64_t Faults() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt + usage.ru_majflt;
    }

    Clock::duration mWork{}, mWait{};
    int64_t mFrames = 0;
    int64_t mFaultsBefore;
};

/// A portrait window of the height that the benchmark names.
std::unique_ptr<Window> OpenWindow(const benchmark::State& state) {
    return Window::OpenOffscreen(static_cast<int>(state.range(0) / 2), static_cast<int>(state.range(0)));
}

void DrawScene(benchmark::State& state) {
    const Picture picture = Picture::Find(kPicture);
    if (!picture) return state.SkipWithError("the picture is missing");
    const auto window = OpenWindow(state);
    Node& root = Node::Create("Sprites");
    for (const Orbit& orbit : MakeOrbits()) {
        Node& node = Node::Create("Sprite", &root);
        node.Add<Orbiter>().orbit = orbit;
        SpriteRenderer& sprite = node.Add<SpriteRenderer>();
        sprite.SetSprite(picture);
        sprite.SetSize(Vec2::All(kSpriteSide));
    }

    DrawList list;
    FrameClock clock;
    const auto frame = [&] {
        clock.Frame(
            [&] {
                World::Tick(kFrameSeconds);
                BuildFrame(list, window->PixelsPerUnit());
                window->Draw(list, Camera::MainBackground());
            },
            [&] { FinishDrawing(SDL_GetRenderer(window->Handle())); });
    };
    frame();
    clock = {};
    for (auto _ : state) frame();
    clock.Report(state);
    state.counters["draw calls"] = list.DrawCalls();
    World::Reset();
}

/// The same quads with no engine in between: the floor for Draw/Scene. The page is the one that the engine would
/// draw with, in the same size and with the same blending.
void DrawBare(benchmark::State& state) {
    const Picture picture = Picture::Find(kPicture);
    if (!picture) return state.SkipWithError("the picture is missing");
    const auto window = OpenWindow(state);
    SDL_Renderer* renderer = SDL_GetRenderer(window->Handle());
    SDL_Texture* texture = window->TextureOf(*picture.Data()->page);
    const Rect uv = picture.Data()->uv;
    const float scale = window->PixelsPerUnit() * Screen::kUnitsPerWorldUnit;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const Affine toPixels{{scale, 0}, {0, -scale}, {width / 2.f, height / 2.f}};

    std::vector<Orbit> orbits = MakeOrbits();
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    for (int quad = 0; quad < kSprites; ++quad) {
        for (int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(4 * quad + corner);
    }
    FrameClock clock;
    const auto work = [&] {
        vertices.clear();
        for (Orbit& orbit : orbits) {
            orbit.Step();
            const Affine place = toPixels * Affine::From(orbit.Position(), orbit.angle, Vec2::All(kSpriteSide));
            for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
                const Vec2 at = place.Apply(corner - Vec2::All(0.5f));
                vertices.push_back({{at.x, at.y},
                                    {255, 255, 255, 255},
                                    {uv.x + corner.x * uv.width, uv.y + (1 - corner.y) * uv.height}});
            }
        }
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, texture, vertices.data(), std::ssize(vertices), indices.data(),
                           std::ssize(indices));
    };
    const auto frame = [&] { clock.Frame(work, [&] { FinishDrawing(renderer); }); };
    frame();
    clock = {};
    for (auto _ : state) frame();
    clock.Report(state);
}

/// A small window draws with halved pages, a large one with whole ones.
void WindowHeights(benchmark::internal::Benchmark* benchmark) { benchmark->ArgName("height")->Arg(1080)->Arg(1920); }

BENCHMARK(DrawScene)->Name("Draw/Scene")->Apply(WindowHeights)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(DrawBare)->Name("Draw/Bare")->Apply(WindowHeights)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace keld
