/*
 * Draws one gift row and redraws it after a purchase. Init stores the id, and Refresh looks the
 * table row up each time and combines it with the player's bought count, so it can be called
 * whenever either may have changed. Refresh also swaps the buy and sold-out buttons, each of which
 * has its own click method.
 */
#include "ui/shop/gifttab/GiftLineItem.h"

#include <fmt/format.h>

#include "app/text/Translation.h"
#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/ui/Label.h"
#include "model/GameFunction.h"
#include "model/rules/shop/Prices.h"
#include "ui/shop/gifttab/GiftRows.h"

namespace keld {
namespace {

constexpr int kUnlimited = -1;

}  // namespace

REGISTER_CLASS(GiftLineItem);

void GiftLineItem::Describe(Fields& fields) {
    FIELD(mGiftNameTxt), FIELD(mDiscountTxt), FIELD(mBuyPriceTxt), FIELD(mGoodsItems), FIELD(mBuyObj),
        FIELD(mSaleOutObj);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
    fields.Method("SaleOutBtnClick", [this](const Value&) { SaleOutBtnClick(); });
}

void GiftLineItem::Init(const std::string& giftID) {
    mGiftID = giftID;
    Refresh();
}

void GiftLineItem::Refresh() {
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(mGiftID);
    if (!gift) {
        ReportMissingRow("ShopGift", mGiftID);
        return SetShown(&GetNode(), false);
    }
    const bool isLocked = IsAboveChapter(*gift);
    // Visibility is set both ways, so a row hidden for its chapter reappears on the first Refresh
    // after the player gets there.
    SetShown(&GetNode(), !isLocked);
    if (isLocked) return;

    // A gift without a limit counts nothing and never sells out; one of a limit 0 is sold out from the start.
    const bool isLimited = gift->BuyCount != kUnlimited;
    const int bought = BoughtCount(*gift);
    if (mGiftNameTxt && isLimited) {
        // With a limit of 5 and 2 bought, this gives "3/5": the purchases left, then the limit.
        const std::string left = fmt::format("{}/{}", gift->BuyCount - bought, gift->BuyCount);
        mGiftNameTxt->SetKey("<name> (<number>)", {{"<name>", gift->Name, true}, {"<number>", left}});
    } else if (mGiftNameTxt) {
        mGiftNameTxt->SetKey(gift->Name);
    }
    ShowGiftRewards(mGoodsItems, *gift);
    if (mBuyPriceTxt) ShowShopPrice(*mBuyPriceTxt, gift->ProductionId);
    if (mDiscountTxt) ShowTableFigure(*mDiscountTxt, gift->ShowDiscount);
    SetParentShown(mDiscountTxt, !gift->ShowDiscount.empty());

    const bool isSoldOut = isLimited && bought >= gift->BuyCount;
    SetShown(mBuyObj, !isSoldOut);
    SetShown(mSaleOutObj, isSoldOut);
}

void GiftLineItem::ButtonClick() {
    PlayClickSound();
    // BuyFromShop runs the refresh only while the row is alive, so capturing this is enough.
    BuyFromShop(*this, mGiftID, [this] { Refresh(); });
}

void GiftLineItem::SaleOutBtnClick() {
    PlayClickSound();
    GameFunction::ShowTip("The product is sold out.");
}

}  // namespace keld
