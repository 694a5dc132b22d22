#include <benchmark/benchmark.h>

#include <sstream>

#include "HubStart.h"
#include "app/core/ConstantGoods.h"
#include "drive/Driver.h"
#include "engine/platform/DiskWriter.h"
#include "engine/scene/World.h"
#include "model/ApiHelper.h"

namespace keld {
namespace {

/// Enough gold for ten coins to fly to the counter.
constexpr int64_t kGold = 1000;
/// Long enough for every coin to reach the counter and be gone before the next grant.
constexpr float kFlightSeconds = 2;

/// What a grant of gold costs the frames of the hub around it, kept as every operation keeps it. `frame:0` is the
/// frame of the tap that asks for it: the call and that frame's update. `frame:1` is the frame in which the answer
/// comes once the disk has written the grant: the answer with its refresh messages, and the frame's update. The
/// processor time is the main thread's, so that the wait for the disk, which `frame:1` holds, does not count in it.
void HubGrant(benchmark::State& state) {
    std::ostringstream out;
    Driver driver({}, out);
    if (!EnterHub(driver, state)) return;
    const bool isAnswerFrame = state.range(0) != 0;
    int answers = 0;
    for (auto _ : state) {
        if (isAnswerFrame) state.PauseTiming();
        ApiHelper::KeepTogether([] { ApiHelper::UpdateProps(Constant::Gold_ID, kGold); }, [&answers] { ++answers; });
        World::Tick(Driver::kFrame);
        if (isAnswerFrame) state.ResumeTiming();
        if (!isAnswerFrame) state.PauseTiming();
        DiskWriter::Finish();
        World::Tick(Driver::kFrame);
        if (isAnswerFrame) state.PauseTiming();
        driver.Wait(kFlightSeconds);
        state.ResumeTiming();
    }
    if (answers != static_cast<int>(state.iterations())) state.SkipWithError("a grant was not answered");
    DiskWriter::End();
}
BENCHMARK(HubGrant)->Name("Hub/Grant")->ArgName("frame")->Arg(0)->Arg(1)->Iterations(40)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keld
