#pragma once

#include "app/core/CustomBehaviour.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"

namespace keld {

class Image;
class Label;

/// One running offer in the list of offers: its name, rewards, time left and buy button.
class LimitGiftItem : public CustomBehaviour {
public:
    void Init(const std::string& giftID);
    void ButtonClick();
    void Describe(Fields& fields) override;

private:
    void ShowSoldOut(Color color);
    void Tick();

    Ref<Image> mBgImg;
    Ref<Label> mNameTxt, mDiscountTxt, mDownTimeTxt, mPriceTxt;
    std::vector<Ref<GoodsItem>> mGoodItems;
    std::string mGiftID;
    /// Bought in this row.
    bool mIsBuy = false;
    Countdown mTimeLeft;
};

}  // namespace keld
