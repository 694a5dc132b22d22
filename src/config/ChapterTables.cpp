/*
 * Answers questions about chapters, enemy waves and theme looks by searching rows held by the
 * table base classes. A search without a match gives a fallback such as 0, -1, -2 or the model
 * passed in, and callers have to test for it. Both theme lookups go through one helper that pairs
 * two parallel lists by position.
 */
#include "config/ChapterTables.h"
#include "engine/core/Global.h"

namespace keld {
namespace {

/// The item of `values` at the place of `key` in `keys`, or `fallback`.
template <class Item>
Item Paired(const std::vector<std::string>& keys, const std::vector<Item>& values, const std::string& key,
            Item fallback) {
    // For an absent key the place equals keys.size(), which the next test turns into the fallback.
    // With duplicate keys the first one counts.
    const auto place = static_cast<size_t>(std::find(keys.begin(), keys.end(), key) - keys.begin());
    // The lists come from separate columns and may differ in length: with two keys and one value,
    // the second key has place 1 and gets the fallback.
    return place < keys.size() && place < values.size() ? values[place] : fallback;
}

}  // namespace

int StaticChapter::GetMaxLvID(int chapterID) const {
    const Static_Chapter_t* chapter = Find(chapterID);
    return chapter ? static_cast<int>(chapter->LevelIds.size()) : 0;
}

int StaticChapter::GetFirstChapterID() const {
    const Static_Chapter_t* first = First();
    return first ? first->ID : 0;
}

int StaticChapter::GetLastChapterID() const { return LastKey(); }

int StaticChapter::GetNextLvLimitID(int carLevel) const {
    // Takes the first row whose cap lies above the level and steps back one number, which relies
    // on consecutive chapter IDs. If chapter 4 is the first with a cap above 20, level 20 gives 3.
    const auto* chapter = FirstWhere([&](const auto& row) { return row.CarLvLimit > carLevel; });
    return chapter ? chapter->ID - 1 : -1;
}

int StaticChapter::GetUnlockSkillOnWarCountChapterID(int slotCount) const {
    // The slot count must match exactly; a row with more slots does not qualify.
    const auto* chapter = FirstWhere([&](const auto& row) { return row.OnWarSkillCount == slotCount; });
    return chapter ? chapter->ID - 1 : -2;
}

Rows<Static_EnemyGroup_t> StaticEnemyGroup::GetEnemyGroup_Ts(const std::string& groupID) const {
    return Where([&](const auto& row) { return row.EnemyID == groupID; });
}

std::string StaticEnemyCompare::GetEnemyChangeMode(int theme, const std::string& model) const {
    const Static_EnemyCompare_t* row = Find(theme);
    return row ? Paired(row->CurEnemyMods, row->ChangeMods, model, model) : model;
}

int StaticEnemyCompare::GetBrickIconChangeIndex(int theme, const std::string& brickID) const {
    const Static_EnemyCompare_t* row = Find(theme);
    return row ? Paired(row->CurBrickIDs, row->ChangeBrickIconIndexs, brickID, -1) : -1;
}

// Each container is made here, on first use, so that only this file compiles its code.
const StaticChapter& StaticDataInterface::Chapter() { return Global<StaticChapter>(); }
const StaticEnemyGroup& StaticDataInterface::EnemyGroup() { return Global<StaticEnemyGroup>(); }
const StaticEnemy& StaticDataInterface::Enemy() { return Global<StaticEnemy>(); }
const StaticEnemyCompare& StaticDataInterface::EnemyCompare() { return Global<StaticEnemyCompare>(); }
const StaticChapterLevelBox& StaticDataInterface::ChapterLevelBox() { return Global<StaticChapterLevelBox>(); }
const StaticChapterReward& StaticDataInterface::ChapterReward() { return Global<StaticChapterReward>(); }
const StaticChapterSkill& StaticDataInterface::ChapterSkill() { return Global<StaticChapterSkill>(); }

}  // namespace keld
