#include <benchmark/benchmark.h>

#include "config/StaticDataInterface.h"

namespace keld {
namespace {

/// Reading and parsing every rule table, as start-up does once in one step.
void LoadTables(benchmark::State& state) {
    for (auto _ : state) StaticDataInterface::Init();
    int rows = 0;
    for (const Table* table : StaticDataInterface::AllTables()) rows += table->GetCount();
    state.counters["rows"] = rows;
}
BENCHMARK(LoadTables)->Name("Start/Tables")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keld
