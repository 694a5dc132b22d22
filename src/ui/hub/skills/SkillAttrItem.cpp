#include "ui/hub/skills/SkillAttrItem.h"

#include <cmath>

#include <fmt/format.h>

#include "app/core/ConstantProps.h"
#include "cells/ScreenHelpers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/GameFunction.h"
#include "publisher/localization/Figures.h"

namespace keld {
namespace {

enum Look { kDamageLook, kDurationLook, kRangeLook };

constexpr float kTenths = 10;

const char* DamageLabel(const std::string& skillID) {
    if (skillID == Constant::YiLiaoBao) return "RecoveryHP";
    if (skillID == Constant::PingGai) return "Money Amount";
    return "Damage";
}

bool IsInTenths(SkillAttrType type) { return type == SkillAttrType::Duration || type == SkillAttrType::DemageScope; }

/// The figure that a value is shown as, in the steps that it is shown in: whole points of damage, tenths of a second
/// or of the range.
int64_t Steps(SkillAttrType type, float value) { return std::llround(IsInTenths(type) ? value * kTenths : value); }

/// The text of a figure in steps, such as "52" or "1.6"; with `isSigned`, a "+" before it.
std::string StepsText(SkillAttrType type, int64_t steps, bool isSigned) {
    const char* sign = isSigned ? "+" : "";
    if (!IsInTenths(type)) return sign + GameFunction::GetScienceNumberFont(steps);
    if (steps % 10 == 0) return fmt::format("{}{}", sign, steps / 10);
    return Figures::Current().Decimal(static_cast<double>(steps) / kTenths, 1,
                                      isSigned ? Figures::Sign::Always : Figures::Sign::OnlyMinus);
}

/// Writes a figure in steps, a duration in seconds; with `isSigned`, as a gain.
void ShowFigure(Label& label, SkillAttrType type, int64_t steps, bool isSigned) {
    const Label::Writer figure = [type, steps, isSigned] { return StepsText(type, steps, isSigned); };
    if (type == SkillAttrType::Duration) return SetNumberText(label, "<number> s", figure);
    label.SetWritten(figure);
}

}  // namespace

REGISTER_CLASS(SkillAttrItem);

void SkillAttrItem::Describe(Fields& fields) {
    FIELD(mIcon), FIELD(mSprites), FIELD(mLabelTxt), FIELD(mNumberTxt), FIELD(mNextLvNumberTxt);
}

void SkillAttrItem::Init(const std::string& skillID, SkillAttrType type, float value, std::optional<float> next) {
    switch (type) {
        case SkillAttrType::DemageScope:
            mLabelTxt->SetKey("Range");
            ShowListedPicture(*mIcon, mSprites, kRangeLook);
            break;
        case SkillAttrType::Duration:
            mLabelTxt->SetKey("Duration");
            ShowListedPicture(*mIcon, mSprites, kDurationLook);
            break;
        default:
            mLabelTxt->SetKey(DamageLabel(skillID));
            ShowListedPicture(*mIcon, mSprites, kDamageLook);
            break;
    }
    const int64_t shown = Steps(type, value);
    ShowFigure(*mNumberTxt, type, shown, false);
    const int64_t gain = next ? Steps(type, *next) - shown : 0;
    if (gain > 0) ShowFigure(*mNextLvNumberTxt, type, gain, true);
    SetShown(mNextLvNumberTxt, gain > 0);
}

}  // namespace keld
