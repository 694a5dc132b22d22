/*
 * Turns the raw numbers of the remote records into answers for the game: a fraction for a chapter,
 * a test group, whether a feature is open, or a replacement table name. The curve getters all go
 * through Step, which tolerates missing curves and reports mismatched ones. Nothing is cached, so
 * each call reflects the record as it is then.
 */
#include "app/remote/RemoteRecords.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/core/Log.h"

namespace keld {
namespace {

/// The value paired with the last level that is not above the chapter; 0 before the first.
float Step(int chapterId, const std::vector<int>& levels, const std::vector<float>& values) {
    // A curve that was not configured is normal and means no change, so it is not logged.
    if (levels.empty() || values.empty()) {
        return 0;
    }
    // Counts the levels reached by walking back from the end, which expects ascending levels. With
    // levels 5, 10, 20 and values 0.1, 0.2, 0.3, chapter 12 drops 20 and stops at 10, so reached
    // is 2 and the result is 0.2. Chapter 3 reaches none and gives 0. If a level is listed twice,
    // the later entry wins.
    size_t reached = levels.size();
    while (reached > 0 && levels[reached - 1] > chapterId) {
        --reached;
    }
    // Must come before the indexing below. Surplus values are always an error, but surplus levels
    // only once the chapter reaches one without a value: with three levels and two values, the
    // first two steps still work.
    if (levels.size() < values.size() || reached > values.size()) {
        Log::Error(fmt::format("A remote curve has {} levels but {} values", levels.size(), values.size()));
        return 0;
    }
    return reached == 0 ? 0 : values[reached - 1];
}

}  // namespace

ABTestGroup RemoteConfigDataGroup::GetTestGroup() const {
    // The number comes from outside and may name no group, so anything beyond Default to Test_10
    // counts as Default. ToString prints the raw number instead.
    const auto group = static_cast<ABTestGroup>(DataGroup);
    return group >= ABTestGroup::Default && group <= ABTestGroup::Test_10 ? group : ABTestGroup::Default;
}

std::string RemoteConfigDataGroup::ToString() const {
    return fmt::format("[LevelDifficulty] DataGroup:{0}", DataGroup);
}

float RemoteConfigLevelDifficulty::GetSkillCoefficientValue(int chapterID) const {
    return Step(chapterID, SkillCoefficientAdjust_LevelArray, SkillCoefficientAdjust_ValueArray);
}

float RemoteConfigLevelDifficulty::GetEnemyHPValue(int chapterID) const {
    return Step(chapterID, LevelEnemyHPAdjust_LevelArray, LevelEnemyHPAdjust_ValueArray);
}

float RemoteConfigLevelDifficulty::GetEnemyATKValue(int chapterID) const {
    return Step(chapterID, LevelEnemyATKAdjust_LevelArray, LevelEnemyATKAdjust_ValueArray);
}

float RemoteConfigLevelDifficulty::GetPullStrengthValue(int chapterID) const {
    return Step(chapterID, LevelPullStrengthAdjuest_LevelArray, LevelPullStrengthAdjuest_ValueArray);
}

float RemoteConfigLevelReward::GetLevelReward(int chapterID) const {
    return Step(chapterID, LevelRewardAdjust_LevelArray, LevelRewardAdjust_ValueArray);
}

// The fractions are added, not multiplied: 0.2 for gold and 0.1 in general give 0.3. Without a
// gold curve the general one still applies. The getters below work the same way.
float RemoteConfigLevelReward::GetRewardGold(int chapterID) const {
    return Step(chapterID, LevelRewardGoldAdjust_LevelArray, LevelRewardGoldAdjust_ValueArray) +
           GetLevelReward(chapterID);
}

float RemoteConfigLevelReward::GetRewardDiamond(int chapterID) const {
    return Step(chapterID, LevelRewardDiamondAdjust_LevelArray, LevelRewardDiamondAdjust_ValueArray) +
           GetLevelReward(chapterID);
}

float RemoteConfigLevelReward::GetRewardCard(int chapterID) const {
    return Step(chapterID, LevelRewardCardAdjust_LevelArray, LevelRewardCardAdjust_ValueArray) +
           GetLevelReward(chapterID);
}

float RemoteConfigLevelReward::GetRewardParts(int chapterID) const {
    return Step(chapterID, LevelRewardPartsAdjust_LevelArray, LevelRewardPartsAdjust_ValueArray) +
           GetLevelReward(chapterID);
}

float RemoteConfigLevelReward::GetRewardPowerStone(int chapterID) const {
    return Step(chapterID, LevelRewardPowerStoneAdjust_LevelArray, LevelRewardPowerStoneAdjust_ValueArray) +
           GetLevelReward(chapterID);
}

float RemoteConfigLevelReward::GetRewardCardSilver(int chapterID) const {
    return Step(chapterID, LevelRewardCardSilverKeyAdjust_LevelArray, LevelRewardCardSilverKeyAdjust_ValueArray) +
           GetLevelReward(chapterID);
}

float RemoteConfigLevelReward::GetRewardEquipSilver(int chapterID) const {
    return Step(chapterID, LevelRewardEquipSilverKeyAdjust_LevelArray, LevelRewardEquipSilverKeyAdjust_ValueArray) +
           GetLevelReward(chapterID);
}

bool RemoteConfigBattlePass::IsUnlockFunction(std::string_view key) const {
    if (key == Constant::Function_Key_FunctionBattlePass) {
        return FunctionSwitch;
    }
    // The seven-day tasks follow their own switch; any other key that gets here is unlocked.
    return key != Constant::Function_Key_SevenDayTask || DailyTaskFunctionSwitch;
}

bool RemoteConfigRandomEvent::IsUnlockFunction(std::string_view key, int chapterID) const {
    // The chapter must be past the unlock level, not equal to it: with EventUnlockLevel 5, chapter
    // 5 is locked and chapter 6 open. A maximum of 0 closes the events at every chapter.
    return key != Constant::Function_Key_FunctionEvent ||
           (EventCumulativeMaxNumber > 0 && EventUnlockLevel < chapterID);
}

std::string IAPGiftRewardController::GetNewExecl(std::string_view oldExecl) const {
    // A name that is not found gives the size of the old list, which the bound below rejects. The
    // smaller size also covers a new list that is too short: with old a, b, c and new x, y, b
    // gives y and c gives an empty string.
    const size_t index = std::ranges::find(OldExcelArray, oldExecl) - OldExcelArray.begin();
    return index < std::min(OldExcelArray.size(), NewExcelArray.size()) ? NewExcelArray[index] : "";
}

}  // namespace keld
