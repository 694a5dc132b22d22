#pragma once

// What the shop puts on its shelves, and how its boxes are paid.

#include <vector>

#include "model/record/Records.h"

namespace keld {

struct Static_ShopBuyRule_t;

/// How the next opening of a box is paid.
struct GoodRulePayment {
    GoodRuleType type = GoodRuleType::None;
    /// Positive when that way is available; for `ExclusiveProp`, the keys held.
    int64_t value = 0;

    bool operator==(const GoodRulePayment&) const = default;
};

namespace GameFunction {

/// Up to six distinct goods for the daily shop, some of them discounted.
std::vector<ShopGoodInfo> GetRandomDailyShopGoodInfoList();

/// The first four gifts of a kind.
std::vector<ShopGiftInfo> GetRandomShopGiftInfoList(ShopGiftType kind);

/// The untouched counters of one box, and of every box.
GoodRuleInfo GetGoodRuleInfo(const Static_ShopBuyRule_t& rule);
std::vector<GoodRuleInfo> GetGoodRuleInfos();

/// Free openings come first, then keys, then ads, then the ordinary price. `info` may be null.
GoodRulePayment GetGoodRuleType(const GoodRuleInfo* info);

}  // namespace GameFunction
}  // namespace keld
