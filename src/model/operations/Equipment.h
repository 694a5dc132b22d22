#pragma once

#include <cstdint>
#include <vector>

#include "model/operations/Result.h"
#include "model/record/RecordTypes.h"

namespace keld::ApiHelper {

/// Why EquipSyna refused.
namespace MergeRefusal {
inline constexpr int kNoMainPiece = 1;
inline constexpr int kMaxQuality = 2;
inline constexpr int kUnknownQuality = 3;
inline constexpr int kWrongPieces = 4;
inline constexpr int kLocked = 5;
inline constexpr int kWorn = 6;
inline constexpr int kNotTheSamePiece = 8;
inline constexpr int kNotTheSamePosition = 9;
inline constexpr int kNotTheTargetPieces = 10;
}  // namespace MergeRefusal

/// Wears a piece in the first empty slot that fits, else in place of the weakest piece.
void OnWarEquip(int64_t equipUid, const ResultCallback& callBack = {});
void UnEquip(EquipSlotType equipSlotType, const ResultCallback& callBack = {});
void CancleEquipNew(int64_t equipUid, const ResultCallback& callBack = {});
/// Locks a piece against merging, or unlocks it.
void EquipLock(int64_t equipUid, const ResultCallback& callBack = {});
void EquipSlotUpLv(EquipSlotType equipSlotType, const ResultCallback& callBack = {});
void EquipSlotUpStage(EquipSlotType equipSlotType, const ResultCallback& callBack = {});
/// Raises a piece one quality step by consuming others. A stack of materials is listed once per unit.
void EquipSyna(int64_t equipUid, const std::vector<int64_t>& consumeEquipUids, const ResultCallback& callBack = {});
/// Takes a merged S piece back to the first S step and refunds materials.
void ResetEquipSmallStage(int64_t equipUid, const GoodsCallback& callBack = {});

}  // namespace keld::ApiHelper
