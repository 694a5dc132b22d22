#pragma once

#include <vector>

#include "ui/shop/store/ShopSubPage.h"

namespace keld {

class ChapterGift;
class GiftGoodBuyItem;
class TimeRefreshGift;

/// The gift tab of the shop: the chapter gift carousel, the daily and weekly gift lists and the diamond packs.
class ValueGiftPanel : public ShopSubPage {
public:
    void Init() override;

    void Describe(Fields& fields) override;

private:
    void FillDiamondPacks();

    Ref<ChapterGift> mChapterGift;
    Ref<TimeRefreshGift> mDayTimeRefreshGift, mWeekTimeRefreshGift;
    std::vector<Ref<GiftGoodBuyItem>> mGiftGoodBuyItems;
};

}  // namespace keld
