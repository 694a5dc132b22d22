#include "ui/hub/skills/SkillAttrItem.h"

#include <cmath>

#include <fmt/format.h>

#include "app/core/ConstantProps.h"
#include "cells/ScreenHelpers.h"
#include "config/SkillTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/GameFunction.h"

namespace keld {
namespace {

enum Look { kDamageLook, kDurationLook, kRangeLook };

const char* DamageLabel(const std::string& skillID) {
    if (skillID == Constant::YiLiaoBao) return "RecoveryHP";
    if (skillID == Constant::PingGai) return "Money Amount";
    return "Damage";
}

}  // namespace

REGISTER_CLASS(SkillAttrItem);

void SkillAttrItem::Describe(Fields& fields) {
    FIELD(mIcon), FIELD(mSprites), FIELD(mLabelTxt), FIELD(mNumberTxt), FIELD(mNextLvNumberTxt);
}

void SkillAttrItem::Init(const std::string& skillID, int level, SkillAttrType type, float curNumber) {
    mNumberTxt->SetText(GameFunction::GetScienceNumberFont(static_cast<int64_t>(curNumber)));
    const float gain = NextLevelGain(skillID, level, type, curNumber);
    switch (type) {
        case SkillAttrType::DemageScope:
        case SkillAttrType::Duration: {
            const bool isRange = type == SkillAttrType::DemageScope;
            mLabelTxt->SetKey(isRange ? "Range" : "Duration");
            ShowListedPicture(*mIcon, mSprites, isRange ? kRangeLook : kDurationLook);
            ShowGain(gain > 0 ? fmt::format("+{:.1f}", gain) : "");
            break;
        }
        case SkillAttrType::Hurt:
            mLabelTxt->SetKey(DamageLabel(skillID));
            ShowListedPicture(*mIcon, mSprites, kDamageLook);
            ShowGain(gain > 0 ? "+" + GameFunction::GetScienceNumberFont(static_cast<int64_t>(gain)) : "");
            break;
        default: ShowGain(""); break;
    }
}

// Range and duration gain what one level adds to the base, with the upgrade table's accumulated share of it; the
// damage gain is the next level's damage less this one's.
float SkillAttrItem::NextLevelGain(const std::string& skillID, int level, SkillAttrType type, float curNumber) {
    if (type == SkillAttrType::Hurt) {
        const float next = std::trunc(GameFunction::GetSkillNoInBattleAttackPassLv(skillID, level + 1));
        return next - curNumber;
    }
    const Static_Skill_t* skill = StaticDataInterface::Skill().GetSkillData(skillID);
    if (!skill) return 0;
    const float added = StaticDataInterface::SkillUpLv().GetSkillUpAdd(level, type);
    if (type == SkillAttrType::DemageScope) {
        return skill->DamageScopeUp * skill->DamageScope + added * skill->DamageScope;
    }
    if (type == SkillAttrType::Duration) return skill->DurationUp + added * skill->Duration;
    return 0;
}

void SkillAttrItem::ShowGain(const std::string& text) {
    mNextLvNumberTxt->SetText(text);
    SetShown(mNextLvNumberTxt, !text.empty());
}

}  // namespace keld
