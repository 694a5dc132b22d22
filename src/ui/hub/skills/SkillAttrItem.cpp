#include "ui/hub/skills/SkillAttrItem.h"

#include <cmath>

#include <fmt/format.h>

#include "app/core/Constant.h"
#include "cells/ScreenHelpers.h"
#include "config/StaticDataInterface.h"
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
            // A gain too small for one decimal reads as none.
            const std::string text = fmt::format("+{:.1f}", gain);
            ShowGain(gain > 0 && text != "+0.0" ? text : "");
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

float SkillAttrItem::NextLevelGain(const std::string& skillID, int level, SkillAttrType type, float curNumber) {
    if (StaticDataInterface::SkillUpLv().IsMaxLv(level)) return 0;
    if (type == SkillAttrType::Hurt) {
        const float next = std::trunc(GameFunction::GetSkillNoInBattleAttackPassLv(skillID, level + 1));
        return next - curNumber;
    }
    const auto next = GameFunction::GetSkillBaseAttr(skillID, level + 1);
    const float* value = next.Find(type);
    return value ? *value - curNumber : 0;
}

void SkillAttrItem::ShowGain(const std::string& text) {
    mNextLvNumberTxt->SetText(text);
    SetShown(mNextLvNumberTxt, !text.empty());
}

}  // namespace keld
