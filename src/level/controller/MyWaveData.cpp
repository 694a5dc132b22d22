/*
 * Paces one spawn row: Advance tells when the next enemy is due and GetEnemyData which one it is,
 * while enemyIndex, which these methods only read, has to be raised by the caller for each enemy
 * sent.
 */
#include "level/controller/MyWaveData.h"

#include <numeric>

#include "config/ChapterTables.h"

namespace keld {

// The interval starts out full, so the first enemy is due as soon as FrontCD has passed, not one
// interval later. The row is kept by pointer and must outlive this object.
MyWaveData::MyWaveData(const Static_EnemyGroup_t& row)
    : mRow(&row),
      curIntervalCD(row.IntervalCD),
      allEnemyCount(std::reduce(row.EnemyCounts.begin(), row.EnemyCounts.end())) {}

bool MyWaveData::IsFinished(float fightTime) const { return fightTime >= mRow->FrontCD && enemyIndex >= allEnemyCount; }

bool MyWaveData::Advance(float fightTime, float dt) {
    if (fightTime < mRow->FrontCD || enemyIndex >= allEnemyCount) return false;
    curIntervalCD += dt;
    if (curIntervalCD < mRow->IntervalCD) return false;
    curIntervalCD = 0;
    return true;
}

std::pair<std::string, int> MyWaveData::GetEnemyData() const {
    const size_t kinds = std::min({mRow->EnemyCounts.size(), mRow->EnemyIDs.size(), mRow->EnemyLevels.size()});
    // With counts {2, 3}, an index of 3 passes the first kind, leaves 1 and so gives the second
    // kind.
    int before = enemyIndex;
    for (size_t kind = 0; kind < kinds; ++kind) {
        if (before < mRow->EnemyCounts[kind]) return {mRow->EnemyIDs[kind], mRow->EnemyLevels[kind]};
        before -= mRow->EnemyCounts[kind];
    }
    return {};
}

}  // namespace keld
