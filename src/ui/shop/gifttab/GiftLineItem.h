#pragma once

#include <string>
#include <vector>

#include "cells/GoodsItem.h"

namespace keld {

class Label;

/// One daily or weekly gift in its list: its name with the purchases left, its rewards, its discount and its buy
/// button, or the sold-out button once the limit is reached.
class GiftLineItem : public Component {
public:
    void Init(const std::string& giftID);
    void Refresh();
    void ButtonClick();
    void SaleOutBtnClick();
    const std::string& GiftID() const { return mGiftID; }

    void Describe(Fields& fields) override;

private:
    Ref<Label> mGiftNameTxt, mDiscountTxt, mBuyPriceTxt;
    std::vector<Ref<GoodsItem>> mGoodsItems;
    Ref<Node> mBuyObj, mSaleOutObj;
    std::string mGiftID;
};

}  // namespace keld
