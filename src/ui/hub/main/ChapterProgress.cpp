/*
 * Works out chapter progress from the player's record and the config tables and stores nothing
 * itself. The record's current chapter divides the cases: earlier ones count as finished, later
 * ones as untouched.
 */
#include "ui/hub/main/ChapterProgress.h"

#include "config/ChapterTables.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

/// Other levels are stops at a gas station.
bool IsFight(const std::string& enemyGroupID) {
    constexpr int kFightWave = 1;
    const auto waves = StaticDataInterface::EnemyGroup().GetEnemyGroup_Ts(enemyGroupID);
    // The first wave alone decides, and a group without waves is no fight.
    return !waves.empty() && waves.front()->WaveType == kFightWave;
}

}  // namespace

int LevelsReached(int chapterID) {
    const UserModel& user = UserModel::Instance();
    if (chapterID >= user.mChapterID) return chapterID == user.mChapterID ? user.mChapterLevelID : 0;
    const auto* chapter = StaticDataInterface::Chapter().GetChapterData(chapterID);
    // A finished chapter that has no row counts as 0 levels.
    return chapter ? static_cast<int>(chapter->LevelIds.size()) : 0;
}

std::string GetChapterCountTxt(int chapterID, int levelID) {
    const auto* chapter = StaticDataInterface::Chapter().GetChapterData(chapterID);
    if (!chapter) return {};
    int done = 0, total = 0;
    for (int i = 0; i < std::ssize(chapter->levelEnemyGroupIds); ++i) {
        if (!IsFight(chapter->levelEnemyGroupIds[static_cast<size_t>(i)])) continue;
        ++total;
        // Level 0 means that nothing has been reached. It needs its own test, since index 0 would
        // pass the second one.
        if (levelID != 0 && i <= levelID) ++done;
    }
    return fmt::format("{}/{}", done, total);
}

bool IsLevelBoxClaimed(int chapterID, const std::string& boxID) {
    const auto* claimed = UserModel::Instance().mHaveGetChapterLevelBoxDic.Find(chapterID);
    // A chapter without an entry in the record has had no box claimed.
    return claimed && std::ranges::count(*claimed, boxID) > 0;
}

// An empty range, such as 1 to 0 when chapter 1 is on show, gives false. Chapters without a reward
// row are passed over.
bool HasUnclaimedLevelBox(int first, int last) {
    for (int chapterID = first; chapterID <= last; ++chapterID) {
        const auto* rewards = StaticDataInterface::ChapterReward().GetChapterRewardData(chapterID);
        const auto isClaimed = [chapterID](const std::string& boxID) { return IsLevelBoxClaimed(chapterID, boxID); };
        if (rewards && !std::ranges::all_of(rewards->ChapterBoxIDs, isClaimed)) return true;
    }
    return false;
}

}  // namespace keld
