/*
 * Fills the gift tab when Init runs: the chapter, daily and weekly blocks set themselves up, then
 * the diamond packs are dealt in table order to the panel's own cells. The layouts are rebuilt
 * last, once all the content that decides their size is in place.
 */
#include "ui/shop/gifttab/ValueGiftPanel.h"

#include "cells/ScreenHelpers.h"
#include "config/ConfigEnums.h"
#include "config/ShopTables.h"
#include "engine/ui/UiRect.h"
#include "ui/shop/gifttab/ChapterGift.h"
#include "ui/shop/gifttab/GiftGoodBuyItem.h"
#include "ui/shop/gifttab/TimeRefreshGift.h"

namespace keld {

REGISTER_CLASS(ValueGiftPanel);

void ValueGiftPanel::Describe(Fields& fields) {
    ShopSubPage::Describe(fields);
    FIELD(mChapterGift), FIELD(mDayTimeRefreshGift), FIELD(mWeekTimeRefreshGift), FIELD(mGiftGoodBuyItems);
}

void ValueGiftPanel::Init() {
    ShowHeader();
    // A block that is not set is skipped, and the rest of the tab still fills.
    if (mChapterGift) mChapterGift->Init();
    if (mDayTimeRefreshGift) mDayTimeRefreshGift->Init(static_cast<int>(ShopGiftType::DialyGift));
    if (mWeekTimeRefreshGift) mWeekTimeRefreshGift->Init(static_cast<int>(ShopGiftType::WeekGift));
    FillDiamondPacks();
    UiRect::RebuildLayouts();
}

void ValueGiftPanel::FillDiamondPacks() {
    std::vector<std::string> packIDs;
    for (const auto* gift : StaticDataInterface::ShopGift().GetShopGiftList(ShopGiftType::GoodGift))
        packIDs.push_back(gift->GiftID);
    // The report carries the number of cells, not of packs: 7 packs over 6 cells report 6.
    if (packIDs.size() > mGiftGoodBuyItems.size())
        ReportMissingEntry("mGiftGoodBuyItems", static_cast<int>(mGiftGoodBuyItems.size()));
    FillFromFront(mGiftGoodBuyItems, packIDs.size(), [&](GiftGoodBuyItem& cell, size_t i) { cell.Init(packIDs[i]); });
}

}  // namespace keld
