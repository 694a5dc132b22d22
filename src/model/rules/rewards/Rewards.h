#pragma once

// Turns the (type, id, count) triples of the tables into reward entries. Nothing here grants anything.

#include <optional>
#include <string>
#include <vector>

#include "model/record/GoodsInfo.h"

namespace keld::GameFunction {

/// The entry for one triple, with target props resolved and equipment quality rolled; none when it cannot be built.
std::optional<GoodsInfo> GetGoodsInfo(GoodsType type, const std::string& id, int64_t count);
std::optional<GoodsInfo> GetGoodsInfo(int type, const std::string& id, int64_t count);

/// The same, as a shop shelf shows it.
std::optional<GoodsInfo> GetGoodsInfoNoRule(int type, const std::string& id, int64_t count);

/// The entries of three parallel lists, without those that cannot be built.
GoodsList GetGoodsInfos(const std::vector<int>& types, const std::vector<std::string>& ids,
                        const std::vector<int64_t>& counts);
GoodsList GetGoodsInfosNoRule(const std::vector<int>& types, const std::vector<std::string>& ids,
                              const std::vector<int64_t>& counts);

/// Adds up the entries of equal id, each in the place of its first. Equipment is never merged.
GoodsList GetCaluteGoodInfos(const GoodsList& goods);

/// Whether the offer can still be claimed today in any way.
bool JudgeIsHaveCountToGetProp(AdRewardType type);

}  // namespace keld::GameFunction
