/*
 * Runs a level's enemy waves and hands out its wall groups. InitBattleProcessData loads the
 * level's rows and resets the timer, and BattleProcessUpdate then advances them and creates
 * enemies until all rows are finished. Wall groups come from the chapter's list through a running
 * index that wraps round.
 */
#include "config/ChapterTables.h"
#include "engine/core/Logging.h"
#include "level/controller/LevelController.h"
#include "level/scene/LevelScene.h"

namespace keld {
namespace {

constexpr int kShopWave = 2;
constexpr int kThreeChooseWave = 3;

Rows<Static_EnemyGroup_t> RowsOfLevel(const Static_Chapter_t* chapter, int level) {
    // The level counts from 0: with three groups, 0 to 2 are valid and 3 gives no rows.
    if (!chapter || level < 0 || level >= std::ssize(chapter->levelEnemyGroupIds)) return {};
    return StaticDataInterface::EnemyGroup().GetEnemyGroup_Ts(chapter->levelEnemyGroupIds[level]);
}

}  // namespace

void LevelController::InitBattleProcessData() {
    mWaveTimer = 0;
    mWaveFinished = false;
    mBattleWaveDataList.clear();
    const Rows<Static_EnemyGroup_t> rows = RowsOfLevel(mCurStaticChapterData, mCurLevelID);
    if (rows.empty()) LogWarn("Level {} of chapter {} has no enemy group", mCurLevelID + 1, mCurChapterID);
    for (const Static_EnemyGroup_t* row : rows) mBattleWaveDataList.emplace_back(*row);
    // The last row tells whether the level is a gas station; a level without rows stays what the one before was.
    if (rows.empty()) return;
    const int waveType = rows.back()->WaveType;
    mIsShop = waveType == kShopWave;
    mIsThreeChoose = waveType == kThreeChooseWave;
    mIsNextGoToTheGasStation = mIsShop || mIsThreeChoose;
}

void LevelController::BattleProcessUpdate(float time) {
    using enum BattleState;
    if (mBattleState == NONE || mBattleState == BATTLE_WIN || mBattleState == BATTLE_LOSE) return;
    // A gas station level runs no waves, so its timer stands still and mWaveFinished stays false.
    if (mIsNextGoToTheGasStation || mWaveFinished) return;
    mWaveTimer += time;
    // Also true for an empty list, so a level without rows finishes at its first update. The loop
    // below still runs in the update that sets this.
    mWaveFinished =
        std::ranges::all_of(mBattleWaveDataList, [&](const MyWaveData& row) { return row.IsFinished(mWaveTimer); });
    for (MyWaveData& row : mBattleWaveDataList) {
        if (!row.Advance(mWaveTimer, time)) continue;
        // Read before the index moves on, so it describes the enemy now due. A row creates at most
        // one per update.
        const auto [enemyID, level] = row.GetEnemyData();
        ++row.enemyIndex;
        Scene()->CreateEnemyUnit(enemyID, level);
    }
}

std::string LevelController::GetBrickGroupID() {
    ++mBrickModPosIndex;
    return BrickGroupAt(mBrickModIndex++);
}

// The index already points past the group last handed out, hence the step back.
std::string LevelController::GetCurBrickGroupID() const { return BrickGroupAt(mBrickModIndex - 1); }

std::string LevelController::PeekBrickGroupID() const {
    // Checked here so that peeking at a chapter without walls does not log the warning.
    const bool hasWalls = mCurStaticChapterData && !mCurStaticChapterData->BuildGroupIDs.empty();
    return hasWalls ? BrickGroupAt(mBrickModIndex) : std::string();
}

std::string LevelController::BrickGroupAt(int index) const {
    if (!mCurStaticChapterData || mCurStaticChapterData->BuildGroupIDs.empty()) {
        LogWarn("Chapter {} has no walls", mCurChapterID);
        return {};
    }
    const std::vector<std::string>& walls = mCurStaticChapterData->BuildGroupIDs;
    // With three groups, indexes 0 to 3 give the first, second, third and first again. The clamp
    // must come before the remainder, since size() is unsigned and would turn -1 into a huge
    // number.
    return walls[std::max(index, 0) % walls.size()];
}

}  // namespace keld
