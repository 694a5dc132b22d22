#include <benchmark/benchmark.h>

#include "engine/animation/Rig.h"
#include "engine/assets/Template.h"
#include "engine/scene/World.h"

namespace keld {
namespace {

/// A frame of 200 cars, each playing a clip of 15 tracks.
void AnimateRigs(benchmark::State& state) {
    constexpr int kRigs = 200;
    for (int i = 0; i < kRigs; ++i) Instantiate("Common/Cars/Car1.prefab")->Get<Rig>()->Play("1", true);
    for (auto _ : state) World::Tick(1.0f / 60);
    World::Reset();
}
BENCHMARK(AnimateRigs)->Name("Rig/Crowd")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keld
