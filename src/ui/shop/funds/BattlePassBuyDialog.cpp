/*
 * Offers the paid rewards of a fund and carries out the purchase. OnStart fits texts and
 * background to the kind, collects the advanced rewards of all rows into cells and looks up the
 * gift that gives the price. Its row loop also sets mShopID, which both the price lookup and the
 * later BuyFund call need, so ButtonClick depends on OnStart having run. After a successful
 * purchase the goods are announced, the opener's callback runs and the dialog closes, in that
 * order.
 */
#include "app/dialog/BaseDialog.h"
#include "app/text/Translation.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/assets/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "ui/shop/funds/FundProgress.h"

namespace keld {
namespace {

constexpr float kCellScale = 0.85f;

}  // namespace

/// Sells the battle pass or the ad fund ("fundsType"), listing every fund reward it unlocks; "callBack" runs once
/// it is bought.
class BattlePassBuyDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mBgImg), FIELD(mBgUpObj), FIELD(mSprites), FIELD(mRemainTxt), FIELD(mContentTran), FIELD(mGoodItem);
        FIELD(mPriceTxt), FIELD(mTitleTxt);
        fields.Method("ButtonClick", [this](const Value& name) { ButtonClick(name.ToString()); });
    }

    void OnStart() override {
        mKind = GetParameter("fundsType").ToEnum<FundsType>();
        const FundRows rows = FundProgress::RowsOf(mKind);
        // Only these two kinds change the texts and pictures; with another kind the dialog keeps
        // what its layout holds.
        if (mKind == FundsType::Ad) {
            SetShown(mBgUpObj, false);
            if (mBgImg) ShowListedPicture(*mBgImg, mSprites, 1);
            if (mRemainTxt) mRemainTxt->SetKey("After purchase, complete cumulative ad progress to get rewards");
        } else if (mKind == FundsType::Score) {
            // The pass is no fund: the dialog is called after it.
            if (mTitleTxt) mTitleTxt->SetKey("Battle Pass");
            if (mBgImg) ShowListedPicture(*mBgImg, mSprites, 0);
            if (mRemainTxt) {
                // Each row of the pass is one level, so the row count is also the last level: 30
                // rows give "Level 30".
                SetNumberText(*mRemainTxt, "Purchase now to unlock rewards when you reach Level <number>!",
                              std::ssize(rows));
            }
        }
        GoodsList rewards;
        for (const auto* row : rows) {
            // Overwritten by each row, so the last one decides which gift is sold. Without rows it
            // stays empty.
            mShopID = row->ShopID;
            const GoodsList advanced = GameFunction::GetGoodsInfos(row->AdvancedRewardTypes, row->AdvancedRewardIDs,
                                                                   row->AdvancedRewardCounts);
            rewards.insert(rewards.end(), advanced.begin(), advanced.end());
        }
        if (mGoodItem && mContentTran) {
            for (const GoodsInfo& reward : GameFunction::GetCaluteGoodInfos(rewards)) {
                Node* cell = mGoodItem.Instantiate(mContentTran.Get());
                cell->SetActive(true);
                cell->SetLocalScale(kCellScale);
                if (auto* goods = cell->Get<GoodsItem>()) goods->Init(reward);
            }
        }
        const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(mShopID);
        // By now the rewards are already listed; a missing gift only leaves the price unwritten.
        if (!gift) return ReportMissingRow("ShopGift", mShopID);
        mPurshedID = gift->ProductionId;
        if (mPriceTxt) ShowShopPrice(*mPriceTxt, mPurshedID);
    }

    void ButtonClick(const std::string& name) {
        PlayClickSound();
        if (name == "Close") return Close();
        if (name != "Buy") return;
        // Read before the request and captured by value, so the opener can still be told if this
        // dialog is closed before the answer comes.
        const auto onBought = GetParameter("callBack").To<std::function<void()>>();
        // The answer holds a Ref to the dialog instead of a bare this. If the dialog is gone by
        // then, the purchase is still announced and onBought still runs; only the closing is
        // skipped.
        ApiHelper::BuyFund(mShopID, mKind,
                           [self = Ref<BattlePassBuyDialog>(this), onBought](int code, const GoodsList& goods) {
                               // On any other code the dialog stays open, and Buy can be pressed
                               // again.
                               if (code != ResultCode::kDone) return;
                               AnnouncePurchase(goods);
                               if (onBought) onBought();
                               if (self) self->Close();
                           });
    }

    Ref<Image> mBgImg;
    Ref<Node> mBgUpObj, mContentTran;
    std::vector<Picture> mSprites;
    Ref<Label> mRemainTxt, mPriceTxt, mTitleTxt;
    Template mGoodItem;
    std::string mShopID, mPurshedID;
    FundsType mKind = FundsType::None;
};

REGISTER_CLASS(BattlePassBuyDialog);

}  // namespace keld
