/*
 * Claims the reward boxes that a chapter offers at certain levels, either all that are due or a
 * single one. Both ways refuse a chapter beyond the player's own, compare the box's level with
 * `ReachedLevel`, and end in `Claim`, which grants the rewards and marks the box in `UserModel`.
 * The checks come before the first grant, so a refusal leaves nothing half claimed.
 */
#include "model/operations/LevelBoxes.h"

#include <fmt/format.h>
#include <algorithm>

#include "config/ChapterTables.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"

namespace keld::ApiHelper {

namespace {

constexpr const char* kChapterNotOpenTip = "Requirements Not Met";

struct LevelBox {
    std::string id;
    /// The level that opens it.
    int level;
    GoodsList rewards;
};

// The running chapter gives the player's own level. Callers have refused later chapters, so
// another one lies behind the player and counts up to its last level; -1 means that the table has
// no levels for it.
int ReachedLevel(int chapterID) {
    if (chapterID == UserModel::Instance().mChapterID) return UserModel::Instance().mChapterLevelID;
    const auto* chapter = StaticDataInterface::Chapter().GetChapterData(chapterID);
    return chapter && !chapter->LevelIds.empty() ? chapter->LevelIds.back() : -1;
}

bool IsClaimed(int chapterID, const std::string& boxID) {
    // Null when the record has no entry for the chapter, which counts as not claimed.
    const std::vector<std::string>* claimed = UserModel::Instance().mHaveGetChapterLevelBoxDic.Find(chapterID);
    return claimed && std::ranges::count(*claimed, boxID) > 0;
}

/// None when the chapter does not list the box or the tables do not describe it fully.
std::optional<LevelBox> FindBox(const Static_ChapterReward_t& chapter, const std::string& boxID) {
    // Boxes and levels are paired by index. An unlisted box gets the list's size as its index,
    // which the test against the shorter list turns away: with 3 boxes and 2 levels, only indexes
    // 0 and 1 pass.
    const size_t index = std::ranges::find(chapter.ChapterBoxIDs, boxID) - chapter.ChapterBoxIDs.begin();
    const auto* row = StaticDataInterface::ChapterLevelBox().GetChapterBoxData(boxID);
    if (!row || index >= std::min(chapter.ChapterBoxIDs.size(), chapter.LevelIDs.size())) return std::nullopt;
    const RewardColumns rewards{row->LevelRewardTypes, row->LevelRewardIDs, row->LevelRewardCounts};
    if (!rewards.IsComplete()) return std::nullopt;
    return LevelBox{boxID, chapter.LevelIDs[index], rewards.AsWritten()};
}

GoodsList Claim(int chapterID, const LevelBox& box, int reportedLevel) {
    const GoodsList granted =
        Grant(box.rewards, PropPosType::chapter_box, fmt::format("{0}_{1}", chapterID, reportedLevel));
    UserModel::Instance().RecieveChapterLevelBox(chapterID, box.id);
    return granted;
}

}  // namespace

void RecieveChapterLevelBox(int chapterID, const GoodsCallback& callBack) {
    if (chapterID > UserModel::Instance().mChapterID) return Refuse(callBack, kChapterNotOpenTip);
    const auto* chapter = StaticDataInterface::ChapterReward().GetChapterRewardData(chapterID);
    if (!chapter) return RefuseBadRow(callBack, "ChapterReward", chapterID);
    std::vector<LevelBox> due;
    for (const std::string& boxID : chapter->ChapterBoxIDs) {
        // A box that the chapter lists twice is collected once, as the record marks it only later,
        // in `Claim`.
        if (IsClaimed(chapterID, boxID) || std::ranges::count(due, boxID, &LevelBox::id) > 0) continue;
        const std::optional<LevelBox> box = FindBox(*chapter, boxID);
        // One bad row refuses the whole claim, while nothing has been granted yet.
        if (!box) return RefuseBadRow(callBack, "ChapterLevelBox", boxID);
        if (box->level <= ReachedLevel(chapterID)) due.push_back(*box);
    }
    if (due.empty()) return Refuse(callBack, "No rewards available to claim.");

    GoodsList granted;
    // Each box is reported under its own level; the single claim below reports the level reached.
    for (const LevelBox& box : due) Append(granted, Claim(chapterID, box, box.level));
    Done(callBack, granted);
}

void RecieveChapterLevelBox(int chapterID, const std::string& levelBoxID, const GoodsCallback& callBack) {
    if (chapterID > UserModel::Instance().mChapterID) return Refuse(callBack, kChapterNotOpenTip);
    if (IsClaimed(chapterID, levelBoxID)) return Refuse(callBack, "Have already received the reward");
    const auto* chapter = StaticDataInterface::ChapterReward().GetChapterRewardData(chapterID);
    // An unknown chapter and an unknown box both end up empty and share one answer.
    const std::optional<LevelBox> box = chapter ? FindBox(*chapter, levelBoxID) : std::nullopt;
    if (!box) return RefuseBadRow(callBack, "ChapterLevelBox", levelBoxID);
    const int reached = ReachedLevel(chapterID);
    if (box->level > reached) return Refuse(callBack, "Clear Stage <number>", box->level);
    Done(callBack, Claim(chapterID, *box, reached));
}

}  // namespace keld::ApiHelper
