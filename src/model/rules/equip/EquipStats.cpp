/*
 * Works out what the worn equipment adds to the player's attributes and which battle props it
 * grants. WornPieces joins each slot with its piece and table row, and the totals walk that list,
 * taking main values, active entries or both. A main value grows with slot level and quality,
 * while an entry counts once the piece's quality reaches the unlock quality stored at the entry's
 * index. Nothing is cached, so a result reflects the record at the time of the call.
 */
#include "model/rules/equip/EquipStats.h"

#include <algorithm>

#include "config/EquipTables.h"
#include "engine/core/Logging.h"
#include "engine/core/Math.h"
#include "model/record/UserModel.h"
#include "model/rules/equip/EquipLookups.h"
#include "model/rules/stats/Attributes.h"

namespace keld::GameFunction {

namespace {

// Both piece and row must be set, because the helpers that take a WornPiece dereference them
// without a check. WornPieces and GetEquipAttribute test both before they build one.
struct WornPiece {
    EquipRef piece;
    const Static_Equip_t* row;
    int slotLevel;
};
using Entries = std::vector<const Static_EquipAttribute_t*>;

// Drops empty slots, uids that match no owned piece, and pieces whose equipID has no table row.
// One bad record therefore costs its own share of a total and leaves the other pieces counted.
std::vector<WornPiece> WornPieces() {
    std::vector<WornPiece> worn;
    for (const auto& [type, slot] : UserModel::Instance().mEquipSlotInfoDic) {
        const EquipRef piece = GetEquipInfoByUID(slot.equipUid);
        const auto* row = piece ? StaticDataInterface::Equip().GetEquipData(piece->equipID) : nullptr;
        if (row) worn.push_back({piece, row, slot.level});
    }
    return worn;
}

// Null means that the position is unknown and has been logged; callers then leave out the main
// value of that piece.
const Static_EquipPosition_t* PositionOf(const Static_Equip_t& row) {
    const auto* position = StaticDataInterface::EquipPosition().GetEquipPosition(row.Position);
    if (!position) LogError("Equipment {} has the unknown position {}", row.Id, row.Position);
    return position;
}

// Quality multiplies the slot bonus as well as the piece's own value. With a slot bonus of 50, a
// row value of 100 and a step value of 0.2, the result is (50 + 100) * 1.2 = 180. A quality that
// is not on the ladder adds nothing.
void PutMainValue(AttributeMap& attributes, const WornPiece& worn, const Static_EquipPosition_t& position) {
    const auto* step = StaticDataInterface::EquipSynthesis().GetEquipSynthesisByEquipQualityID(worn.piece->quality);
    if (!step) return;
    const float slotAdd =
        StaticDataInterface::EquipSlotUp().GetEquipSlotLvAdd(worn.slotLevel, static_cast<EquipType>(position.Id));
    AddAttribute(attributes, position.AttributeType,
                 (slotAdd + worn.row->AttributeValue) * (1.0f + step->AttributeValue));
}

// The value goes through a map of its own first, so that GetFinalAttribute sees this piece alone
// and not the sums already gathered from others. The result is then added under
// CaluteAttributeType, which is the key that readers of the totals must use.
void AddMainValue(AttributeMap& attributes, const WornPiece& worn) {
    const auto* position = PositionOf(*worn.row);
    if (!position) return;
    AttributeMap own;
    PutMainValue(own, worn, *position);
    // The integer division drops the last two digits of the type, so 1203 would become 12.
    AddAttribute(attributes, position->CaluteAttributeType, GetFinalAttribute(position->AttributeType / 100, own));
}

// The two lists run in parallel: the unlock quality of an entry sits at the same index as its ID.
// If an ID is listed twice, the first position decides for both.
bool IsEntryActive(const std::vector<std::string>& entryIDs, const std::vector<std::string>& unlockQualities,
                   const std::string& quality, const std::string& entryID) {
    const size_t index = std::ranges::find(entryIDs, entryID) - entryIDs.begin();
    // An ID that is not found gets an index equal to the list size and is refused here. So is an
    // entry beyond the end of the unlock list: with three entries and two unlock qualities, index
    // 2 stays inactive.
    if (index >= entryIDs.size() || index >= unlockQualities.size()) return false;
    const auto& ladder = StaticDataInterface::EquipSynthesis();
    // Qualities are compared by their place on the ladder, since the strings themselves have no
    // useful order. Reaching the unlock quality exactly is enough.
    return ladder.GetIndex(quality) >= ladder.GetIndex(unlockQualities[index]);
}

// Keeps the order of entryIDs and skips IDs that have no attribute row, so the pointers in the
// result are not null.
Entries ActiveEntries(const std::vector<std::string>& entryIDs, const std::vector<std::string>& unlockQualities,
                      const std::string& quality) {
    Entries entries;
    for (const std::string& id : entryIDs) {
        const auto* entry = StaticDataInterface::EquipAttribute().GetEquipAttributeData(id);
        if (entry && IsEntryActive(entryIDs, unlockQualities, quality, id)) entries.push_back(entry);
    }
    return entries;
}

Entries ActiveBaseEntries(const WornPiece& worn) {
    return ActiveEntries(worn.row->BaseEffectIDs, worn.row->BaseEffectUnlockQualitys, worn.piece->quality);
}

/// The entries that add attributes: the active base entries and, at any quality, the top entry.
Entries AttributeEntries(const WornPiece& worn) {
    Entries entries = ActiveBaseEntries(worn);
    if (const auto* top = StaticDataInterface::EquipAttribute().GetEquipAttributeData(worn.row->SSSEffectID))
        entries.push_back(top);
    return entries;
}

/// The entry that stands in for `entryID` at the piece's quality, or null.
const Static_EquipAttribute_t* UpgradedEntry(const std::string& entryID, const WornPiece& worn) {
    // Takes two lookups: the exchange table names the entry for this quality, and the attribute
    // table supplies its row. Callers must handle null, as either an empty ID or a missing row
    // ends that way.
    if (entryID.empty()) return nullptr;
    return StaticDataInterface::EquipAttribute().GetEquipAttributeData(
        StaticDataInterface::EquipSkillChange().GetExchangeEntryID(entryID, worn.piece->quality));
}

// A null entry belongs to no area, so callers can pass the result of a failed lookup straight in.
bool IsOfArea(const Static_EquipAttribute_t* entry, EquipAttrAreaType area) {
    return entry && entry->AreaType == static_cast<int>(area);
}

}  // namespace

// Starts from the full map, so a null piece, a missing row or an unknown position still returns a
// complete map. Unlike AddMainValue, it leaves the value under the position's AttributeType and
// does not pass it through GetFinalAttribute.
AttributeMap GetEquipAttribute(const EquipRef& piece, int slotLevel) {
    AttributeMap attributes = FullAttributeMap();
    const auto* row = piece ? StaticDataInterface::Equip().GetEquipData(piece->equipID) : nullptr;
    if (const auto* position = row ? PositionOf(*row) : nullptr)
        PutMainValue(attributes, {piece, row, slotLevel}, *position);
    return attributes;
}

// The piece has to be owned but not worn. An unknown uid gives false, and otherwise the overload
// below decides with the piece's own ID and quality.
bool JudgeBaseEquipAttrIsUnlock(int64_t equipUid, const std::string& entryID) {
    const EquipRef piece = GetEquipInfoByUID(equipUid);
    return piece && JudgeBaseEquipAttrIsUnlock(piece->equipID, piece->quality, entryID);
}

// Needs no owned piece, so it can answer for a quality that the player has not reached.
bool JudgeBaseEquipAttrIsUnlock(const std::string& equipID, const std::string& quality, const std::string& entryID) {
    const auto* row = StaticDataInterface::Equip().GetEquipData(equipID);
    return row && IsEntryActive(row->BaseEffectIDs, row->BaseEffectUnlockQualitys, quality, entryID);
}

bool JudgeSpecialEquipAttrIsUnlock(int64_t equipUid, const std::string& entryID) {
    const EquipRef piece = GetEquipInfoByUID(equipUid);
    return piece && JudgeSpecialEquipAttrIsUnlock(piece->equipID, piece->quality, entryID);
}

bool JudgeSpecialEquipAttrIsUnlock(const std::string& equipID, const std::string& quality, const std::string& entryID) {
    const auto* row = StaticDataInterface::Equip().GetEquipData(equipID);
    return row && IsEntryActive(row->SpecialEffectIDs, row->SpecialEffectUnlockQualitys, quality, entryID);
}

AttributeMap GetEquipMainAttr() {
    AttributeMap attributes;
    for (const WornPiece& worn : WornPieces()) AddMainValue(attributes, worn);
    return attributes;
}

AttributeMap GetEquipAndBaseEntryAttr(EquipAttrAreaType area) {
    AttributeMap attributes;
    for (const WornPiece& worn : WornPieces()) {
        // The main value is added outside the area test, so adding up the maps of two areas would
        // count it twice.
        AddMainValue(attributes, worn);
        for (const auto* entry : AttributeEntries(worn)) {
            if (IsOfArea(entry, area)) AddAttributes(attributes, entry->EffectId, entry->EffectValue);
        }
    }
    return attributes;
}

AttributeMap GetAllEquipUnlockEntryAttr() {
    AttributeMap attributes;
    for (const WornPiece& worn : WornPieces()) {
        for (const auto* entry : AttributeEntries(worn)) AddAttributes(attributes, entry->EffectId, entry->EffectValue);
    }
    return attributes;
}

// Props come from three sources for each piece: active base entries, active special entries and
// the top entry. Base entries grant their own PropID, while the other two grant that of the
// replacement found for the piece's quality, and nothing if there is none.
std::vector<std::string> GetEquipEntryOwnerSkill(EquipAttrAreaType area) {
    std::vector<std::string> propIDs;
    for (const WornPiece& worn : WornPieces()) {
        for (const auto* entry : ActiveBaseEntries(worn)) {
            if (IsOfArea(entry, area)) propIDs.push_back(entry->PropID);
        }
        for (const auto* entry :
             ActiveEntries(worn.row->SpecialEffectIDs, worn.row->SpecialEffectUnlockQualitys, worn.piece->quality)) {
            // For a special entry the area is tested on the original, not on the replacement. The
            // top entry below is tested the other way round.
            const auto* upgraded = IsOfArea(entry, area) ? UpgradedEntry(entry->ID, worn) : nullptr;
            if (!upgraded) continue;
            // An empty value list means one copy. Otherwise the first value is the number of
            // copies, so 3 adds the PropID three times and 0 adds none.
            const int copies = upgraded->EffectValue.empty() ? 1 : TruncToInt(upgraded->EffectValue.front());
            // The clamp matters because insert takes an unsigned count, and a negative number
            // would turn into a huge one.
            propIDs.insert(propIDs.end(), std::max(copies, 0), upgraded->PropID);
        }
        const auto* top = UpgradedEntry(worn.row->SSSEffectID, worn);
        if (IsOfArea(top, area)) propIDs.push_back(top->PropID);
    }
    return propIDs;
}

std::vector<float> GetEquipSpecialEntryValue(AttributeType attribute) {
    std::vector<float> values;
    for (const WornPiece& worn : WornPieces()) {
        for (const auto* entry : AttributeEntries(worn)) {
            // Attribute IDs and values are paired by index, and stopping at the shorter list
            // ignores an ID that has no value. An entry that names the attribute twice yields two
            // elements.
            for (size_t i = 0; i < std::min(entry->EffectId.size(), entry->EffectValue.size()); ++i) {
                if (entry->EffectId[i] == static_cast<int>(attribute)) values.push_back(entry->EffectValue[i]);
            }
        }
    }
    return values;
}

}  // namespace keld::GameFunction
