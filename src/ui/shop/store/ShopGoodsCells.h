#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace keld {

class GoodsItem;
class Image;
class Label;

/// A good of the daily shop: its reward, today's price and discount, and how many may still be bought today.
class DayShopItem : public Component {
public:
    /// Fills and shows the cell; a good that the player's chapter has not yet unlocked hides it.
    void Init(const std::string& shopId);
    void ButtonClick();
    const std::string& ShopID() const { return mShopID; }

    void Describe(Fields& fields) override;

private:
    Ref<Label> mNameTxt, mLimitCountTxt, mBuyNeedPropCount, mDiscountCountTxt;
    Ref<GoodsItem> mGoodItems;
    Ref<Image> mBuyNeedPropImg;
    Ref<Node> mSaleOutSignObj;
    std::string mShopID;
};

/// A good that is always on sale at its full price: gold or car parts for diamonds.
class ShopItem : public Component {
public:
    void Init(const std::string& shopID);
    void ButtonClick();

    void Describe(Fields& fields) override;

private:
    Ref<Image> mBgImg, mIcon, mNeedIcon;
    Ref<Label> mNumberCountTxt, mNeedCountText;
    std::string mShopID;
};

}  // namespace keld
