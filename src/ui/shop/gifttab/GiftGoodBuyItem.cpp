/*
 * Draws a shop cell for one pack and redraws it after a purchase. Init does the drawing from the
 * gift's table row and, when the price is 0, ends with ShowFree, which overrides the marks and the
 * price label. ButtonClick passes Init as the refresh, so the gift id is all that has to be kept
 * between calls.
 */
#include "ui/shop/gifttab/GiftGoodBuyItem.h"

#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/record/UserModel.h"
#include "model/rules/shop/Prices.h"
#include "ui/shop/gifttab/GiftRows.h"

namespace keld {
namespace {

const std::string kPackPictures = "Dialog/ShopDialog/Res/";

}  // namespace

REGISTER_CLASS(GiftGoodBuyItem);

void GiftGoodBuyItem::Describe(Fields& fields) {
    FIELD(mRewardCountTxt), FIELD(mFirstRewardCountTxt), FIELD(mNameTxt), FIELD(mPriceTxt), FIELD(mRewardImg);
    FIELD(mRedObj), FIELD(mSaleOutObj);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void GiftGoodBuyItem::Init(const std::string& giftID) {
    mGiftId = giftID;
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(giftID);
    if (!gift) {
        ReportMissingRow("ShopGift", giftID);
        return SetShown(&GetNode(), false);
    }
    if (mRewardCountTxt) {
        // Calling front() on an empty list would be undefined, so a row without counts is reported
        // and shows a blank.
        if (gift->RewardCounts.empty()) ReportMissingEntry("RewardCounts of " + giftID, 0);
        mRewardCountTxt->SetText(gift->RewardCounts.empty() ? "" : std::to_string(gift->RewardCounts.front()));
    }
    if (mFirstRewardCountTxt)
        SetNumberText(*mFirstRewardCountTxt, "First Purchase Bonus +<number>", gift->FirstRewardCount);
    if (mRewardImg) {
        mRewardImg->SetSprite(Picture::Load(kPackPictures + gift->Icon + ".png"));
        // The native size comes from the sprite, so it has to be set after the new picture.
        mRewardImg->SetNativeSize();
    }
    if (mNameTxt) mNameTxt->SetKey(gift->Name);
    if (gift->Price != 0 && mPriceTxt) ShowShopPrice(*mPriceTxt, gift->ProductionId);

    SetShown(mRedObj, false);
    SetShown(mSaleOutObj, false);
    SetParentShown(mFirstRewardCountTxt, gift->FirstRewardCount != 0 && BoughtCount(*gift) == 0);
    if (gift->Price == 0) ShowFree();
}

void GiftGoodBuyItem::ShowFree() {
    SetParentShown(mFirstRewardCountTxt, false);
    // The state comes from the day's counter and not from BoughtCount: 0 means still to be
    // claimed, any other value claimed.
    const bool isClaimed = UserModel::Instance().mDailyFreeGetShopGiftCount != 0;
    SetShown(mRedObj, !isClaimed);
    SetShown(mSaleOutObj, isClaimed);
    if (!mPriceTxt) return;
    if (isClaimed) return mPriceTxt->SetText("");
    mPriceTxt->SetKey("Free");
}

void GiftGoodBuyItem::ButtonClick() {
    // Init gets a reference to mGiftId itself here, so its first line is a self-assignment, which
    // std::string handles.
    BuyFromShop(*this, mGiftId, [this] { Init(mGiftId); });
}

}  // namespace keld
