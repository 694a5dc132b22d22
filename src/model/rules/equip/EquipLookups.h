#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/record/EquipInfo.h"
#include "model/record/RecordTypes.h"
#include "model/record/Records.h"

namespace keld::GameFunction {

/// A slot's record, or null.
const EquipSlotInfo* GetOnWarEquip(EquipSlotType slot);
/// The uid in each slot, -1 for an empty one.
std::vector<int64_t> GetOnWarUids();
bool IsEquipWorn(int64_t equipUid);
/// An owned piece, or null.
EquipRef GetEquipInfoByUID(int64_t equipUid);
/// The piece in a slot, or null.
EquipRef GetOnWarEquipInfo(EquipSlotType slot);
/// The slots that take a piece of this kind, in slot order.
std::vector<EquipSlotType> GetFittingSlots(const std::string& equipID);
/// The level that a slot of this stage can reach.
int GetEquipSlotLimitMaxLv(int stage);
/// The highest tier of the quality ladder, at least 1.
int GetMaxTrueQuality();

/// Where a quality stands: pieces compare by tier, then by the sub-stage within it.
struct EquipRank {
    int tier = 0;
    int subStage = 0;

    auto operator<=>(const EquipRank&) const = default;
};
/// None for a quality that is not on the ladder.
std::optional<EquipRank> GetEquipRank(const std::string& quality);
/// Whether a piece is a material: counted in stacks and never worn.
bool IsEquipMaterial(const std::string& equipID);

/// The tier of S pieces; its first step is kSEquipQuality.
inline constexpr int kSEquipTier = 4;

}  // namespace keld::GameFunction
