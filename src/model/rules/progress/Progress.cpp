/*
 * Combines the player's chapter, manor stage and skills with the static tables to give current
 * rows, level limits and counts. A chapter or manor stage that has no row falls back to the last
 * row of its table, so a player past the end still gets usable limits. Without a last row either,
 * the limits and the slot count become 0.
 */
#include "model/rules/progress/Progress.h"

#include <algorithm>
#include <limits>

#include "config/ChapterTables.h"
#include "config/ManorTables.h"
#include "config/SkillTables.h"
#include "model/record/UserModel.h"

namespace keld::GameFunction {

const Static_Chapter_t* CurrentChapterRow() {
    const auto* row = StaticDataInterface::Chapter().GetChapterData(UserModel::Instance().mChapterID);
    return row ? row : StaticDataInterface::Chapter().GetLastChapterData();
}

const Static_ChapterReward_t* CurrentChapterRewardRow() {
    const auto* row = StaticDataInterface::ChapterReward().GetChapterRewardData(UserModel::Instance().mChapterID);
    return row ? row : StaticDataInterface::ChapterReward().GetLastChapterRewardData();
}

int GetMaxManorStage() {
    const auto* last = StaticDataInterface::ManorStrength().GetLastData();
    return last ? last->Stage : 0;
}

int GetMaxManorStrengthLv() {
    const auto* last = StaticDataInterface::ManorStrength().GetLastData();
    // LvUpLimit counts levels per stage and stages start at zero: a limit of 10 at last stage 4
    // gives 10 * 5 = 50.
    return last ? last->LvUpLimit * (last->Stage + 1) : 0;
}

int GetManorLimitStrengthLv() {
    const int stage = UserModel::Instance().mManorStage;
    const auto* row = StaticDataInterface::ManorStrength().GetDataByStage(stage);
    // The fallback borrows LvUpLimit alone and still multiplies by the player's own stage. With
    // last stage 4 and a limit of 10, stage 6 gives 70, above the 50 of GetMaxManorStrengthLv, so
    // a caller that needs a true cap should take the smaller of the two.
    if (!row) row = StaticDataInterface::ManorStrength().GetLastData();
    return row ? row->LvUpLimit * (stage + 1) : 0;
}

bool IsMaxStageManorStrengthLv(int level) { return level >= GetMaxManorStrengthLv(); }

int GetOwnedSkillLevel(const std::string& skillID) {
    const SkillInfo* skill = UserModel::Instance().mSkillInfoDic.Find(skillID);
    return skill ? skill->level : 1;
}

bool IsSkillOnWar(const std::string& skillID) {
    return std::ranges::count(UserModel::Instance().mOnWarSkillIDs, skillID) > 0;
}

int GetCanUseSkillMaxQuality() {
    int quality = std::numeric_limits<int>::min();
    for (const auto& [skillID, skill] : UserModel::Instance().mSkillInfoDic) {
        const auto* row = StaticDataInterface::Skill().GetSkillData(skillID);
        // Owning a skill is not enough: it must be marked usable and have a table row.
        if (row && skill.isCanUse) quality = std::max(quality, row->Quality);
    }
    return quality;
}

float GetUnlockSkillOnWarSlotCount() {
    const auto* chapter = CurrentChapterRow();
    return chapter ? static_cast<float>(chapter->OnWarSkillCount) : 0.0f;
}

}  // namespace keld::GameFunction
