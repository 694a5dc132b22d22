/*
 * Answers the questions that the ticket shop and its cells share, and sells two kinds of gift.
 * InorgeAdItem sells a ticket pack through ShowPurchase and then opens the reward dialog, with the
 * news of the ad removal in front of it when the first pack brings that. RemoveAndInorgeAdItem
 * sells the removal through BuyShopGift, opens the same news and hides itself. Both cells read the
 * gift's row in Init for its price and ticket count.
 */
#include "ui/shop/ads/AdOffers.h"

#include <fmt/format.h>

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantRoutes.h"
#include "app/core/DataConstant.h"
#include "app/core/MessageManager.h"
#include "app/dialog/Screens.h"
#include "app/remote/RemoteConfigLoader.h"
#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/operations/Shop.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/rewards/Rewards.h"
#include "model/rules/shop/AdTickets.h"
#include "model/rules/shop/Prices.h"
#include "model/rules/shop/Purchase.h"
#include "model/rules/shop/Vip.h"

namespace keld {

REGISTER_CLASS(InorgeAdItem);
REGISTER_CLASS(RemoveAndInorgeAdItem);

namespace AdOffers {

int RemoveType() { return RemoteConfigLoader::Instance()->mRemoteConfigRemoveInterstitialAdType.GetRemoveType(); }

bool IsHaveBuyRemoveIntervalAd() {
    // Either one is enough, and a record of the gift's kind already counts as bought.
    return UserModel::Instance().FirstShopGift(ShopGiftType::InorgeInterstitialAD) != nullptr ||
           GameFunction::HasVipEntry(VipEntryType::CloseIntervalAD);
}

bool HasBoughtTicketPack() { return UserModel::Instance().FirstShopGift(ShopGiftType::AdInorePack) != nullptr; }

std::string TicketCountText(const Static_ShopGift_t& gift) {
    const GoodsList rewards = GameFunction::GetGoodsInfosNoRule(gift.RewardTypes, gift.RewardIDs, gift.RewardCounts);
    // front() needs at least one reward, so an empty list is reported and gives an empty text.
    if (rewards.empty()) {
        ReportMissingEntry("RewardIDs of " + gift.GiftID, 0);
        return {};
    }
    return fmt::format("x{}", GameFunction::GetPackGoodsCount(rewards.front()));
}

}  // namespace AdOffers

void InorgeAdItem::Describe(Fields& fields) {
    FIELD(mRewardImg), FIELD(mRewardSprites), FIELD(mRewardCountText), FIELD(mPriceTxt);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void InorgeAdItem::Init(int index, const std::string& giftID) {
    mGiftID = giftID;
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(giftID);
    if (!gift) return ReportMissingRow("ShopGift", giftID);
    mPurductionID = gift->ProductionId;
    ShowShopPrice(*mPriceTxt, mPurductionID);
    mRewardCountText->SetText(AdOffers::TicketCountText(*gift));
    // The place wraps round the pictures, so with 4 of them place 5 shows the one at index 1. The
    // check keeps an empty list from causing a remainder by zero.
    if (!mRewardSprites.empty()) {
        ShowListedPicture(*mRewardImg, mRewardSprites, index % static_cast<int>(mRewardSprites.size()));
    }
}

void InorgeAdItem::ButtonClick() {
    PlayClickSound();
    // Asked before the purchase, because once it is recorded this pack itself would count as
    // bought.
    const bool isFirstPack = !AdOffers::HasBoughtTicketPack();
    // The grant does not wait for this cell; only what it shows does.
    GameFunction::ShowPurchase(
        mGiftID, mPurductionID, DataConstant::PurchasePosition_AdFreeCoupons,
        WhileAlive(this, [this, isFirstPack](bool success, const GoodsList& goods) {
            if (!success) return;
            mRewardInfos = goods;
            if (AdOffers::RemoveType() == AdOffers::kRemovedByTicketPack && isFirstPack) {
                // The rewards follow once the news is read, even if the shop has closed.
                const std::function<void()> remain = [goods] { GameFunction::OpenRewardDialog(goods); };
                // The news dialog runs this function from its button. It is wrapped as
                // std::function<void()> because that is the type the dialog asks its parameter
                // for.
                GameFunction::OpenScreen(Constant::BuyAfterInorgeInterstitialADDialog, {{"callBack", remain}});
            } else {
                GameFunction::OpenRewardDialog(goods);
            }
        }));
}

void RemoveAndInorgeAdItem::Describe(Fields& fields) {
    FIELD(mInorgeAdPropCountTxt), FIELD(mPriceTxt), FIELD(mGiftID);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void RemoveAndInorgeAdItem::Init(std::function<void()> callBack) {
    SetShown(&GetNode(), true);
    mBuyCallBack = std::move(callBack);
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(mGiftID);
    if (!gift) return ReportMissingRow("ShopGift", mGiftID);
    ShowShopPrice(*mPriceTxt, gift->ProductionId);
    mInorgeAdPropCountTxt->SetText(AdOffers::TicketCountText(*gift));
}

void RemoveAndInorgeAdItem::ButtonClick() {
    ApiHelper::BuyShopGift(mGiftID, DataConstant::PurchasePosition_Shop,
                           WhileAlive(this, [this](int code, const GoodsList&) {
                               if (code != ResultCode::kDone) return;
                               // The local copy keeps the function alive while it runs, even if it
                               // calls Init and so replaces mBuyCallBack.
                               if (const auto bought = mBuyCallBack) bought();
                               // No "callBack" is passed here, so closing the news leads to
                               // nothing further.
                               GameFunction::OpenScreen(Constant::BuyAfterInorgeInterstitialADDialog);
                               // ShopInorgeAdDialog listens for this message and refreshes its
                               // ticket count.
                               MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);
                               SetShown(&GetNode(), false);
                           }));
}

}  // namespace keld
