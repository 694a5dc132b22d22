#pragma once

#include <functional>

#include "cells/GoodsItem.h"
#include "ui/shop/funds/FundProgress.h"

namespace keld {

class Image;
class Label;
class TalentFundsItem;

/// One row of a fund: its free and its fund reward, the progress bar toward its goal, and for the battle pass the
/// shared button that buys the score still missing. The recycling list fills it again for other rows as it scrolls.
class FundsItem : public Component {
public:
    using ClickCallback = std::function<void(const std::string& uniqID, int dataIndex, bool isBuy)>;

    void Init(const std::string& uniqId, int dataIndex, const FundRows& rows, TalentFundsItem& owner,
              ClickCallback clickCallBack);
    void RefreshReward();
    void BuyScoreBtnClick();
    void GoodItemClickCallBack(GoodItemSign sign, const GoodsInfo& info);
    void SetNoData();
    void Describe(Fields& fields) override;

private:
    void OnUpdate() override { RefreshGetScore(); }
    void OnFixedUpdate() override { RefreshGetScore(); }
    void OnLateUpdate() override { RefreshGetScore(); }
    /// Keeps the shared button on this row while the list scrolls.
    void RefreshGetScore();
    void ShowProgressBar(int64_t progress);
    void ShowLabelAndBackgrounds();
    void FillColumn(const std::vector<Ref<GoodsItem>>& cells, const GoodsList& rewards, GoodItemSign sign,
                    bool isLocked, bool isClaimed, bool isClaimable);
    void TakeBuyScoreButton(int64_t progress);
    void ClaimThen(bool isFree);
    Node* SharedBuyScoreButton() const;

    std::vector<Ref<GoodsItem>> mFreeGoodsItems, mAdvanceGoodItems;
    Ref<Image> mFillImg, mFreeBg, mAdvanceBg;
    Ref<Label> mUnlockText;
    Ref<Node> mLockObj, mTopLockSignObj, mFirstSignObj, mLastSignObj;
    /// Its parent marks where the shared buy-score button sits on this row.
    Ref<Label> mBuyScoreTxt;

    std::string mFundUniqID;
    int mDataIndex = 0;
    const Static_ShopFunds_t* mShopFundsData = nullptr;
    ClickCallback mClickCallBack;
    FundsType mFundType = FundsType::None;
    FundRows mShopFundAllData;
    std::string mShopID;
    int64_t mNeedScore = 0;
    Ref<TalentFundsItem> mTalentFundsItem;
    bool mIsCanBuyScore = false;
};

}  // namespace keld
