/*
 * Gathers the lookups and drawing that skill screens share, so that they show a card's level,
 * pieces and percentages alike. It holds no state: levels and pieces are read from the user record
 * at each call, and costs from the upgrade table.
 */
#include "ui/hub/skills/SkillCards.h"

#include <fmt/format.h>

#include "app/util/ViewHelper.h"
#include "cells/ScreenHelpers.h"
#include "config/SkillTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "publisher/localization/Figures.h"

namespace keld::SkillCards {

const SkillInfo* Owned(const std::string& skillID) { return UserModel::Instance().mSkillInfoDic.Find(skillID); }

int LevelShown(const std::string& skillID) {
    const SkillInfo* skill = Owned(skillID);
    return skill ? skill->level : 1;
}

int64_t Pieces(const Static_Skill_t& skill) { return UserModel::Instance().PropCount(skill.ConsumingPropID); }

const Static_SkillUpLv_t* Step(int level) {
    const auto* step = StaticDataInterface::SkillUpLv().GetSkillUpData(level);
    // The null is still returned after the report, so callers must check for it.
    if (!step) ReportMissingRow("SkillUpLv", std::to_string(level));
    return step;
}

std::string PercentText(float fraction) {
    const float percent = fraction * 100;
    // The cast drops the fraction: 0.259 reads as 25%. Only a positive value below one percent
    // keeps a decimal, so 0.005 reads as 0.5%.
    const auto whole = static_cast<int64_t>(percent);
    if (whole == 0 && percent > 0) return Figures::Current().Percent(percent, 1);
    return Figures::Current().Percent(static_cast<double>(whole));
}

void ShowIcon(Graphic* image, const Static_Skill_t& skill) {
    ViewHelper::UpdateSprite("Common/ImageRes/TalentTree/" + skill.SkillIcon + ".png", image);
}

void ShowPieces(Image& fill, Label& text, const Static_Skill_t& skill, int level) {
    const int64_t pieces = Pieces(skill);
    const auto* step = Step(level);
    // A missing step or a zero cost gives 0, which fills the bar and avoids a division by zero.
    // The bar stops at full, but the text does not: 15 pieces of 10 read "15/10".
    const int64_t needed = step ? step->CostShardCount : 0;
    fill.SetFillAmount(needed > 0 ? std::min(1.0f, static_cast<float>(pieces) / static_cast<float>(needed)) : 1.0f);
    text.SetText(fmt::format("{0}/{1}", pieces, needed));
}

}  // namespace keld::SkillCards
