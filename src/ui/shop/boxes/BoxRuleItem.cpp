/*
 * Fills one drop-rate row from either a prop or a piece of equipment. Both initialisers write the
 * chance before they look up the table row, so an ID that is not in its table is reported but
 * still shows its chance, while frame and icon stay as they were. A prop brings its frame quality
 * from its own table row; for equipment the caller passes it.
 */
#include "ui/shop/boxes/BoxRuleItem.h"

#include <fmt/format.h>

#include "app/util/ViewHelper.h"
#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "config/GeneralTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "publisher/localization/Figures.h"

namespace keld {
namespace {

constexpr int kSkillCardPropType = 2;

void ShowFrame(Image* frame, int quality) {
    ViewHelper::UpdateSprite(fmt::format("Common/ImageRes/Quality/img_ty_daojukuang{}.png", quality), frame, true);
}

}  // namespace

REGISTER_CLASS(BoxRuleItem);

void BoxRuleItem::Describe(Fields& fields) { FIELD(mQualityImg), FIELD(mSuiPianObj), FIELD(mIcon), FIELD(mCountTxt); }

std::string BoxRuleItem::ChanceText(float count) { return Figures::Current().Percent(count * 100.0f, 1); }

void BoxRuleItem::InitProp(const std::string& propID, float count) {
    // The label receives a function instead of a finished string; count is captured by value so
    // that the function stays valid after InitProp returns.
    mCountTxt->SetWritten([count] { return ChanceText(count); });
    const auto* prop = StaticDataInterface::Props().GetProps(propID);
    if (!prop) return ReportMissingRow("Prop", propID);
    SetShown(mSuiPianObj, prop->Type == kSkillCardPropType);
    ShowFrame(mQualityImg, prop->Quality);
    ViewHelper::UpdateSprite("Common/ImageRes/PropIcons/" + prop->BigIcon + ".png", mIcon, true);
}

void BoxRuleItem::InitEquip(const std::string& equipID, int qualityID, float count) {
    SetShown(mSuiPianObj, false);
    mCountTxt->SetWritten([count] { return ChanceText(count); });
    const auto* equip = StaticDataInterface::Equip().GetEquipData(equipID);
    if (!equip) return ReportMissingRow("Equip", equipID);
    ShowFrame(mQualityImg, qualityID);
    ViewHelper::UpdateSprite("Common/ImageRes/Equip/" + equip->Icon + ".png", mIcon, true);
}

}  // namespace keld
