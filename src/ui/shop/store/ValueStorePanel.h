#pragma once

#include <vector>

#include "ui/shop/store/ShopSubPage.h"

namespace keld {

class DayShopItem;
class Label;
class NewValueShopTypeItem;
class ShopItem;
class ValueShopTypeItem;

/// The store tab of the shop: the box pairs, the S-equipment pool, the daily shop with its refresh and countdown,
/// and the goods sold for diamonds.
class ValueStorePanel : public ShopSubPage {
public:
    void Init() override;
    /// The daily shop's refresh button.
    void RefreshBtn();

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;
    void FillBoxes();
    /// A daily good without a Shop row is left out, and the others still shown.
    void FillDailyShop();
    void FillGoods();

    std::vector<Ref<ValueShopTypeItem>> mValueShopTypeItems;
    Ref<NewValueShopTypeItem> mNewValueShopTypeItem;
    Ref<ValueShopTypeItem> mNewEquipValueShopTypeItem;
    std::vector<Ref<DayShopItem>> mDayShopItems;
    Ref<Image> mDayRefreshBtnImg;
    std::vector<Picture> mDayRefreshBtnSprites;
    Ref<Label> mDayRefreshDownTimeTxt;
    std::vector<Ref<ShopItem>> mShopItems;
    Ref<Node> mSEquipPoolObj, mEquipBoxesBlock;
    float mDownTimer = 1;
};

}  // namespace keld
