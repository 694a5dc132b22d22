/*
 * Draws one shop gift as a card and sells it. Init keeps the gift id and the callback, then
 * Refresh fills the card from the gift's table row and the player's purchase record. ButtonClick
 * buys by the same id, and what it hands on runs Refresh again, so the buy button and the sold-out
 * mark follow the record.
 */
#include "ui/hub/shortage/NoEnoughGiftItem.h"

#include "app/core/DataConstant.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"

namespace keld {

REGISTER_CLASS(NoEnoughGiftItem);

void NoEnoughGiftItem::Describe(Fields& fields) {
    FIELD(mTitleTxt), FIELD(mZeKouTxt), FIELD(mPriceTxt), FIELD(mRewardItems), FIELD(mBuyBtnObj), FIELD(mSaleOutObj);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void NoEnoughGiftItem::Init(std::string giftID, std::function<void()> buyCallBack) {
    mShopGiftID = std::move(giftID);
    mBuyCallBack = std::move(buyCallBack);
    Refresh();
}

void NoEnoughGiftItem::Refresh() {
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(mShopGiftID);
    // Without a row the whole card is hidden. Only an id that is not empty is reported, since an
    // empty one means that no gift was set.
    SetShown(this, gift != nullptr);
    if (!gift && !mShopGiftID.empty()) ReportMissingRow("ShopGift", mShopGiftID);
    if (!gift) return;
    mTitleTxt->SetKey(gift->Name);
    ShowTableFigure(*mZeKouTxt, gift->ShowDiscount);
    SetParentShown(mZeKouTxt, !gift->ShowDiscount.empty());
    ShowShopPrice(*mPriceTxt, gift->ProductionId);
    FillGoodsCells(mRewardItems, GameFunction::GetGoodsInfos(gift->RewardTypes, gift->RewardIDs, gift->RewardCounts));

    constexpr int kUnlimited = -1;
    const ShopGiftInfo* bought = UserModel::Instance().FindShopGift(ShopGiftType::PropNoEngoughGift, mShopGiftID);
    // No purchase record counts as 0 bought. With a BuyCount of 2, one purchase gives 1 >= 2 and
    // the button stays; the second gives 2 >= 2 and the sold-out mark replaces it.
    const bool isSoldOut = gift->BuyCount != kUnlimited && (bought ? bought->buyCount : 0) >= gift->BuyCount;
    SetShown(mBuyBtnObj, !isSoldOut);
    SetShown(mSaleOutObj, isSoldOut);
}

void NoEnoughGiftItem::ButtonClick() {
    PlayClickSound();
    ApiHelper::BuyShopGift(mShopGiftID, DataConstant::PurchasePosition_PropNotEnough, ShowRewardsThen(*this, [this] {
                               Refresh();
                               if (mBuyCallBack) mBuyCallBack();
                           }));
}

}  // namespace keld
