#include <benchmark/benchmark.h>
#include <sstream>

#include "HubStart.h"
#include "drive/Driver.h"
#include "engine/core/MainThread.h"
#include "engine/platform/DiskWriter.h"
#include "model/ApiHelper.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

constexpr int kPieces = 500;

/// What one operation of the hub costs the frame that asks for it, for a player with 500 pieces of equipment: a
/// piece's lock turned, the record saved and the answer heard. `waits:1` has the frame wait for the disk writer before
/// the answer, as the hub did; `waits:0` leaves the write in flight and takes the answer in a later frame, outside the
/// timing. The processor time is the main thread's. The data folder is a temporary one of `$TMPDIR`, which should lie
/// on a real disk.
void HubOperation(benchmark::State& state) {
    std::ostringstream out;
    Driver driver({}, out);
    if (!EnterHub(driver, state)) return;
    UserModel& user = UserModel::Instance();
    EquipRef piece;
    for (int i = 0; i < kPieces; ++i) piece = user.GetEquip("Wrench", "1");
    const int64_t uid = piece->equipUid;
    const bool waits = state.range(0) != 0;
    int answers = 0;
    for (auto _ : state) {
        ApiHelper::EquipLock(uid, [&answers](int) { ++answers; });
        if (waits) DiskWriter::Finish();
        state.PauseTiming();
        DiskWriter::Finish();
        MainThread::RunPosted();
        state.ResumeTiming();
    }
    if (answers != static_cast<int>(state.iterations())) state.SkipWithError("an operation was not answered");
    DiskWriter::End();
}
BENCHMARK(HubOperation)->Name("Hub/Operation")->ArgName("waits")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keld
