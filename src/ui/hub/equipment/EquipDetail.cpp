/*
 * These functions turn a static equipment row, a quality and, for the main value, the piece itself
 * into label contents. They keep no state and do not call one another, so a screen can call them
 * in any order and again for another piece. Qualities are ranked by their index in the synthesis
 * table, never by comparing the ids as text. A missing entry or skill row is reported, and drawing
 * goes on with what remains.
 */
#include "ui/hub/equipment/EquipDetail.h"

#include <fmt/format.h>

#include "app/util/ViewHelper.h"
#include "cells/EquipLooks.h"
#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "config/SkillTables.h"
#include "engine/core/Logging.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/hub/equipment/EffectLabel.h"

namespace keld::EquipDetail {
namespace {

// The kind is the equipment row's Position; a value outside 1 to 4 gives a gain of 0.
float GainOf(const Static_EquipSlotUp_t& step, int kind) {
    switch (kind) {
        case 1: return step.WeaponPct;
        case 2: return step.ClothesPct;
        case 3: return step.ShoePct;
        case 4: return step.ToolPct;
        default: return 0;
    }
}

// Clamping keeps the result within two hexadecimal digits: a channel of 1.2 gives 306 and is cut
// to 255.
int ByteOf(float channel) { return Clamp(RoundToInt(channel * 255), 0, 255); }

}  // namespace

void ShowMainValue(const MainValueLabels& labels, const EquipRef& piece, const Static_Equip_t& row, int slotLevel,
                   bool showsGain) {
    const auto* position = EquipLooks::PositionRow(row);
    // Cleared ahead of every return, so a reused label cannot keep the gain of the piece shown
    // before.
    if (labels.gain) labels.gain->SetText("");
    if (!position) return;
    if (labels.name) labels.name->SetKey(position->AttributeName);
    ViewHelper::UpdateSprite(EquipLooks::AttributeIconPath(position->AttributeName), labels.icon);
    // The label gets a function that writes the text, not the text itself. It captures copies of
    // the name and value, so it does not depend on the piece or the row after this call.
    if (labels.value)
        labels.value->SetWritten(
            [name = position->AttributeName, value = EquipLooks::MainValue(piece, *position, slotLevel)] {
                return EquipLooks::MainValueText(name, value);
            });
    const auto* step = showsGain ? StaticDataInterface::EquipSlotUp().GetEquipSlotUpDataByLevel(slotLevel) : nullptr;
    const auto* quality =
        piece ? StaticDataInterface::EquipSynthesis().GetEquipSynthesisByEquipQualityID(piece->quality) : nullptr;
    if (!step || !quality || !labels.gain) return;
    // AttributeValue is a bonus on top of 1: a step of 10 with a bonus of 0.5 gives 15, and a
    // bonus of 0 leaves 10.
    const float gain = GainOf(*step, row.Position) * (quality->AttributeValue + 1);
    labels.gain->SetWritten([name = position->AttributeName, gain] { return EquipLooks::GainText(name, gain); });
}

void ShowEntries(const std::vector<Ref<EffectLabel>>& labels, EffectLabel* topLabel, const Static_Equip_t& row,
                 const std::string& quality) {
    const auto& ladder = StaticDataInterface::EquipSynthesis();
    const int reached = ladder.GetIndex(quality);
    // The loop runs over the labels, so entries beyond the last label are not drawn, only logged.
    if (row.BaseEffectIDs.size() > labels.size()) LogError("Equipment {} has more entries than lines", row.Id);
    for (size_t i = 0; i < labels.size(); ++i) {
        const auto* entry = i < row.BaseEffectIDs.size()
                                ? StaticDataInterface::EquipAttribute().GetEquipAttributeData(row.BaseEffectIDs[i])
                                : nullptr;
        // An entry whose row is missing is reported and its line hidden; a label with no entry is
        // hidden silently.
        if (i < row.BaseEffectIDs.size() && !entry) ReportMissingRow("EquipAttribute", row.BaseEffectIDs[i]);
        SetShown(labels[i], entry != nullptr);
        if (!entry || !labels[i]) continue;
        // An entry with no unlock quality listed needs index 0. With a needed index of 4, a piece
        // at 3 still shows the line but passes false to it, and at 4 passes true.
        const int needed =
            i < row.BaseEffectUnlockQualitys.size() ? ladder.GetIndex(row.BaseEffectUnlockQualitys[i]) : 0;
        labels[i]->Init(static_cast<int>(i), entry->Des, reached >= needed);
    }
    const auto* top = EquipLooks::HasTopEntry(row)
                          ? StaticDataInterface::EquipAttribute().GetEquipAttributeData(row.SSSEffectID)
                          : nullptr;
    if (EquipLooks::HasTopEntry(row) && !top) ReportMissingRow("EquipAttribute", row.SSSEffectID);
    SetShown(topLabel, top != nullptr);
    // The top entry is passed as reached whatever the quality, which is not compared here.
    if (top && topLabel) topLabel->Init(0, top->Des, true);
}

bool ShowSkill(Node* section, Label* name, Label* content, Label* hint, const Static_Equip_t& row,
               const std::string& quality, const std::vector<Color>& tierColours) {
    if (hint) hint->SetText("");
    const bool hasSkill = !row.SpecialEffectIDs.empty();
    SetShown(section, hasSkill);
    if (!hasSkill) return false;
    const std::string& first = row.SpecialEffectIDs.front();
    const auto& changes = StaticDataInterface::EquipSkillChange();
    // The quality may exchange the row's first special effect for another entry, so the texts come
    // from entryID, not from first.
    const std::string entryID = changes.GetExchangeEntryID(first, quality);
    const auto* entry = StaticDataInterface::EquipAttribute().GetEquipAttributeData(entryID);
    if (!entry) {
        ReportMissingRow("EquipAttribute", entryID);
        // True means that the row has a special skill, not that its texts were found.
        return true;
    }
    const auto* skill = StaticDataInterface::Skill().GetSkillData(entry->PropID);
    if (!skill) ReportMissingRow("Skill", entry->PropID);
    if (name) name->SetKey(skill ? skill->SkillName : std::string());
    if (content) content->SetKey(entry->Des);

    const std::string next = changes.GetNextEntryUnlockQuality(first, quality);
    // The hint belongs to the first effect alone: it is left empty once an exchange has taken
    // place or when no further entry is to come.
    if (next.empty() || entryID != first || row.SpecialEffectUnlockQualitys.empty() || !hint) return true;
    const std::string& unlock = row.SpecialEffectUnlockQualitys.front();
    const auto& ladder = StaticDataInterface::EquipSynthesis();
    const auto* unlockStep = ladder.GetEquipSynthesisByEquipQualityID(unlock);
    // A piece at index 2 with an unlock at index 4 gets the hint; from index 4 on it does not.
    if (!unlockStep || ladder.GetIndex(quality) >= ladder.GetIndex(unlock)) return true;
    // EquipQuality counts from 1 and the list from 0, so quality 4 takes colour 3; without an
    // entry there the hint is white.
    const auto* colour = EntryAt(tierColours, unlockStep->EquipQuality - 1, "mColor32s");
    hint->SetKey(
        "<color=#<colorRGBA>><replace></color> Unlock",
        {{"<colorRGBA>", HexRGBA(colour ? *colour : Color::White())}, {"<replace>", unlockStep->QualityName, true}});
    return true;
}

std::string HexRGBA(const Color& colour) {
    // Each channel is padded to two digits: red 1, green 0.2, blue 0 and alpha 1 give FF3300FF.
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", ByteOf(colour.r), ByteOf(colour.g), ByteOf(colour.b),
                       ByteOf(colour.a));
}

}  // namespace keld::EquipDetail
