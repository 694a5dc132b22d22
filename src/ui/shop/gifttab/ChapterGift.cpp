/*
 * Shows one chapter gift at a time from a filtered list. Init builds mChapterGiftList and must run
 * before the rest. Refresh draws the entry at the index it is given and sets the arrows, while
 * ButtonClick moves the index by one or starts a purchase. The list changes in Init alone, so
 * indexes stay valid until it runs again.
 */
#include "ui/shop/gifttab/ChapterGift.h"

#include "cells/ScreenHelpers.h"
#include "config/ConfigEnums.h"
#include "config/ShopTables.h"
#include "engine/core/Value.h"
#include "engine/ui/Label.h"
#include "model/rules/shop/Prices.h"
#include "ui/shop/gifttab/GiftRows.h"

namespace keld {
namespace {

constexpr int kUnlockedByChapter = 1;
constexpr int kUnlimited = -1;

// With a limit of 2, one purchase leaves the gift on offer and the second ends it. A limit of -1
// is never used up, and a limit of 0 counts as bought out at once.
bool IsBoughtOut(const Static_ShopGift_t& gift) {
    return gift.BuyCount != kUnlimited && BoughtCount(gift) >= gift.BuyCount;
}

}  // namespace

REGISTER_CLASS(ChapterGift);

void ChapterGift::Describe(Fields& fields) {
    FIELD(mGiftNameTxt), FIELD(mDiscountTxt), FIELD(mPriceTxt), FIELD(mUnlockTxt), FIELD(mGoodsItems);
    FIELD(mRightBtnObj), FIELD(mLeftBtnObj), FIELD(mSaleOutSignObj);
    fields.Method("ButtonClick", [this](const Value& name) { ButtonClick(name.ToString()); });
}

void ChapterGift::Init() {
    mChapterGiftList.clear();
    for (const auto* gift : StaticDataInterface::ShopGift().GetShopGiftList(ShopGiftType::ChapterGift)) {
        if (gift->UnlockType == kUnlockedByChapter && IsAboveChapter(*gift)) continue;
        if (!IsBoughtOut(*gift)) mChapterGiftList.push_back(gift);
    }
    // The node is set on each call, so a carousel hidden for an empty list comes back when a later
    // Init finds gifts.
    SetShown(&GetNode(), !mChapterGiftList.empty());
    if (mChapterGiftList.empty()) return;
    mCurIndex = static_cast<int>(mChapterGiftList.size()) - 1;
    Refresh(mCurIndex);
}

const Static_ShopGift_t* ChapterGift::Shown() const {
    const auto* const* gift = EntryAt(mChapterGiftList, mCurIndex, "mChapterGiftList");
    return gift ? *gift : nullptr;
}

void ChapterGift::Refresh(int chapterGiftIndex) {
    mCurIndex = chapterGiftIndex;
    const Static_ShopGift_t* gift = Shown();
    if (!gift) return;
    // With three packs, index 2 shows just the left arrow and index 0 just the right one. A single
    // pack shows neither.
    SetShown(mRightBtnObj, mCurIndex < static_cast<int>(mChapterGiftList.size()) - 1);
    SetShown(mLeftBtnObj, mCurIndex > 0);
    if (mGiftNameTxt) mGiftNameTxt->SetKey(gift->Name);
    if (mDiscountTxt) ShowTableFigure(*mDiscountTxt, gift->ShowDiscount);
    if (mPriceTxt) ShowShopPrice(*mPriceTxt, gift->ProductionId);
    ShowGiftRewards(mGoodsItems, *gift);
    SetShown(mUnlockTxt, false);
    SetShown(mGiftNameTxt, true);
    SetParentShown(mDiscountTxt, !gift->ShowDiscount.empty());
    const bool isSoldOut = IsBoughtOut(*gift);
    SetShown(mPriceTxt, !isSoldOut);
    SetShown(mSaleOutSignObj, isSoldOut);
}

void ChapterGift::ButtonClick(const std::string& name) {
    PlayClickSound();
    if (name == "Buy") {
        // The purchase callback below holds a bare this, which works because BuyFromShop checks
        // that the cell is alive before running it.
        const Static_ShopGift_t* gift = Shown();
        if (!gift) return;
        // A pack that has just sold out keeps its place, with its mark, until the tab is filled again.
        return BuyFromShop(*this, gift->GiftID, [this, index = mCurIndex] { Refresh(index); });
    }
    if (name == "Right" && mCurIndex + 1 < static_cast<int>(mChapterGiftList.size())) Refresh(mCurIndex + 1);
    if (name == "Left" && mCurIndex > 0) Refresh(mCurIndex - 1);
}

}  // namespace keld
