#pragma once

#include <string>

namespace keld {
struct Static_Chapter_t;
struct Static_ChapterReward_t;
}  // namespace keld

namespace keld::GameFunction {

/// The hero's normal attack: always on the field, and never drawn as a card.
inline const std::string kNormalAttackSkillID = "P111";
/// The `Type` of the skills that are collected as cards.
inline constexpr int kCardSkillType = 1;

/// The row of the chapter the player is on, or the last row once all are passed. Null for an empty table.
const Static_Chapter_t* CurrentChapterRow();
const Static_ChapterReward_t* CurrentChapterRewardRow();

int GetMaxManorStage();
/// The highest level of a strength at the last stage.
int GetMaxManorStrengthLv();
/// The highest level of a strength at the current stage.
int GetManorLimitStrengthLv();
bool IsMaxStageManorStrengthLv(int level);

/// The level of an owned skill; 1 for any other.
int GetOwnedSkillLevel(const std::string& skillID);
bool IsSkillOnWar(const std::string& skillID);
/// The best quality among the usable skills; the smallest int when there is none.
int GetCanUseSkillMaxQuality();
/// How many skills fit on the field at the current chapter.
float GetUnlockSkillOnWarSlotCount();

}  // namespace keld::GameFunction
