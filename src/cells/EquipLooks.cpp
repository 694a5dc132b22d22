/*
 * Turns a piece's quality id, table row and main value into tiers, pictures and text, keeping no
 * state between calls. Row and PositionRow log a missing row themselves, so a caller only has to
 * test for null. The cell frame goes from quality id to tier before a picture is chosen, and the
 * two text functions round in opposite directions outside Attack.
 */
#include "cells/EquipLooks.h"

#include <fmt/format.h>

#include "app/util/ViewHelper.h"
#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "engine/core/Math.h"
#include "engine/ui/Label.h"
#include "model/rules/equip/EquipStats.h"
#include "model/rules/stats/Attributes.h"
#include "publisher/localization/Figures.h"

namespace keld::EquipLooks {
namespace {

constexpr const char* kHp = "Hp";
constexpr const char* kAttack = "Attack";
constexpr float kPercent = 100;

}  // namespace

int Tier(const std::string& quality) {
    const auto* step = StaticDataInterface::EquipSynthesis().GetEquipSynthesisByEquipQualityID(quality);
    return step ? step->EquipQuality : 0;
}

int LadderIndex(const std::string& quality) { return StaticDataInterface::EquipSynthesis().GetIndex(quality); }

int ForgingLevel(const std::string& quality) {
    return StaticDataInterface::EquipSynthesis().GetCurQualityStage(quality);
}

const Static_Equip_t* Row(const std::string& equipID) {
    const auto* row = StaticDataInterface::Equip().GetEquipData(equipID);
    if (!row) ReportMissingRow("Equip", equipID);
    return row;
}

const Static_EquipPosition_t* PositionRow(const Static_Equip_t& row) {
    const auto* position = StaticDataInterface::EquipPosition().GetEquipPosition(row.Position);
    if (!position) ReportMissingRow("EquipPosition", std::to_string(row.Position));
    return position;
}

bool HasTopEntry(const Static_Equip_t& row) { return !row.SSSEffectID.empty(); }

void ShowForging(Node* badge, Label* text, const std::string& quality) {
    const int level = ForgingLevel(quality);
    // Level 0 hides the badge and leaves its text alone, so +0 is never written.
    SetShown(badge, level > 0);
    if (text && level > 0) text->SetText(fmt::format("+{}", level));
}

void ShowCellFrame(Graphic* image, const std::string& quality) { ShowQualityFrame(image, Tier(quality)); }

void ShowIcon(Graphic* image, const Static_Equip_t& row) {
    ViewHelper::UpdateSprite("Common/ImageRes/Equip/" + row.Icon + ".png", image);
}

std::string AttributeIconPath(const std::string& attributeName) {
    // The number picks the picture file, so a name must match Hp or Attack exactly, case included,
    // to get its own.
    const int icon = attributeName == kHp ? 1 : attributeName == kAttack ? 2 : 3;
    return fmt::format("Dialog/EquipmentDialog/Image/img_zb_jcsx{}.png", icon);
}

std::string MainValueText(const std::string& attributeName, float value) {
    // Attack values are fractions: 0.125 becomes 12.5 before it is formatted. Other values round
    // up, so 120.2 reads 121.
    if (attributeName == kAttack) return Figures::Current().Percent(value * kPercent, 1);
    return std::to_string(CeilToInt(value));
}

std::string GainText(const std::string& attributeName, float gain) {
    if (attributeName == kAttack) return Figures::Current().Percent(gain * kPercent, 1, Figures::Sign::Always);
    // Rounds down, so a gain of 3.7 reads +3 and is not overstated.
    return fmt::format("+{}", FloorToInt(gain));
}

float MainValue(const EquipRef& piece, const Static_EquipPosition_t& position, int slotLevel) {
    return GameFunction::GetFinalAttribute(position.AttributeType / 100,
                                           GameFunction::GetEquipAttribute(piece, slotLevel));
}

int KindOfSlot(int slotType) {
    // Entry 0 only pads the table so that the slot number is the index: slots 3 and 4 both give 3,
    // slots 5 and 6 give 4. The range test keeps other numbers from reading outside it and answers
    // 0.
    constexpr int kKinds[] = {0, 1, 2, 3, 3, 4, 4};
    return slotType >= 1 && slotType <= 6 ? kKinds[slotType] : 0;
}

}  // namespace keld::EquipLooks
