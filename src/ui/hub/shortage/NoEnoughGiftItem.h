#pragma once

#include "engine/scene/Node.h"

namespace keld {

class GoodsItem;
class Label;

/// The gift pack that the shortage dialog sells.
class NoEnoughGiftItem : public Component {
public:
    /// Hides itself when there is no such gift. `buyCallBack` hears of a purchase.
    void Init(std::string giftID, std::function<void()> buyCallBack);
    void ButtonClick();
    void Describe(Fields& fields) override;

private:
    void Refresh();

    Ref<Label> mTitleTxt, mZeKouTxt, mPriceTxt;
    std::vector<Ref<GoodsItem>> mRewardItems;
    Ref<Node> mBuyBtnObj, mSaleOutObj;
    std::string mShopGiftID;
    std::function<void()> mBuyCallBack;
};

}  // namespace keld
