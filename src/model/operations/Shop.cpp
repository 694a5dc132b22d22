/*
 * Sells what the shop offers: goods for in-game currency, free gifts, and priced gifts that go
 * through the store. The two buying functions make their checks first, so that a refusal is
 * answered before anything is paid, granted or recorded. A priced gift is handed to Purchase,
 * while a free one is delivered at once through ReceiveShopGoodsReward, which chooses fund, card
 * or pack delivery by the gift's kind. UserModel holds the counts that the limits are compared
 * with, so each delivery reads what it needs from there before it records the purchase.
 * RestoreShopGood is a separate path that records without granting.
 */
#include "model/operations/Shop.h"

#include <fmt/format.h>

#include "app/core/ConstantGoods.h"
#include "app/core/ConstantRoutes.h"
#include "app/remote/RemoteConfigLoader.h"
#include "app/sdk/SDKManager.h"
#include "app/util/Utils.h"
#include "config/ShopTables.h"
#include "engine/core/Math.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/TaskEvents.h"
#include "model/rules/shop/AdTickets.h"
#include "model/rules/shop/Prices.h"

namespace keld::ApiHelper {

namespace {

constexpr int kValueStoreShopType = 1;
constexpr int kGiftUnlockedByChapter = 1;
// A BuyCount of -1 switches off the purchase limit in BuyShopGift.
constexpr int kUnlimitedPurchases = -1;

ShopGiftType KindOf(const Static_ShopGift_t& gift) { return static_cast<ShopGiftType>(gift.GiftKind); }

/// The id under which purchases are recorded: a variant offer counts as the gift it stands for.
const std::string& RealIDOf(const Static_ShopGift_t& gift) {
    return gift.RealGiftID.empty() ? gift.GiftID : gift.RealGiftID;
}

// RewardColumns holds references into the row, so the result may be used only while the row
// exists.
RewardColumns RewardsOf(const Static_ShopGift_t& gift) { return {gift.RewardTypes, gift.RewardIDs, gift.RewardCounts}; }

RewardColumns RewardsOf(const Static_ShopVip_t& card) {
    return {card.MastRewardTypes, card.MastRewardIDs, card.MastRewardCounts};
}

GoodsInfo FirstBonusOf(const Static_ShopGift_t& gift) {
    return {static_cast<GoodsType>(gift.FirstRewardType), gift.FirstRewardID, gift.FirstRewardCount};
}

// Asked before payment, so that a row with faulty rewards is refused while the player still has
// the money. A VIP gift is judged by the rewards of its ShopVip row, not by its own columns. A
// gift with empty columns passes, as there is no entry that could fail.
bool CanBeDelivered(const Static_ShopGift_t& gift) {
    if (KindOf(gift) != ShopGiftType::Vip)
        return RewardsOf(gift).IsWorthPayingFor() && (gift.FirstRewardID.empty() || IsGrantable(FirstBonusOf(gift)));
    const auto* card = StaticDataInterface::ShopVip().GetShopVipData(RealIDOf(gift));
    return card && RewardsOf(*card).IsWorthPayingFor();
}

// Only the first gift in the GoodGift list can be the free daily one, and only at price 0. The
// comparison is by address, so it needs the list and the lookup by id to hand out the same row
// object.
bool IsFreeDailyGift(const Static_ShopGift_t& gift) {
    return KindOf(gift) == ShopGiftType::GoodGift && gift.Price == 0 &&
           StaticDataInterface::ShopGift().GetShopGiftList(ShopGiftType::GoodGift).front() == &gift;
}

PropPosType PositionOf(VipType type) {
    switch (type) {
        case VipType::Month: return PropPosType::month_card;
        case VipType::Year: return PropPosType::lifetime_card;
        case VipType::FreeAd: return PropPosType::ad_free_card;
        case VipType::FreeAdWeek: return PropPosType::ad_free_week_card;
        default: return PropPosType::none;
    }
}

/// The position and sub-position under which a gift's contents are reported.
std::pair<PropPosType, std::string> PlaceOf(const Static_ShopGift_t& gift) {
    // DeliverPack asks for the place before it records the purchase, so a three-day gift is
    // reported with the day index that stood until then: "Gift_A" at index 0 gives "gift_a_0".
    const std::string name = Utils::ToLower(gift.GiftID);
    switch (KindOf(gift)) {
        case ShopGiftType::ChapterGift: return {PropPosType::chapter_pack, name};
        case ShopGiftType::DialyGift: return {PropPosType::daily_gift, name};
        case ShopGiftType::WeekGift: return {PropPosType::weekly_gift, name};
        case ShopGiftType::GoodGift: return {PropPosType::gems_pack, name};
        case ShopGiftType::ThreeGift:
            return {PropPosType::three_gift,
                    fmt::format("{}_{}", name, UserModel::Instance().mThreeDayGiftInfos.Get(RealIDOf(gift)).dayIndex)};
        case ShopGiftType::RewardTrueGift:
        case ShopGiftType::RandomRewardGift: return {PropPosType::push_gift, name};
        case ShopGiftType::PropNoEngoughGift: return {PropPosType::prop_not_enough, ""};
        case ShopGiftType::AdInorePack: return {PropPosType::get_ad_free_coupons, ""};
        default: return {PropPosType::none, ""};
    }
}

// A random gift contains what was drawn when its push offer was made; the row's columns serve only
// when that offer is gone. The other kinds take the row's entries and have each count adjusted by
// GetPackGoodsCount. The result is a copy, so it outlasts the offer's removal.
GoodsList ContentsOf(const Static_ShopGift_t& gift) {
    if (KindOf(gift) == ShopGiftType::RandomRewardGift) {
        // The offer may have run out while the store was being waited for.
        const auto* offer = UserModel::Instance().mGiftPushInfos.Find(RealIDOf(gift));
        return offer ? offer->mGoodInfos : RewardsOf(gift).Built();
    }
    GoodsList contents = RewardsOf(gift).AsWritten();
    for (GoodsInfo& goods : contents) goods.count = GameFunction::GetPackGoodsCount(goods);
    return contents;
}

GoodsList DeliverPack(const Static_ShopGift_t& gift) {
    UserModel& user = UserModel::Instance();
    GoodsList contents = ContentsOf(gift);
    // Looked up before BuyShopGift below records this purchase. A missing record and a count of 0
    // both mean that the first-purchase bonus is still due.
    const ShopGiftInfo* bought = user.FindShopGift(KindOf(gift), RealIDOf(gift));
    if (!gift.FirstRewardID.empty() && (!bought || bought->buyCount == 0)) {
        contents.push_back(FirstBonusOf(gift));
    }
    const auto [position, subPos] = PlaceOf(gift);
    const GoodsList granted = Grant(GetCaluteGoodInfos(contents), position, subPos);
    user.BuyShopGift(KindOf(gift), RealIDOf(gift));
    Emit(Constant::MSG_UPDATE_PROPS);
    Emit(Constant::MSG_NOTIFY_NEW_GIFT_RECIEVE);
    return granted;
}

// Grants the card's one-time rewards, then records the card. A missing row is logged and gives an
// empty list, with nothing granted or recorded.
GoodsList DeliverVipCard(const std::string& vipID) {
    const auto* card = StaticDataInterface::ShopVip().GetShopVipData(vipID);
    if (!card) {
        LogError("The ShopVip row for '{}' is missing", vipID);
        return {};
    }
    const auto type = static_cast<VipType>(card->Type);
    const GoodsList granted = Grant(RewardsOf(*card).Built(), PositionOf(type));
    UserModel::Instance().BuyVip(type);
    if (type == VipType::FreeAd || type == VipType::FreeAdWeek) SDKManager::Instance()->EnablePremium();
    Emit(Constant::MSG_NOTIFY_BUY_VIP);
    return granted;
}

}  // namespace

void BuyShopGood(const std::string& shopID, const GoodsCallback& callBack) {
    UserModel& user = UserModel::Instance();
    const auto* good = StaticDataInterface::Shop().GetShopGoodsData(shopID);
    if (!good) return Refuse(callBack, "not exist shopID " + shopID);
    const GoodsInfo reward{static_cast<GoodsType>(good->RewardType), good->RewardID, good->RewardCount};
    if (!IsGrantable(reward)) return RefuseBadRow(callBack, "Shop", shopID);
    // Null when the good is not among today's daily offers; such a good has no quota here and gets
    // a discount of 0.
    const ShopGoodInfo* offer = user.mDailyShopGoodInfoDic.Find(shopID);
    // Kept as a flag, so that the steps after Pay and Grant, which change the record, need not
    // touch the pointer into it.
    const bool isDailyOffer = offer != nullptr;
    // A quota of 0 means no limit. With a quota of 2, the purchase at buyCount 1 goes through and
    // the next one is refused.
    if (offer && good->QuotaCount != 0 && offer->buyCount >= good->QuotaCount)
        return Refuse(callBack, "Purchase Limit Reached");
    const int64_t price = GameFunction::GetDiscountPrice(good->CostGoodsCount, offer ? offer->discount : 0.0f);
    // The last check, since it shows a shortage to the player: an offer that is sold out should
    // not complain about money first.
    if (!CanPay(good->CostGoodsID, price)) return Refuse(callBack);

    const PropPosType position = good->ShopType == kValueStoreShopType ? PropPosType::goods : PropPosType::daily_offers;
    Pay(good->CostGoodsID, price, position);
    const GoodsList granted = Grant({reward}, position);
    if (isDailyOffer) {
        user.BuyDailyShopGood(shopID);
        GameFunction::ExecTaskEvent(TaskType::DaySpecailBuyX);
    }
    Emit(Constant::MSG_UPDATE_PROPS);
    Done(callBack, granted);
}

void BuyShopGift(const std::string& shopGiftID, const std::string& purchasePosition, const GoodsCallback& callBack) {
    const UserModel& user = UserModel::Instance();
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(shopGiftID);
    if (!gift || !CanBeDelivered(*gift)) return RefuseBadRow(callBack, "ShopGift", shopGiftID);
    // The chapter itself is enough: an UnlockID of "5" refuses at chapter 4 and passes at 5. An id
    // that is not exactly a number counts as a faulty row, not as an open gift.
    if (gift->UnlockType == kGiftUnlockedByChapter && !gift->UnlockID.empty()) {
        const std::optional<int> chapterID = ParseExactly<int>(gift->UnlockID);
        if (!chapterID) return RefuseBadRow(callBack, "ShopGift", shopGiftID);
        if (*chapterID > user.mChapterID) return Refuse(callBack, "Unlock through <number> chapter", *chapterID);
    }
    const ShopGiftInfo* bought = user.FindShopGift(KindOf(*gift), RealIDOf(*gift));
    // With a BuyCount of 3, a recorded count of 3 refuses.
    if (bought && gift->BuyCount != kUnlimitedPurchases && bought->buyCount >= gift->BuyCount)
        return Refuse(callBack, "no buy count");
    if (IsFreeDailyGift(*gift) && user.mDailyFreeGetShopGiftCount > 0) return Refuse(callBack, "Sold Out");

    // For a priced gift nothing is granted here, and the answer comes from the store's callback. A
    // free gift is granted and recorded while Done's argument is evaluated, so the change is
    // complete before Done has it kept.
    if (gift->Price != 0) return Purchase(*gift, purchasePosition, callBack);
    Done(callBack, ReceiveShopGoodsReward(shopGiftID));
}

GoodsList ReceiveShopGoodsReward(const std::string& shopGiftID) {
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(shopGiftID);
    if (!gift) {
        LogError("The ShopGift row for '{}' is missing", shopGiftID);
        return {};
    }
    GoodsList granted;
    switch (KindOf(*gift)) {
        case ShopGiftType::Fund: UserModel::Instance().BuyFund(RealIDOf(*gift)); break;
        case ShopGiftType::Vip: granted = DeliverVipCard(RealIDOf(*gift)); break;
        default: granted = DeliverPack(*gift); break;
    }
    // Comes after delivery, because ContentsOf reads a random gift's contents from the push
    // offers.
    UserModel::Instance().RemoveGiftPush(gift->GiftID);
    return granted;
}

void RefreshDayShopGold(const ResultCallback& callBack) {
    UserModel& user = UserModel::Instance();
    // A count of 0 lets the refresh through; from 1 on it is refused.
    if (user.mDailyFreeRefreshCount >= 1) return Refuse(callBack, "No Refreshes");
    user.RefreshDailyShopGoodInfo();
    user.RefreshDailyShopGoodCount();
    Done(callBack);
}

// Gifts that are neither a fund nor a card are ignored, as is an unknown product. A card already
// on record is not bought again, but the message goes out either way, so that screens refresh.
void RestoreShopGood(const std::string& productionId) {
    UserModel& user = UserModel::Instance();
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftDataByProductionId(productionId);
    if (!gift) return;
    if (KindOf(*gift) == ShopGiftType::Fund) user.BuyFund(RealIDOf(*gift));
    if (const auto* card = KindOf(*gift) == ShopGiftType::Vip
                               ? StaticDataInterface::ShopVip().GetShopVipData(RealIDOf(*gift))
                               : nullptr) {
        const auto type = static_cast<VipType>(card->Type);
        if (!user.mVipInfoDic.Contains(type)) user.BuyVip(type);
        Emit(Constant::MSG_NOTIFY_BUY_VIP);
    }
}

}  // namespace keld::ApiHelper
