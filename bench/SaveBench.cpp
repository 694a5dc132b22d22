#include <benchmark/benchmark.h>

#include "engine/core/Fields.h"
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

}  // namespace
}  // namespace keld
