/*
 * Fills the daily shop and the gift shelves, sets up the counters of the boxes and decides how the
 * next box opening is paid. The lists are built afresh at each call and returned; nothing here
 * writes them to the player's record.
 */
#include "model/rules/shop/ShopRules.h"

#include "app/util/RandomHelper.h"
#include "config/ShopTables.h"
#include "model/record/UserModel.h"

namespace keld::GameFunction {

namespace {

constexpr int kDailyShopType = 2;
constexpr size_t kDailyGoodsCount = 6;
constexpr size_t kGiftsPerKind = 4;
constexpr int kNoKeyLimit = -1;

float RollDiscount(const Static_Shop_t& good) {
    // The comparison is strict: at a probability of 30 a roll of 29 gives a discount and 30 does
    // not, and at 0 no roll does.
    const bool isDiscounted = good.DiscountProbability > static_cast<float>(RandomHelper::RandomRange(0, 100));
    return isDiscounted ? RandomHelper::RandomItemByWeights(good.Discounts, good.DiscountWeights) : 0.0f;
}

}  // namespace

std::vector<ShopGoodInfo> GetRandomDailyShopGoodInfoList() {
    auto candidates = StaticDataInterface::Shop().GetShopDataByShopType(kDailyShopType);
    std::vector<ShopGoodInfo> goods;
    while (goods.size() < kDailyGoodsCount && !candidates.empty()) {
        const Static_Shop_t* pick = RandomHelper::RandomItem(candidates);
        // Taking the pick out keeps the goods distinct and ends the loop when the table holds
        // fewer than six.
        std::erase(candidates, pick);
        goods.push_back({{pick->GoodsID, 0, RollDiscount(*pick)}, kDailyShopType});
    }
    return goods;
}

std::vector<ShopGiftInfo> GetRandomShopGiftInfoList(ShopGiftType kind) {
    std::vector<ShopGiftInfo> gifts;
    for (const auto* row : StaticDataInterface::ShopGift().GetShopGiftList(kind)) {
        if (gifts.size() < kGiftsPerKind) gifts.push_back(ShopGiftInfo::Offer(row->GiftID, kind));
    }
    return gifts;
}

GoodRuleInfo GetGoodRuleInfo(const Static_ShopBuyRule_t& rule) {
    return {.shopID = rule.GoodsID, .freeCount = rule.FreeTimes, .adCount = rule.AdCount};
}

std::vector<GoodRuleInfo> GetGoodRuleInfos() {
    std::vector<GoodRuleInfo> infos;
    for (const auto* rule : StaticDataInterface::ShopBuyRule().GetAllShopBuyRule())
        infos.push_back(GetGoodRuleInfo(*rule));
    return infos;
}

GoodRulePayment GetGoodRuleType(const GoodRuleInfo* info) {
    using enum GoodRuleType;
    // The value 0 tells this case from a real free opening, which returns 1.
    if (!info) return {Free, 0};
    const auto* rule = StaticDataInterface::ShopBuyRule().GetShopBuyRule(info->shopID);
    if (!rule) return {CommonProp, 1};
    if (info->freeCount >= 1) return {Free, 1};

    const bool takesKeys = !rule->ExclusivePropID.empty();
    const bool takesAds = rule->AdCount >= 1;
    const bool takesCurrency = !rule->CommonPropID.empty();
    if (!takesKeys && !takesAds && !takesCurrency) return {Free, 0};

    const int keyLimit = rule->LimitUseExclusivePropCount;
    // The limit caps counted key use: with a limit of 3, a count of 2 still passes and 3 moves on
    // to ads.
    if (takesKeys && (keyLimit == kNoKeyLimit || info->exclusivePropCount < keyLimit)) {
        const int64_t keys = UserModel::Instance().PropCount(rule->ExclusivePropID);
        if (keys >= rule->ExclusivePropCounts) return {ExclusiveProp, keys};
    }
    // The rule says whether ads are accepted at all, `info` how many are left.
    if (takesAds && info->adCount >= 1) return {Ad, 1};
    // A box without a currency price still names keys as its payment, with 0 for not available.
    if (takesKeys && !takesCurrency) return {ExclusiveProp, 0};
    // The player's balance is not checked here.
    return {CommonProp, 1};
}

}  // namespace keld::GameFunction
