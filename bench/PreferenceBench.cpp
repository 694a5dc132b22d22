#include <benchmark/benchmark.h>

#include <filesystem>

#include <fmt/format.h>

#include "engine/core/Folders.h"
#include "engine/core/Logging.h"
#include "engine/core/MainThread.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/DurableFile.h"
#include "publisher/core/PreferenceStore.h"

namespace keld {
namespace {

/// The start of the ad network's store on a file of `range(0)` members, each of which takes more bytes once written
/// than as read (a number in exponent form is written out in full): up to about 180,000 the file is written again
/// whole, beyond that it is too large once written and the store leaves values out. The file is made again outside
/// the timing.
void PreferencesStart(benchmark::State& state) {
    const TemporaryFolder folder;
    Folders::SetUserData(folder.Path());
    const DurableFile file(folder.Path() + "/" + PreferenceStore::kFileName);
    std::string text = R"({"remote-variant.GrowthScreen":"Manor")";
    for (int64_t member = 0; member < state.range(0); ++member) text += fmt::format(R"(,"k{:07}":1e9)", member);
    text += "}";
    MuteLog();
    for (auto _ : state) {
        state.PauseTiming();
        file.Delete();
        for (const std::string& copy : file.Copies()) std::filesystem::remove(copy);
        file.Write(text);
        state.ResumeTiming();
        const PreferenceStore store;
        benchmark::DoNotOptimize(store.HasKey("k0000000"));
        state.PauseTiming();
        DiskWriter::Finish();
        MainThread::DropPosted();
        state.ResumeTiming();
    }
    DiskWriter::End();
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(PreferencesStart)
    ->Name("Preferences/Start")
    ->ArgName("members")
    ->Arg(1'000)
    ->Arg(100'000)
    ->Arg(180'000)
    ->Arg(200'000)
    ->Arg(275'000)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keld
