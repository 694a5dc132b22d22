#include <benchmark/benchmark.h>

#include "engine/scene/World.h"
#include "publisher/localization/Figures.h"

namespace keld {
namespace {

/// One figure of each kind that a screen writes, in Spanish, as the fight's HUD writes its share of the wall every
/// frame and the hub its counts and prices.
void WriteFigures(benchmark::State& state) {
    World::Reset();
    Figures::SetCurrentLanguage("SPANISH");
    int64_t step = 0;
    for (auto _ : state) {
        const Figures figures = Figures::Current();
        benchmark::DoNotOptimize(figures.Percent(static_cast<double>(step % 100)));
        benchmark::DoNotOptimize(figures.Decimal(static_cast<double>(step % 50) / 10, 1));
        benchmark::DoNotOptimize(figures.Count(25'000 + step % 1000));
        benchmark::DoNotOptimize(figures.Price(99 + step % 10, "USD"));
        ++step;
    }
}
BENCHMARK(WriteFigures)->Name("Figures/Write")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace keld
