#pragma once

#include "app/core/CustomBehaviour.h"
#include "cells/ScreenHelpers.h"
#include "config/ConfigEnums.h"

namespace keld {

class Image;

/// The main page's button for one timed offer. It counts the offer down and hides itself when that has ended.
class LimitGiftBtnItem : public CustomBehaviour {
public:
    void Init(std::string giftID);
    void ButtonClick();
    void Describe(Fields& fields) override;

private:
    void RefreshTime();

    Ref<Image> mGiftImg;
    /// For a car, skill cards, a VIP card and equipment.
    std::vector<Picture> mGiftSprites;
    Ref<Label> mNameTxt, mDownTimeTxt;
    std::string mGiftID;
    PayShopGiftType mKind = PayShopGiftType::None;
    Countdown mTimeLeft;
};

}  // namespace keld
