#pragma once

// What the player earns for time away, at the hourly rates of the current chapter.

#include <optional>

#include "model/record/GoodsInfo.h"

namespace keld::GameFunction {

/// The most hours that can be collected.
float GetOnHookMaxTime();

/// Gold, diamonds, car pieces, skill cards and equipment strength, with the VIP multiplier. Entries of 0 stay.
GoodsList GetAllOnHookGoldReward(int64_t seconds);

std::optional<GoodsInfo> GetOnHookGoldReward(int64_t seconds);
std::optional<GoodsInfo> GetOnHookDiamondReward(int64_t seconds);
std::optional<GoodsInfo> GetOnHookCarPieceReward(int64_t seconds);
std::optional<GoodsInfo> GetOnHookEquipStrengthReward(int64_t seconds);
GoodsInfo GetOnHookSkillCardReward(int64_t seconds);

}  // namespace keld::GameFunction
