#pragma once

// The parameters with which the equipment screens open one another, each with the type of its value.

#include <cstdint>
#include <functional>

#include "engine/core/BagKey.h"
#include "model/record/EquipInfo.h"

namespace keld::EquipParam {

/// The piece that the detail shows; -1 shows nothing.
inline constexpr BagKey<int64_t> Uid{"uid"};
/// The slot (1..6) that the piece stands in, 0 for a piece from the bag.
inline constexpr BagKey<int> SlotType{"slotType"};
/// Told the slot's new level after an enhancement.
inline constexpr BagKey<std::function<void(int)>> LvCallBack{"lv"};
/// Told the piece's new lock state.
inline constexpr BagKey<std::function<void(bool)>> LockCallBack{"lock"};
/// A piece to describe, owned or not.
inline constexpr BagKey<EquipRef> Info{"equipInfo"};
/// Runs after every merge.
inline constexpr BagKey<std::function<void()>> Fresh{"fresh"};
/// The piece that the break-down resets.
inline constexpr BagKey<int64_t> DecomposeUid{"equipUid"};
/// Runs after a reset.
inline constexpr BagKey<std::function<void()>> CallBack{"callBack"};

}  // namespace keld::EquipParam
