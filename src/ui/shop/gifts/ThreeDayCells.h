#pragma once

#include <functional>

#include "app/dialog/BaseDialog.h"
#include "cells/GoodsItem.h"

namespace keld {

class CanvasGroup;
class Image;
class Label;
struct Static_ThreeDayGift_t;

/// The tab of one tier of the three-day gift, labelled with its price.
class ThreeDayPageItem : public BaseDialog {
public:
    void Init(const std::string& giftID, int index, std::function<void(int)> selectCallBack);
    void SetSelect(int selectIndex);
    void ButtonClick(const std::string& param);
    void Describe(Fields& fields) override;

private:
    Ref<Node> mChooseObject, mNormalObject;
    Ref<Label> mTextTitle;
    std::string mGiftId;
    std::function<void(int)> mSelectCallBack;
    int mIndex = 0;
};

/// One day of a tier: its rewards, whether they were claimed, and the highlight of today's claimable day.
class DayRewardItem : public Component {
public:
    void Init(const Static_ThreeDayGift_t& day, std::function<void()> recieveCallBack);
    void Refresh();
    void LightBtnClick();
    void Describe(Fields& fields) override;

private:
    Ref<Label> mTitleTxt;
    Ref<Image> mTitleBgImg;
    Ref<Node> mHaveGetSignObj;
    std::vector<Ref<GoodsItem>> mHaveGoodsItemList;
    Ref<CanvasGroup> mLightCanvasGroup;
    std::function<void()> mRecieveCallBack;
    const Static_ThreeDayGift_t* mThreeDayGiftData = nullptr;
};

}  // namespace keld
