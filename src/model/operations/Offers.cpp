/*
 * Handles the shop's offers: cards with a daily reward, three-day gifts and packs earned by
 * watching ads. `BuyShopVip` checks the tables and hands the product to `Purchase`, while the
 * claims test what `UserModel` has stored, grant the reward and mark it as taken. Table rows are
 * checked before a reward is granted or marked, so a bad row costs the player nothing.
 */
#include "model/operations/Offers.h"

#include <fmt/format.h>

#include "app/core/ConstantRoutes.h"
#include "app/core/DataConstant.h"
#include "app/util/Utils.h"
#include "config/EventTables.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "model/operations/Steps.h"
#include "model/record/UserModel.h"
#include "model/rules/shop/PushGifts.h"
#include "model/rules/shop/Vip.h"

namespace keld::ApiHelper {

namespace {

/// Cards of 0 or 1 days never stand in the way of a new one.
bool BlocksNewPurchase(const Static_ShopVip_t& card) {
    // Needs its own test, since -1 would fail `DayCount > 1` and a lasting card could be bought
    // again.
    constexpr int kForEver = -1;
    const VipInfo* held = UserModel::Instance().mVipInfoDic.Find(static_cast<VipType>(card.Type));
    return held && (card.DayCount == kForEver || card.DayCount > 1) &&
           !GameFunction::IsVipTermOver(held->timeTap, card.DayCount);
}

PropPosType DayRewardPosition(VipType type) {
    switch (type) {
        case VipType::Month: return PropPosType::month_card_day_free;
        case VipType::Year: return PropPosType::lifetime_card_day_free;
        case VipType::FreeAd: return PropPosType::ad_free_card_day_free;
        case VipType::FreeAdWeek: return PropPosType::ad_free_week_card_day_free;
        default: return PropPosType::vip_free;
    }
}

/// Null for a pack that gives no known prop.
const Static_Prop_t* PrizeOf(const Static_ShopGift_t& pack) {
    // A pack is judged by its first reward alone.
    const bool isProp = pack.FirstRewardType == static_cast<int>(GoodsType::Props);
    return isProp ? StaticDataInterface::Props().GetProps(pack.FirstRewardID) : nullptr;
}

void GrantAdPackPrize(const Static_ShopGift_t& pack) {
    const auto* prize = PrizeOf(pack);
    if (!prize) return;
    if (prize->Type == static_cast<int>(PropType::UnlockCar)) {
        // The car is raised directly, so the prop never enters the record and `JudgeUnlockCar` has
        // nothing to pay back.
        UserModel::Instance().UpCarLv(prize->Parameter, false);
        UserModel::Instance().OnWarCar(prize->Parameter);
    } else {
        UpdateProps(pack.FirstRewardID, pack.FirstRewardCount);
    }
}

}  // namespace

void BuyShopVip(VipType vipType, int status, const GoodsCallback& callBack) {
    const auto* card = StaticDataInterface::ShopVip().FirstWhere(
        [&](const Static_ShopVip_t& row) { return row.Type == static_cast<int>(vipType); });
    // Checked before the purchase starts, so that nobody pays for a card whose rewards cannot be
    // given.
    if (!card ||
        !RewardColumns{card->MastRewardTypes, card->MastRewardIDs, card->MastRewardCounts}.IsWorthPayingFor()) {
        return RefuseBadRow(callBack, "ShopVip", static_cast<int>(vipType));
    }
    if (BlocksNewPurchase(*card)) return Refuse(callBack, "Already Purchased");
    const auto& gifts = StaticDataInterface::ShopGift();
    // The same `VipID` is looked up in one of two columns: as the gift's own ID when `status` is
    // 0, as its real gift ID otherwise.
    const auto* product =
        status == 0 ? gifts.GetShopGiftData(card->VipID) : gifts.GetShopGiftDataByRealGiftID(card->VipID);
    if (!product) return RefuseBadRow(callBack, "ShopGift", card->VipID);
    Purchase(*product, DataConstant::PurchasePosition_Shop, callBack);
}

void RecieveShopVipDayReward(VipType vipType, const GoodsCallback& callBack) {
    UserModel& user = UserModel::Instance();
    const auto* card = StaticDataInterface::ShopVip().GetShopVipData(vipType);
    if (!card) return Refuse(callBack, "不存在的权益");
    // Holding a card is not enough; its term must still be running.
    if (!user.IsVipCardRunning(vipType)) return Refuse(callBack, "Not Purchased");
    // A sign of 1 or more means that the reward was already taken.
    if (user.mVipInfoDic.Get(vipType).dayRewardSign >= 1) return Refuse(callBack, "have recieved reward");
    const RewardColumns rewards{card->DayRewardTypes, card->DayRewardIDs, card->DayRewardCounts};
    // Stands before the grant, so an incomplete row neither gives part of the reward nor uses up
    // the claim.
    if (!rewards.IsComplete()) return RefuseBadRow(callBack, "ShopVip", card->VipID);

    const GoodsList granted = Grant(rewards.Built(), DayRewardPosition(vipType));
    user.ReciveVipDayReward(vipType);
    // Only queued here; the screens hear of it once the change is on disk.
    Emit(Constant::MSG_NOTIFY_BUY_VIP);
    Done(callBack, granted);
}

void ThreeDayGiftSignIn(const std::string& giftID, const GoodsCallback& callBack) {
    const ThreeDayGiftInfo* gift = UserModel::Instance().mThreeDayGiftInfos.Find(giftID);
    // The gift must be in the record and bought; an entry alone does not open the rewards.
    if (!gift || !GameFunction::IsBuyThreeDayGift(giftID)) return Refuse(callBack, "Get 3-Day rewards after purchase");
    if (gift->isSigin) return Refuse(callBack, "Claimed Today");
    const auto* day = StaticDataInterface::ThreeDayGift().GetThreeDayGift(giftID, gift->dayIndex);
    // No row for the stored day index means that the gift has run through its days.
    if (!day) return Refuse(callBack, "3-Day Rewards Ended");
    const RewardColumns rewards{day->GoodsType, day->GoodsID, day->GoodsCount};
    if (!rewards.IsComplete()) return RefuseBadRow(callBack, "ThreeDayGift", giftID);

    // The sub-place joins the lowered ID and the day, so `Gift_A` on day 2 is reported as
    // `gift_a_2`.
    const GoodsList granted = Grant(rewards.AsWritten(), PropPosType::three_gift,
                                    fmt::format("{}_{}", Utils::ToLower(giftID), day->DayIndex));
    UserModel::Instance().ReceiveThreeDayGift(giftID);
    Emit(Constant::MSG_NOTIFY_NEW_GIFT_RECIEVE);
    Done(callBack, granted);
}

void AddGiftPushInfo(const std::string& giftID) { UserModel::Instance().AddGiftPushInfo(giftID); }

void GiftPushInfo(const std::string& giftID) { UserModel::Instance().GiftPush(giftID); }

void RecieveAdPack(const std::string& giftID, const ResultCallback& callBack) {
    UserModel& user = UserModel::Instance();
    const auto* pack = StaticDataInterface::ShopGift().GetShopGiftData(giftID);
    if (!pack) return Refuse(callBack);
    const auto kind = static_cast<ShopGiftType>(pack->GiftKind);
    const ShopGiftInfo* watched = user.FindShopGift(kind, giftID);
    if (!watched) return Refuse(callBack);
    // For these packs `buyCount` counts watched ads and the table's `BuyCount` is the number
    // needed: with 3 needed, 2 watched is refused and 3 passes.
    if (watched->buyCount < pack->BuyCount) return Refuse(callBack, "Watch an ad anywhere to claim reward");
    // The prize is checked ahead of the claim, because `ClaimAdPack` runs before the grant and the
    // claim would otherwise be spent on something that cannot be given.
    if (const auto* prize = PrizeOf(*pack); prize && !IsGrantable(GoodsInfo::OfProp(prize->Id, 1)))
        return RefuseBadRow(callBack, "Prop", prize->Id);

    user.ClaimAdPack(kind, pack->GiftID);
    GrantAdPackPrize(*pack);
    Done(callBack);
}

void AdGiftAddCount(const ResultCallback& callBack) {
    UserModel& user = UserModel::Instance();
    // A watched ad counts for the first ad pack in the record, not for every one.
    const ShopGiftInfo* first = user.FirstShopGift(ShopGiftType::AdPack);
    if (!first) return;
    const auto* pack = StaticDataInterface::ShopGift().GetShopGiftData(first->shopID);
    if (!pack) return Refuse(callBack);
    // Ads count only from the time the pack has an entry among the pushed gifts.
    if (!user.mGiftPushInfos.Contains(pack->GiftID)) return;
    const auto kind = static_cast<ShopGiftType>(pack->GiftKind);
    if (!user.mShopGiftInfoDic.Contains(kind)) return Refuse(callBack);
    user.CountAdPackWatch(kind, pack->GiftID);
    Done(callBack);
}

}  // namespace keld::ApiHelper
