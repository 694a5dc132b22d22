#include <benchmark/benchmark.h>

#include "engine/scene/World.h"
#include "publisher/localization/Localization.h"

namespace keld {
namespace {

/// Reading the translation table and the file of each language beside it, and arranging them for look-ups, as the
/// first text of start-up does once.
void LoadTranslations(benchmark::State& state) {
    for (auto _ : state) {
        World::Reset();
        benchmark::DoNotOptimize(Localization::GetTranslation("OK"));
    }
    state.counters["languages"] = static_cast<double>(Localization::LanguageCodes().size());
    state.counters["keys"] = static_cast<double>(Localization::TranslationKeys().size());
}
BENCHMARK(LoadTranslations)->Name("Start/Translations")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keld
