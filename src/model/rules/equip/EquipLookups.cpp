/*
 * Answers questions about worn and owned equipment by joining the player's slot and piece records
 * with the static equipment tables. A slot stores just a uid, so reaching the piece in it takes
 * two steps: slot type to slot record, then uid to owned piece. Each call reads the record afresh
 * and changes nothing.
 */
#include "model/rules/equip/EquipLookups.h"

#include <algorithm>

#include "config/EquipTables.h"
#include "model/record/UserModel.h"

namespace keld::GameFunction {

const EquipSlotInfo* GetOnWarEquip(EquipSlotType slot) { return UserModel::Instance().mEquipSlotInfoDic.Find(slot); }

// Slot types without a record are skipped, so the list can be shorter than six and an index in it
// is no slot number.
std::vector<int64_t> GetOnWarUids() {
    std::vector<int64_t> uids;
    for (int type = static_cast<int>(EquipSlotType::First); type <= static_cast<int>(EquipSlotType::Sixth); ++type) {
        if (const EquipSlotInfo* slot = GetOnWarEquip(static_cast<EquipSlotType>(type))) uids.push_back(slot->equipUid);
    }
    return uids;
}

bool IsEquipWorn(int64_t equipUid) {
    // The first test is needed because an empty slot puts its placeholder uid in the list, which
    // would otherwise count as worn.
    return equipUid != kNoEquipUid && std::ranges::count(GetOnWarUids(), equipUid) > 0;
}

EquipRef GetEquipInfoByUID(int64_t equipUid) { return UserModel::Instance().FindEquip(equipUid); }

EquipRef GetOnWarEquipInfo(EquipSlotType slot) {
    const EquipSlotInfo* info = GetOnWarEquip(slot);
    return info ? GetEquipInfoByUID(info->equipUid) : nullptr;
}

std::vector<EquipSlotType> GetFittingSlots(const std::string& equipID) {
    std::vector<EquipSlotType> slots;
    const auto* row = StaticDataInterface::Equip().GetEquipData(equipID);
    for (const auto& [type, slot] : UserModel::Instance().mEquipSlotInfoDic) {
        // An equipID without a row matches no slot, so the result is empty.
        if (row && static_cast<int>(slot.equipType) == row->Position) slots.push_back(type);
    }
    return slots;
}

int GetEquipSlotLimitMaxLv(int stage) {
    constexpr int kLevelsPerStage = 10;
    // Stages count from zero: stage 0 allows level 10, and stage 2 allows (2 + 1) * 10 = 30.
    return (stage + 1) * kLevelsPerStage;
}

int GetMaxTrueQuality() {
    int tier = 1;
    for (const auto* step : StaticDataInterface::EquipSynthesis().All()) tier = std::max(tier, step->EquipQuality);
    return tier;
}

std::optional<EquipRank> GetEquipRank(const std::string& quality) {
    const auto& ladder = StaticDataInterface::EquipSynthesis();
    const auto* step = ladder.GetEquipSynthesisByEquipQualityID(quality);
    if (!step) return std::nullopt;
    return EquipRank{step->EquipQuality, ladder.GetCurQualityStage(quality)};
}

bool IsEquipMaterial(const std::string& equipID) {
    constexpr int kMaterialType = 2;
    const auto* row = StaticDataInterface::Equip().GetEquipData(equipID);
    return row && row->Type == kMaterialType;
}

}  // namespace keld::GameFunction
