#include <benchmark/benchmark.h>

#include "engine/core/Fields.h"
#include "engine/core/Folders.h"
#include "engine/core/MainThread.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/DurableFile.h"
#include "model/record/DataModel.h"

namespace keld {
namespace {

/// A player near the end of the game, with 500 pieces of equipment.
DataModel LateGameRecord() {
    constexpr int64_t kFirstUid = -6'000'000'000'000'000'000;
    DataModel record;
    for (int i = 0; i < 500; ++i) {
        const int64_t uid = kFirstUid + (int64_t{i} << 18);
        record.mEquipInfoDic.Set(uid,
                                 std::make_shared<EquipInfo>(EquipInfo{uid, fmt::format("Equip_{}", i % 40), "4_1"}));
    }
    for (int i = 0; i < 100; ++i) {
        const std::string id = fmt::format("Entry_1_{}", i);
        record.mProps.Set(id, 1'000'000 + i);
        record.mChapterRetryDic.Set(i, 3);
        record.mHaveGetChapterLevelBoxDic.Set(i, {id + "a", id + "b", id + "c"});
        record.mUnlockDrillIds.push_back(id);
        record.mFundsInfoDic[FundsType::Chapter].Set(id, {id, true, true});
        record.mShopGiftInfoDic[ShopGiftType::ChapterGift].Set(id, {{id, 1}, ShopGiftType::ChapterGift});
        if (i % 2 == 0) record.mAllChallengeTaskInfos.Set(id, {id, 10, TaskStatus::Received});
        if (i % 4 == 0) record.mSkillInfoDic.Set(id, {id, 20, false, true});
    }
    return record;
}

/// From the record to the text of the save file, without the disk.
void SaveRecord(benchmark::State& state) {
    const DataModel record = LateGameRecord();
    for (auto _ : state) benchmark::DoNotOptimize(WriteJson(ToData(record)));
    state.counters["bytes"] = static_cast<double>(WriteJson(ToData(record)).size());
}
BENCHMARK(SaveRecord)->Name("Save/Record")->Unit(benchmark::kMillisecond);

/// What a save of that record costs the frame that makes it: the text, then a durable write of it in the frame
/// (`handed:0`) or handed to the disk writer (`handed:1`). The write is waited for outside the timing. The folder is
/// a temporary one of `$TMPDIR`, which should lie on a real disk.
void SaveInAFrame(benchmark::State& state) {
    const TemporaryFolder folder;
    const DurableFile file{folder.Path() + "/save.dat"};
    DataModel record = LateGameRecord();
    const bool isHanded = state.range(0) != 0;
    for (auto _ : state) {
        ++record.mChapterID;
        std::string text = WriteJson(ToData(record));
        if (isHanded) {
            DiskWriter::Write(file, std::move(text));
        } else {
            file.Write(text);
        }
        state.PauseTiming();
        DiskWriter::Finish();
        MainThread::DropPosted();
        state.ResumeTiming();
    }
    DiskWriter::End();
}
BENCHMARK(SaveInAFrame)->Name("Save/Frame")->ArgName("handed")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace keld
