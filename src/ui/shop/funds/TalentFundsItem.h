#pragma once

#include "app/core/CustomBehaviour.h"
#include "app/widgets/ReuseScrollRectCtrl.h"
#include "cells/ScreenHelpers.h"
#include "engine/assets/Template.h"
#include "ui/shop/funds/FundProgress.h"

namespace keld {

class FundsItem;
class Image;
class Label;
class ScrollView;

/// The battle pass's shared buy-score button: the button that the label lies in.
Node* BuyScoreButtonOf(const Label& label);

/// The panel of one fund on the funds screen: its rows in a recycling list, its header, and its buy button.
class TalentFundsItem : public CustomBehaviour, public IReuseScrollRect {
public:
    /// Called each time the panel is shown; builds the rows the first time.
    void Init(FundsType fundsType);
    void RefreshScore();
    /// After the battle pass or the ad fund was bought in its own dialog.
    void CloseCallBack();
    void FundItemClickCallBack(const std::string& uniqID, int dataIndex, bool isBuy);
    /// The fund rewards' total of the headline prop: diamonds for the chapter fund, keys for the talent fund.
    int64_t GetBuyAfterDiamongCount(FundsType fundsType) const;

    /// The label on the battle pass's shared buy-score button; null on other panels.
    Label* BuyScoreTxt() const { return mBuyScoreTxt.Get(); }
    /// Hides the shared buy-score button until a row at the frontier takes it.
    void HideBuyScoreButton();

    Vec2 GetItemSize() override;
    Vec2 GetItemGap() override { return mItemGap; }
    int GetAllDataCount() override { return static_cast<int>(mFundsDatas.size()); }
    std::vector<Ref<Node>> CreateUIItems(int count) override;
    void UpdateItem(int itemIndex, int dataIndex) override;
    int GetBottomSpace() override { return kBottomSpace; }

    void Describe(Fields& fields) override;

private:
    static constexpr int kBottomSpace = 300;

    void BuyBtnClick();
    void SaleOutBtnClick();
    void GMBTNCLICK();
    void ShowBuyState();
    void ScrollToFrontier();
    void RefreshRows();
    void OpenBuyDialog();

    Ref<ReuseScrollRectCtrl> mScrollCtrl;
    Template mFundsPrefab;
    Ref<Node> mScrollRoot;
    Ref<ScrollView> mScroll;
    Ref<Label> mPriceTxt, mBuyAfterCanGetTxt, mStageTxt, mScoreProcessTxt, mDownTimeTxt, mBuyScoreTxt, mAdCountTxt;
    Ref<Node> mBuyObj, mSaleOutObj;
    Ref<Image> mFreeTabBg, mAdvanceTabBg;
    Vec2 mItemGap{10, 10};

    FundsType mFundsType = FundsType::None;
    FundRows mFundsDatas;
    std::vector<Ref<FundsItem>> mFundsItems;
    std::string mShopId;
    bool mIsInit = false;
    Countdown mTimeLeft;
};

}  // namespace keld
