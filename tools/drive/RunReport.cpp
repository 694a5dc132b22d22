/*
 * Samples the hero's health during a run and sums the run up in one line. The clock starts when
 * the report is constructed, so it should be made as the run begins. Watch keeps one lowest value
 * per wave, and Line joins these with what the level itself has counted.
 */
#include "drive/RunReport.h"

#include <fmt/ranges.h>

#include "battle/unit/BattleUnitObjectData.h"
#include "config/ChapterTables.h"
#include "engine/core/Time.h"
#include "level/controller/LevelController.h"

namespace keld {
namespace {

constexpr int kWhole = 100;

// 30 of 120 gives 25; a whole of 0 gives 0 instead of a division by zero.
int Percent(float part, float whole) { return whole > 0 ? RoundToInt(kWhole * part / whole) : 0; }

std::vector<std::string> DamageShares(const LevelController& level) {
    float total = 0;
    for (const auto& [name, statistic] : level.mDpsParameters) total += statistic.mNum;
    std::vector<std::string> shares;
    for (const auto& [name, statistic] : level.mDpsParameters) {
        // Sources without damage are left out, but a tiny share may still round to 0.
        if (statistic.mNum > 0) shares.push_back(fmt::format("{} {}", name, Percent(statistic.mNum, total)));
    }
    return shares;
}

}  // namespace

RunReport::RunReport() : mStart(Time::UnscaledNow()) {}

void RunReport::Watch(const LevelController& level) {
    const BattleUnitObjectData* hero = level.mBattlePlayerObjectData.get();
    if (!hero || level.mBattleState != BattleState::Battle) return;
    const int health = std::max(0, Percent(hero->Stat(AttributeType::Hp), hero->Stat(AttributeType::MaxHp)));
    // Entry i belongs to wave i + 1. A new wave starts from the present health, and within a wave
    // the size stays the same. A run first watched at mCurLevelID 2 gets three entries, all with
    // the health of that moment.
    mLowestHealth.resize(level.mCurLevelID + 1, health);
    mLowestHealth.back() = std::min(mLowestHealth.back(), health);
}

std::string RunReport::Line(const LevelController& level) const {
    const int waves = static_cast<int>(level.mCurStaticChapterData->LevelIds.size());
    // Any result but kWon reads "lost", so the line means something only once the run is over. The
    // wave is capped: an ID of 5 with 5 waves prints 5, not 6.
    return fmt::format("chapter {} {} in {:.0f} s; wave {} of {}; {} upgrades; health {}; damage {}",
                       level.mCurChapterID, level.mBattleResult == LevelController::kWon ? "won" : "lost",
                       Time::UnscaledNow() - mStart, std::min(level.mCurLevelID + 1, waves), waves,
                       level.mAllIntensifyIDs.size(), fmt::join(mLowestHealth, " "),
                       fmt::join(DamageShares(level), ", "));
}

}  // namespace keld
