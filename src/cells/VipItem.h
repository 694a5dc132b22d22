#pragma once

#include "app/dialog/BaseDialog.h"
#include "cells/ScreenHelpers.h"
#include "config/ConfigEnums.h"
#include "engine/assets/Template.h"

namespace keld {

class GoodsItem;
class Image;
class UiRect;
struct Static_ShopVip_t;

/// One perk in the list of a VIP card.
class VipLabel : public Component {
public:
    /// `titleSpriteEnd` is the card's quality, which picks the bullet; `des` writes the perk's translation, again after
    /// a change of language.
    void Init(int titleSpriteEnd, Label::Writer des);
    void Describe(Fields& fields) override;

private:
    Ref<Image> mTitleImg;
    Ref<Label> mVipLabelTxt;
};

/// A VIP card with its perks and rewards: sells the card, and pays its owner's daily reward. Its template is
/// "Dialog/ShopVipDialog/VipItem.prefab".
class VipItem : public BaseDialog {
public:
    /// A `status` other than 0 offers the card at the price of its push offer. `buyCallBack` hears of a purchase.
    void Init(const std::string& vipID, int status, std::function<void()> buyCallBack = {});
    /// "Buy", "Recieve" or "Recieved".
    void ButtonClick(const std::string& name);
    void Describe(Fields& fields) override;

private:
    void ShowLook(const Static_ShopVip_t& card);
    void ShowRewards(const Static_ShopVip_t& card);
    void ShowPrice();
    void AddPerks(const Static_ShopVip_t& card);
    void ShowState(const Static_ShopVip_t& card);
    void Buy();
    void Refresh() { Init(mVipID, mStatus); }

    Ref<UiRect> mRectTran, mVipLabelParentTran;
    Ref<Image> mLightBgImg, mBgImg, mIconImg, mGetOneBgImg;
    Ref<Label> mDiscountTxt, mDiscountTxt2, mNameTxt, mDayTxt, mRemainDayTxt, mBuyPriceTxt, mOrigonPriceTxt;
    Ref<Node> mGetItNowObj, mBuyBtnObj, mReciveBtnObj, mRecivedBtnObj, mActiveSignObj, mExpiredSignObj;
    Ref<GoodsItem> mGetItNowGoodItem;
    std::vector<Ref<GoodsItem>> mDayGetGoodItems;
    Template mVipLabelPrefab;
    /// Two labels that take a colour by the card's quality.
    Ref<Label> mNeedChangeColorTexts, mNeedChangeColorText1s;
    std::vector<Color> mColor32s, mColor321s;

    std::string mVipID;
    VipType mVipType = VipType::None;
    int mStatus = 0;
    bool mIsFirstInit = true;
    std::function<void()> mBuyCallBack;
    Countdown mTimeLeft;
};

}  // namespace keld
