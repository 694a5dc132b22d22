#include "drive/Shopping.h"

#include <algorithm>

#include "app/core/ConstantGoods.h"
#include "config/ShopTables.h"
#include "drive/OperationTry.h"
#include "drive/SpendingTally.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "model/rules/shop/Prices.h"

namespace keld {
namespace {

/// Boxes that one tap of the bulk button opens.
constexpr int kBulkOpening = 10;
/// Shop rows of the store that is always open, and of the daily offers.
constexpr int kValueStore = 1;
constexpr int kDailyShop = 2;
/// The share off at which a daily offer is worth its gold.
constexpr float kDeepDiscount = 0.3f;

UserModel& User() { return UserModel::Instance(); }

int64_t Held(const std::string& propID) { return User().PropCount(propID); }

/// Whether a price can be paid and leave the savings.
bool CanSpare(const std::string& propID, int64_t price, const Savings& savings) {
    int64_t saved = 0;
    if (propID == Constant::Diamond_ID) saved = savings.diamonds;
    if (propID == Constant::Gold_ID) saved = savings.gold;
    return Held(propID) - saved >= price;
}

/// Whether the player may buy a good of this row: the shop hides it up to its chapter.
bool IsOffered(const Static_Shop_t& good) { return good.UnlockChapterID < User().mChapterID; }

GoodRulePayment PaymentOf(const std::string& boxID) {
    return GameFunction::GetGoodRuleType(User().mGoodRuleInfoDic.Find(boxID));
}

/// Opens the box once as its button would, free or with keys; false when that is not how it is paid now.
bool OpenWithoutCurrency(const std::string& boxID, const Static_ShopBuyRule_t& rule) {
    const GoodRuleType way = PaymentOf(boxID).type;
    if (way != GoodRuleType::Free && way != GoodRuleType::ExclusiveProp) return false;
    const int64_t keys = Held(rule.ExclusivePropID);
    if (!Try(ApiHelper::OpenOneShopCardBox, boxID)) return false;
    const int64_t keysUsed = keys - Held(rule.ExclusivePropID);
    Tally().boxesOpened += way == GoodRuleType::Free ? 1 : static_cast<int>(keysUsed / rule.ExclusivePropCounts);
    return true;
}

/// The box that the bot buys with diamonds: the gold equipment box, ten at a time where it can, for the discount.
const Static_ShopBox_t* BoxForDiamonds() {
    for (const auto* box : StaticDataInterface::ShopBox().All()) {
        if (static_cast<ShopBoxKindType>(box->BoxKind) == ShopBoxKindType::Box3 && GameFunction::IsBoxInShop(*box))
            return box;
    }
    return nullptr;
}

}  // namespace

void OpenEquipmentBoxes(const Savings& savings) {
    const Static_ShopBox_t* box = BoxForDiamonds();
    const auto* rule = box ? StaticDataInterface::ShopBuyRule().GetShopBuyRule(box->ID) : nullptr;
    if (!rule || rule->CommonPropID != Constant::Diamond_ID) return;
    const int64_t bulkPrice = GameFunction::GetBulkBoxPrice(box->ID, kBulkOpening);
    while (CanSpare(Constant::Diamond_ID, rule->CommonPropCount, savings)) {
        if (bulkPrice > 0 && CanSpare(Constant::Diamond_ID, bulkPrice, savings)) {
            if (!Try(ApiHelper::OpenTenShopCardBox, box->ID, kBulkOpening)) return;
            Tally().boxesOpened += kBulkOpening;
            Tally().boxesForDiamonds += kBulkOpening;
        } else {
            if (PaymentOf(box->ID).type != GoodRuleType::CommonProp || !Try(ApiHelper::OpenOneShopCardBox, box->ID))
                return;
            ++Tally().boxesOpened;
            ++Tally().boxesForDiamonds;
        }
    }
}

namespace {

/// Today's price of an offer, the one that the purchase charges.
int64_t PriceToday(const Static_Shop_t& good, const ShopGoodInfo& offer) {
    return GameFunction::GetDiscountPrice(good.CostGoodsCount, offer.discount);
}

/// Whether the bot wants this offer: stamina only hurries a player whom the bot lets wait anyway, and gold, which the
/// lasting upgrades run short of, goes only to deep discounts.
bool IsWorthBuying(const Static_Shop_t& good, const ShopGoodInfo& offer) {
    if (good.RewardID == Constant::Physical_ID) return false;
    return good.CostGoodsID == Constant::Diamond_ID || offer.discount >= kDeepDiscount;
}

void BuyTodaysOffers(const Savings& savings) {
    for (const std::string& shopID : User().mDailyShopGoodInfoDic.Keys()) {
        const auto* good = StaticDataInterface::Shop().GetShopGoodsData(shopID);
        const ShopGoodInfo* today = User().mDailyShopGoodInfoDic.Find(shopID);
        if (!good || !today || good->ShopType != kDailyShop || !IsOffered(*good) || !IsWorthBuying(*good, *today))
            continue;
        const auto isLeft = [&] {
            const ShopGoodInfo* offer = User().mDailyShopGoodInfoDic.Find(shopID);
            return offer && (good->QuotaCount == 0 || offer->buyCount < good->QuotaCount) &&
                   CanSpare(good->CostGoodsID, PriceToday(*good, *offer), savings);
        };
        while (isLeft() && Try(ApiHelper::BuyShopGood, shopID)) ++Tally().goodsBought;
    }
}

}  // namespace

void OpenBoxesWithKeys() {
    for (const std::string& boxID : User().mGoodRuleInfoDic.Keys()) {
        const auto* box = StaticDataInterface::ShopBox().GetCardBox(boxID);
        const auto* rule = StaticDataInterface::ShopBuyRule().GetShopBuyRule(boxID);
        if (!box || !rule || !GameFunction::IsBoxInShop(*box)) continue;
        while (OpenWithoutCurrency(boxID, *rule)) {
        }
    }
}

void BuyDailyGoods(const Savings& savings) {
    BuyTodaysOffers(savings);
    if (Try(ApiHelper::RefreshDayShopGold)) BuyTodaysOffers(savings);
}

bool BuyGoodsFor(const std::string& propID, const Savings& savings) {
    const Static_Shop_t* cheapest = nullptr;
    for (const auto* good : StaticDataInterface::Shop().GetShopDataByShopType(kValueStore)) {
        const bool fits = good->RewardID == propID && good->CostGoodsID == Constant::Diamond_ID && IsOffered(*good);
        if (fits && (!cheapest || good->CostGoodsCount < cheapest->CostGoodsCount)) cheapest = good;
    }
    if (!cheapest || !CanSpare(Constant::Diamond_ID, cheapest->CostGoodsCount, savings)) return false;
    if (!Try(ApiHelper::BuyShopGood, cheapest->GoodsID)) return false;
    ++Tally().goodsBought;
    return true;
}

}  // namespace keld
