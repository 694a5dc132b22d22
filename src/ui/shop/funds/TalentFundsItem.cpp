/*
 * Drives the panel of one fund, from its row data to its buy button. Init loads the rows once and
 * hands the panel to the recycling list, which takes its row count, widgets and contents from the
 * overrides here. A click in a row comes back through FundItemClickCallBack. Purchases go straight
 * to ApiHelper or through a separate dialog, and both ways end in the same refresh of score, rows
 * and buy state. The rows share one buy-score button, so it must be hidden before they are filled
 * again.
 */
#include "ui/shop/funds/TalentFundsItem.h"

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantGoods.h"
#include "app/core/GameSettings.h"
#include "app/util/ViewHelper.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "ui/shop/funds/FundsItem.h"

namespace keld {
namespace {

// Score granted by one press of the GM button. The tip prints the same constant, so text and
// amount stay in step.
constexpr int64_t kGmScore = 10;
/// The list stays at the top while the frontier is one of the first rows.
constexpr float kRowsAboveFrontier = 2;

// Gives an empty text when the gift has no row, so a label still has something to write.
std::string ShopPrice(const std::string& shopID) {
    const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(shopID);
    return gift ? GameFunction::GetShopPrice(gift->ProductionId) : "";
}

}  // namespace

REGISTER_CLASS(TalentFundsItem);

void TalentFundsItem::Describe(Fields& fields) {
    FIELD(mScrollCtrl), FIELD(mFundsPrefab), FIELD(mScrollRoot), FIELD(mScroll), FIELD(mPriceTxt), FIELD(mBuyObj);
    FIELD(mSaleOutObj), FIELD(mBuyAfterCanGetTxt), FIELD(mFreeTabBg), FIELD(mAdvanceTabBg), FIELD(mStageTxt);
    FIELD(mScoreProcessTxt), FIELD(mDownTimeTxt), FIELD(mBuyScoreTxt), FIELD(mAdCountTxt), FIELD(mItemGap);
    fields.Method("BuyBtnClick", [this](const Value&) { BuyBtnClick(); });
    fields.Method("SaleOutBtnClick", [this](const Value&) { SaleOutBtnClick(); });
    fields.Method("GMBTNCLICK", [this](const Value&) { GMBTNCLICK(); });
}

// The fund is fixed by the first call. Later calls skip the setup and work on the stored
// mFundsType, so passing another type does not switch the panel; they only scroll back to the
// frontier and refresh the header.
void TalentFundsItem::Init(FundsType fundsType) {
    if (!mIsInit) {
        mFundsType = fundsType;
        mFundsDatas = FundProgress::RowsOf(fundsType);
        mShopId = FundProgress::ShopIDOf(fundsType, mFundsDatas);
        // Rows and shop ID have to be in place before InitComponent, because the list reads
        // mFundsDatas through GetAllDataCount and UpdateItem. The button is hidden first too,
        // since hiding it afterwards would undo a row's claim on it.
        HideBuyScoreButton();
        if (mScrollCtrl) mScrollCtrl->InitComponent(this);
        mIsInit = true;
    }
    ScrollToFrontier();
    ShowBuyState();
    switch (mFundsType) {
        case FundsType::Talent:
        case FundsType::Chapter:
            // The shop ID is captured by copy, so the writer does not depend on the panel's own
            // string.
            if (mPriceTxt) mPriceTxt->SetWritten([shopID = mShopId] { return ShopPrice(shopID); });
            if (mBuyAfterCanGetTxt) mBuyAfterCanGetTxt->SetText(fmt::format("{}", GetBuyAfterDiamongCount(mFundsType)));
            SetShown(mBuyAfterCanGetTxt, true);
            ViewHelper::UpdateSprite("Dialog/ShopFundsDialog/Res/img_zljj_hongfu2.png", mFreeTabBg.Get());
            ViewHelper::UpdateSprite(mFundsType == FundsType::Talent
                                         ? "Dialog/ShopFundsDialog/Res/img_zljj_hongfu4.png"
                                         : "Dialog/ShopFundsDialog/Res/img_zljj_hongfu3.png",
                                     mAdvanceTabBg.Get());
            break;
        case FundsType::Score:
            // The buy dialog sells it; its button still names the price.
            if (mPriceTxt) mPriceTxt->SetWritten([shopID = mShopId] { return ShopPrice(shopID); });
            RefreshScore();
            break;
        case FundsType::Ad:
            if (mAdCountTxt) {
                mAdCountTxt->SetText(fmt::format("{}/{}", UserModel::Instance().mDayAdCount,
                                                 StaticDataInterface::Configs().GetIntDataById("DayAdLimitCount")));
            }
            if (mPriceTxt) mPriceTxt->SetWritten([shopID = mShopId] { return ShopPrice(shopID); });
            ShowBuyState();
            break;
        default: break;
    }
}

// Position 1 is the top of the list. With 20 rows and 5 reached, the result is 1 - (5 - 2) / 20 =
// 0.85. With 1 reached it would be 1.05, which the clamp brings back to 1. The empty check also
// keeps the division from having a zero divisor.
void TalentFundsItem::ScrollToFrontier() {
    if (!mScroll || mFundsDatas.empty()) return;
    const float reached = static_cast<float>(FundProgress::ReachedRows(mFundsType, mFundsDatas));
    const float rows = static_cast<float>(mFundsDatas.size());
    mScroll->SetNormalizedPosition({0, Clamp01(1 - (reached - kRowsAboveFrontier) / rows)});
}

// Exactly one of the two objects is meant to show. The answer is asked of FundProgress on each
// call and not kept, so this has to run again after a purchase.
void TalentFundsItem::ShowBuyState() {
    const bool isBought = FundProgress::IsBought(mShopId);
    SetShown(mBuyObj, !isBought);
    SetShown(mSaleOutObj, isBought);
}

// Returns at once for every fund but the battle pass, so shared refresh paths may call it without
// checking the type. Those paths must call ShowBuyState themselves for the other funds.
void TalentFundsItem::RefreshScore() {
    if (mFundsType != FundsType::Score) return;
    const FundProgress::PassStage stage = FundProgress::StageOf(mFundsDatas);
    if (mStageTxt) mStageTxt->SetText(fmt::format("{}", stage.completed));
    ShowBuyState();
    const auto* pass = StaticDataInterface::ShopGift().GetShopGiftData(mShopId);
    // A missing gift row costs only the countdown; the score below is still written.
    if (!pass) ReportMissingRow("ShopGift", mShopId);
    if (pass && mDownTimeTxt) {
        // The day count is copied into the callback, so a tick does not go back to the table row.
        const int64_t days = pass->RefreshDayCount;
        mTimeLeft.Start(*this, [this, days] {
            mDownTimeTxt->SetText(
                GameFunction::ShowDayIntervalTimeSpan(UserModel::Instance().mBattlePassTimeSpan, days));
        });
    }
    // stage.current indexes the rows, so an empty fund must not get here. With 30 points left over
    // toward a step that needs 100, the label reads "30/100".
    if (mScoreProcessTxt && !mFundsDatas.empty()) {
        mScoreProcessTxt->SetText(fmt::format("{}/{}", stage.leftOver, mFundsDatas[stage.current]->UnlockConditional));
    }
}

// Adds up the headline prop over all rows of the fund, whether claimed or not. Rows giving 5 and 3
// "CardGoldKey" make 8 for the talent fund, and other props in those rows are ignored. Funds
// without a headline prop give 0.
int64_t TalentFundsItem::GetBuyAfterDiamongCount(FundsType fundsType) const {
    const char* headline = fundsType == FundsType::Chapter  ? Constant::Diamond_ID
                           : fundsType == FundsType::Talent ? "CardGoldKey"
                                                            : nullptr;
    if (!headline) return 0;
    int64_t total = 0;
    for (const auto* row : FundProgress::RowsOf(fundsType)) {
        // IDs and counts are parallel lists. Stopping at the shorter one ignores an ID without a
        // count instead of reading past the end.
        for (size_t i = 0; i < row->AdvancedRewardIDs.size() && i < row->AdvancedRewardCounts.size(); ++i) {
            if (row->AdvancedRewardIDs[i] == headline) total += row->AdvancedRewardCounts[i];
        }
    }
    return total;
}

void TalentFundsItem::HideBuyScoreButton() {
    if (mBuyScoreTxt) SetShown(BuyScoreButtonOf(*mBuyScoreTxt), false);
}

// Climbs from the label's parent and takes the nearest ancestor with a Button, so a Button on the
// label's own node does not count. Returns null when there is none up to the root.
Node* BuyScoreButtonOf(const Label& label) {
    for (Node* node = label.GetNode().Parent(); node; node = node->Parent()) {
        if (node->Get<Button>()) return node;
    }
    return nullptr;
}

// Measures a throwaway row made from the template. The size is copied out before the row is
// destroyed. Without a template or a UiRect the result is a zero size.
Vec2 TalentFundsItem::GetItemSize() {
    if (!mFundsPrefab) return {};
    const Node* root = mFundsPrefab.Instantiate(&GetNode());
    const Vec2 size = root->Get<UiRect>() ? root->Get<UiRect>()->Size() : Vec2{};
    const_cast<Node*>(root)->Destroy();
    return size;
}

std::vector<Ref<Node>> TalentFundsItem::CreateUIItems(int count) {
    std::vector<Ref<Node>> rows;
    if (!mFundsPrefab || !mScrollRoot) return rows;
    for (int i = 0; i < count; ++i) {
        Node* row = mFundsPrefab.Instantiate(mScrollRoot.Get());
        row->SetLocalScale(1);
        row->SetLocalXY({});
        // UpdateItem finds a row by its position in mFundsItems, so that list matches the returned
        // one only while each instance of the template carries a FundsItem.
        if (auto* item = row->Get<FundsItem>()) mFundsItems.emplace_back(item);
        rows.emplace_back(row);
    }
    // The shared button lies over the rows.
    if (mBuyScoreTxt) {
        if (Node* button = BuyScoreButtonOf(*mBuyScoreTxt)) button->SetAsLastSibling();
    }
    return rows;
}

// itemIndex picks the reused widget and dataIndex the fund step it has to show. Widget 2 asked for
// data 14 is named "Step15" and filled from mFundsDatas[14]. A data index past the last step
// blanks the widget.
void TalentFundsItem::UpdateItem(int itemIndex, int dataIndex) {
    if (itemIndex < 0 || itemIndex >= std::ssize(mFundsItems) || !mFundsItems[static_cast<size_t>(itemIndex)]) return;
    FundsItem& row = *mFundsItems[static_cast<size_t>(itemIndex)];
    if (dataIndex >= std::ssize(mFundsDatas)) return row.SetNoData();
    // Named by the step it shows, as the list moves rows from one step to another.
    row.GetNode().SetName(fmt::format("Step{}", dataIndex + 1));
    row.Init(mFundsDatas[static_cast<size_t>(dataIndex)]->UniqID, dataIndex, mFundsDatas, *this,
             WhileAlive(this, [this](const std::string& uniqID, int index, bool isBuy) {
                 FundItemClickCallBack(uniqID, index, isBuy);
             }));
}

void TalentFundsItem::FundItemClickCallBack(const std::string& uniqID, int, bool isBuy) {
    const auto* row = StaticDataInterface::ShopFunds().GetShopFunds(uniqID);
    const bool sellsInDialog = mFundsType == FundsType::Score || mFundsType == FundsType::Ad;
    // Only the battle pass and the ad fund sell through the dialog, and only while unbought. The
    // refresh below runs for any click, and a purchase in the dialog refreshes again through
    // CloseCallBack.
    if (isBuy && sellsInDialog && row && !FundProgress::IsBought(row->ShopID)) OpenBuyDialog();
    RefreshScore();
    RefreshRows();
}

void TalentFundsItem::RefreshRows() {
    // Hide first, then refill: a row at the frontier takes the button back during the refresh. The
    // other order would hide it again.
    HideBuyScoreButton();
    if (mScrollCtrl) mScrollCtrl->RefreshScroll(-1);
}

void TalentFundsItem::OpenBuyDialog() {
    const std::function<void()> onBought = WhileAlive(this, [this] { CloseCallBack(); });
    GameFunction::OpenScreen(Constant::BattlePassBuyDialog, {{"fundsType", mFundsType}, {"callBack", onBought}});
}

void TalentFundsItem::BuyBtnClick() {
    PlayClickSound();
    if (mFundsType == FundsType::Score || mFundsType == FundsType::Ad) return OpenBuyDialog();
    // The reply may come after the panel is gone, so the purchase is announced before self is
    // tested. A failed purchase changes nothing here.
    ApiHelper::BuyFund(mShopId, mFundsType, [self = Ref<TalentFundsItem>(this)](int code, const GoodsList& goods) {
        if (code != ResultCode::kDone) return;
        AnnouncePurchase(goods);
        if (!self) return;
        self->RefreshRows();
        self->RefreshScore();
        self->ShowBuyState();
    });
}

void TalentFundsItem::CloseCallBack() {
    RefreshScore();
    RefreshRows();
    // Needed for the ad fund, for which RefreshScore returns before it reaches the buy state.
    ShowBuyState();
}

void TalentFundsItem::SaleOutBtnClick() {
    PlayClickSound();
    GameFunction::ShowTip("active");
}

void TalentFundsItem::GMBTNCLICK() {
    // Without the GM setting the press does nothing.
    if (!GameSettings::Instance()->GM_TOOL_ENBALE) return;
    ApiHelper::GmGrantProps(Constant::TaskScore, kGmScore, WhileAlive(this, [this](int, const GoodsList&) {
                                GameFunction::ShowTip(fmt::format("GM--Add Score{}", kGmScore), true);
                                RefreshScore();
                                RefreshRows();
                            }));
}

}  // namespace keld
