#pragma once

// The parameters of the shop's screens and of the shop page's deep link, each with the type of its value.

#include <string>

#include "config/ConfigEnums.h"
#include "engine/core/BagKey.h"
#include "model/record/GoodsInfo.h"

namespace keld::ShopParam {

/// The box-opening show: the box, and what it gave.
inline constexpr BagKey<std::string> ShopBoxID{"shopBoxID"};
inline constexpr BagKey<GoodsList> ListReward{"listReward"};
/// The drop rates of a kind of box (a `ShopBoxKindType`).
inline constexpr BagKey<int> BoxKind{"boxKind"};

/// Where the shop page opens: the tab, the prop that is short, the daily gifts (by presence), or a block.
inline constexpr BagKey<int> Index{"index"};
inline constexpr BagKey<std::string> PropID{"propID"};
inline constexpr std::string_view DayGift = "dayGift";
inline constexpr BagKey<ToGetPropItemType> ToGetPropItem{"toGetPropItemType"};

}  // namespace keld::ShopParam
