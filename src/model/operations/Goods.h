#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/widgets/ShowRewardComponent.h"
#include "config/ConfigEnums.h"
#include "engine/core/Math.h"
#include "model/operations/Result.h"
#include "model/record/RecordTypes.h"
#include "model/rules/rewards/Rewards.h"

namespace keld::ApiHelper {

using GameFunction::GetCaluteGoodInfos;

/// Whether the amount held stays at or above 0 after adding `count` (a cost is negative).
/// With `isShowTip`, a shortage is shown to the player.
bool PropsIsEnough(const std::string& propsID, int64_t count, bool isShowTip = true);
/// Whether every cost (positive here) can be paid. At most one shortage is shown.
bool PropsCostIsEnough(const std::vector<std::string>& propIDs, const std::vector<int64_t>& propCounts,
                       bool isShowTip = true);
/// Sets the amount held, unchecked and unreported; for the developer tools.
void SetProps(const std::string& propID, int64_t count);
/// Grants a prop or, with a negative count, pays it. Nothing happens when it cannot be paid.
GoodsList UpdateProps(const std::string& propsID, int64_t count,
                      ShowRewardEffectType effectType = ShowRewardEffectType::Fly,
                      PropPosType propPosType = PropPosType::none, const std::string& subPos = {});
/// Grants a reward of any kind: opens boxes, draws cards and pieces. Returns what the player really received.
GoodsList UpdateGoods(GoodsType goodsType, const std::string& goodsID, int64_t count,
                      ShowRewardEffectType effectType = ShowRewardEffectType::Fly, Vec3 position = {},
                      PropPosType propPosType = PropPosType::none, const std::string& subPos = {});
/// As above; a piece arrives at the quality that its entry shows.
GoodsList UpdateGoods(const std::optional<GoodsInfo>& goodsInfo,
                      ShowRewardEffectType effectType = ShowRewardEffectType::Fly, Vec3 position = {},
                      PropPosType propPosType = PropPosType::none, const std::string& subPos = {});
/// Adds a new piece and wears it when a fitting slot is empty. A material is added too, but answers kRefused.
void GetEquip(const std::string& equipID, const std::string& quality,
              const std::function<void(int code, EquipRef piece)>& callBack = {});
/// Turns car-unlock props that were just granted into the car, or into one more level of it.
void JudgeUnlockCar(const std::string& propID, int64_t count);

}  // namespace keld::ApiHelper
