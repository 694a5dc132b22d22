#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "config/ConfigEnums.h"
#include "model/record/EquipInfo.h"

namespace keld {

/// What a reward entry carries beyond its id and count.
struct GoodsParameters {
    /// The piece of an `Equip` entry: the record's own, or a display copy without an id.
    EquipRef equipInfo;
    /// The total manor level of a `ManorReward` entry.
    std::optional<int> manorAllLv;

    void Describe(Fields& fields);
};

/// One entry of a reward or a cost.
struct GoodsInfo {
    GoodsType type = GoodsType::None;
    /// A prop, equipment or box id; empty for a manor reward.
    std::string ID;
    int64_t count = 0;
    GoodsParameters parameters{};

    static GoodsInfo OfProp(std::string propID, int64_t count);
    /// The entry of a piece that the player has received.
    static GoodsInfo OfEquip(EquipRef piece);
    /// The entry of a piece that is only shown.
    static GoodsInfo OfShownEquip(const std::string& equipID, std::string quality, int64_t count = 1);
    static GoodsInfo OfManorLevel(int totalLevel);

    void Describe(Fields& fields);
};

using GoodsList = std::vector<GoodsInfo>;

}  // namespace keld
