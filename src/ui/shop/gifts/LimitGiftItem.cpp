/*
 * Shows one running offer as a list row and sells it. Init combines the gift's table row with the
 * offer held in UserModel, then starts a countdown whose ticks look the offer up again by ID. A
 * purchase sets mIsBuy, which blocks a second one and lets the row outlive its offer.
 */
#include "ui/shop/gifts/LimitGiftItem.h"

#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "ui/shop/gifts/OfferTime.h"

namespace keld {
namespace {

const Color kPriceColor = Color::Hex(0xFF4C23);
/// Sold out before the list opened, and bought in it.
const Color kSoldOutColor = Color::Hex(0xDD4325);
const Color kBoughtColor = Color::Hex(0x8A0723);

}  // namespace

REGISTER_CLASS(LimitGiftItem);

void LimitGiftItem::Describe(Fields& fields) {
    FIELD(mBgImg), FIELD(mNameTxt), FIELD(mDiscountTxt), FIELD(mDownTimeTxt), FIELD(mPriceTxt), FIELD(mGoodItems);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void LimitGiftItem::Init(const std::string& giftID) {
    mGiftID = giftID;
    mIsBuy = false;
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(giftID);
    if (!gift) return ReportMissingRow("ShopGift", giftID);
    const GiftPushInfo* offer = UserModel::Instance().mGiftPushInfos.Find(giftID);
    // Without a running offer the row is left unfilled and no countdown starts.
    if (!offer) return;
    if (mNameTxt) mNameTxt->SetKey(gift->Name);
    if (mDiscountTxt) ShowTableFigure(*mDiscountTxt, gift->ShowDiscount);
    if (mPriceTxt) {
        ShowShopPrice(*mPriceTxt, gift->ProductionId);
        mPriceTxt->SetColor(kPriceColor);
    }
    FillGoodsCells(mGoodItems, offer->mGoodInfos);
    ShowOfferTimeLeft(mDownTimeTxt.Get(), giftID);
    const ShopGiftInfo* bought = UserModel::Instance().FindShopGift(static_cast<ShopGiftType>(gift->GiftKind), giftID);
    // A BuyCount of -1 means no limit. With a limit of 2, one purchase leaves the offer open and
    // the second sells it out.
    if (bought && gift->BuyCount != -1 && bought->buyCount >= gift->BuyCount) ShowSoldOut(kSoldOutColor);
    mTimeLeft.Start(*this, [this] { Tick(); });
}

void LimitGiftItem::Tick() {
    // A row bought here keeps its last look; any other whose offer is gone has run out of time.
    const GiftPushInfo* offer = UserModel::Instance().mGiftPushInfos.Find(mGiftID);
    if (!offer) return SetShown(&GetNode(), mIsBuy);
    // Once bought here, the time is no longer written, as ShowOfferTimeLeft could show the block
    // that ShowSoldOut has hidden.
    if (!mIsBuy) ShowOfferTimeLeft(mDownTimeTxt.Get(), mGiftID);
}

void LimitGiftItem::ShowSoldOut(Color color) {
    if (mPriceTxt) {
        mPriceTxt->SetKey("Sold Out");
        mPriceTxt->SetColor(color);
    }
    SetParentShown(mDownTimeTxt, false);
}

void LimitGiftItem::ButtonClick() {
    PlayClickSound();
    if (mIsBuy) return GameFunction::ShowTip("Sold Out");
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(mGiftID);
    if (!gift) return ReportMissingRow("ShopGift", mGiftID);
    // The check shows its own tip, so nothing more is said here.
    if (IsOfferSoldOut(*gift)) return;
    ApiHelper::BuyShopGift(mGiftID, "shop_limitgift",
                           [self = Ref<LimitGiftItem>(this)](int code, const GoodsList& goods) {
                               if (code != ResultCode::kDone) return;
                               AnnouncePurchase(goods);
                               // The goods are announced even when the row is gone by the time the
                               // reply comes; only the row's own state needs it alive.
                               if (!self) return;
                               self->mIsBuy = true;
                               self->ShowSoldOut(kBoughtColor);
                           });
}

}  // namespace keld
