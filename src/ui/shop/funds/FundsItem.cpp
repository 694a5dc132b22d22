/*
 * Draws one reusable row of a fund, with a free and a paid column of rewards, and handles claims
 * and the purchase of battle-pass score. Init binds the row to a table entry and draws it whole;
 * RefreshReward redraws just the reward cells and also runs after a claim. The rows share one
 * buy-score button that belongs to the panel. The row that takes it notes this in mIsCanBuyScore
 * and gives it up when it is bound again or emptied. The owner hears of clicks through
 * mClickCallBack, whose last argument is true when an unbought paid reward was clicked.
 */
#include "ui/shop/funds/FundsItem.h"

#include "app/dialog/DialogManager.h"
#include "app/text/Translation.h"
#include "app/util/ViewHelper.h"
#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/core/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "ui/shop/funds/TalentFundsItem.h"

namespace keld {
namespace {

/// The backgrounds of the free and the fund column, by fund.
std::pair<std::string, std::string> BackgroundsOf(FundsType kind) {
    const auto picture = [](int n) { return fmt::format("Dialog/ShopFundsDialog/Res/img_zljj_zldi{}.png", n); };
    switch (kind) {
        case FundsType::Talent: return {picture(3), picture(1)};
        case FundsType::Chapter: return {picture(3), picture(4)};
        case FundsType::Score: return {picture(2), picture(1)};
        default: return {picture(4), picture(5)};
    }
}

// Compares enum values, so it holds only while the four funds lie together between Talent and Ad.
bool IsKnownKind(FundsType kind) { return kind >= FundsType::Talent && kind <= FundsType::Ad; }

}  // namespace

REGISTER_CLASS(FundsItem);

void FundsItem::Describe(Fields& fields) {
    FIELD(mFreeGoodsItems), FIELD(mAdvanceGoodItems), FIELD(mFillImg), FIELD(mUnlockText), FIELD(mFreeBg);
    FIELD(mAdvanceBg), FIELD(mLockObj), FIELD(mTopLockSignObj), FIELD(mFirstSignObj), FIELD(mLastSignObj);
    FIELD(mBuyScoreTxt);
}

void FundsItem::Init(const std::string& uniqId, int dataIndex, const FundRows& rows, TalentFundsItem& owner,
                     ClickCallback clickCallBack) {
    // A recycled row that held the shared button gives it up; the frontier row takes it again below.
    if (std::exchange(mIsCanBuyScore, false)) owner.HideBuyScoreButton();
    SetShown(mFirstSignObj, dataIndex == 0);
    SetShown(mLastSignObj, dataIndex == std::ssize(rows) - 1);
    mFundUniqID = uniqId;
    mDataIndex = dataIndex;
    // Stored before anything is drawn, because ShowProgressBar and RefreshReward look up this row
    // and its predecessor through mShopFundAllData and mDataIndex.
    mShopFundAllData = rows;
    mTalentFundsItem = &owner;
    mClickCallBack = std::move(clickCallBack);

    mShopFundsData = StaticDataInterface::ShopFunds().GetShopFunds(uniqId);
    if (!mShopFundsData) {
        SetShown(&GetNode(), false);
        return ReportMissingRow("ShopFunds", uniqId);
    }
    // A reused row may still be hidden, by SetNoData or by a missing entry, and has to be shown
    // again.
    SetShown(&GetNode(), true);
    mFundType = static_cast<FundsType>(mShopFundsData->FundsType);
    mShopID = mShopFundsData->ShopID;
    if (mFundType == FundsType::Talent || mFundType == FundsType::Chapter) {
        // The same choice as in FundProgress::ShopIDOf: these two funds are sold by the gift of
        // their first row set. If none is found, the row's own gift stays.
        std::string first = StaticDataInterface::ShopFunds().GetShopIDByFundType(mShopFundsData->FundsType);
        if (!first.empty()) mShopID = std::move(first);
    }

    const int64_t progress = FundProgress::OfRow(mFundType, rows, static_cast<size_t>(dataIndex));
    ShowProgressBar(progress);
    const bool isPending = progress < mShopFundsData->UnlockConditional;
    SetShown(mTopLockSignObj, false);
    SetShown(mLockObj, isPending);
    // Of the pending rows only the first gets the top lock: row 0, or a row whose predecessor is
    // reached. With thresholds of 10, 20 and 30 and a progress of 15, that is row 1; row 2 is
    // pending too, but 20 is not yet reached.
    if (isPending) {
        const bool previousReached =
            dataIndex > 0 && FundProgress::OfRow(mFundType, rows, static_cast<size_t>(dataIndex - 1)) >=
                                 rows[static_cast<size_t>(dataIndex - 1)]->UnlockConditional;
        SetShown(mTopLockSignObj, dataIndex == 0 || previousReached);
    }
    RefreshReward();
    ShowLabelAndBackgrounds();
    // Must come after the locks are set, since TakeBuyScoreButton goes by whether the top lock is
    // active.
    if (mFundType == FundsType::Score) TakeBuyScoreButton(progress);
}

void FundsItem::ShowProgressBar(int64_t progress) {
    if (!mFillImg) return;
    // Progress in the pass already leaves out the earlier tiers, so its bar starts from 0. Other
    // funds count from the previous threshold: with 20 before, 30 here and a progress of 25, the
    // bar shows 5 of 10, or 0.5.
    const int64_t base = mFundType == FundsType::Score || mDataIndex == 0
                             ? 0
                             : mShopFundAllData[static_cast<size_t>(mDataIndex - 1)]->UnlockConditional;
    const int64_t span = mShopFundsData->UnlockConditional - base;
    // Also guards the division below; the bar keeps the fill it had.
    if (span <= 0) return LogWarn("ShopFunds: the step '{}' needs no more than the one before", mFundUniqID);
    mFillImg->SetFillAmount(static_cast<float>(progress - base) / static_cast<float>(span));
}

void FundsItem::ShowLabelAndBackgrounds() {
    // The pass labels its rows by level, counted from 1, while the other funds show the threshold
    // itself.
    const int64_t label =
        mFundType == FundsType::Score ? mDataIndex + 1 : static_cast<int64_t>(mShopFundsData->UnlockConditional);
    if (mUnlockText) mUnlockText->SetText(fmt::format("{}", label));
    const auto [freeBg, advanceBg] = BackgroundsOf(mFundType);
    ViewHelper::UpdateSprite(freeBg, mFreeBg.Get());
    ViewHelper::UpdateSprite(advanceBg, mAdvanceBg.Get());
}

void FundsItem::TakeBuyScoreButton(int64_t progress) {
    Node* button = SharedBuyScoreButton();
    // The active top lock marks the first pending row, so the other rows leave the shared button
    // alone.
    if (!button || !mTopLockSignObj || !mTopLockSignObj->IsActive() || !mBuyScoreTxt) return;
    mIsCanBuyScore = true;
    // For a tier of 150 with 80 points left over, 70 are needed. The row is pending here, so the
    // result is above zero.
    mNeedScore = mShopFundsData->UnlockConditional - progress;
    SetShown(button, true);
    mTalentFundsItem->BuyScoreTxt()->SetText(fmt::format("{}", FundProgress::ScoreCost(mNeedScore)));
    // The button is the panel's and not part of this row, so it is placed by copying the position
    // of the spot that holds mBuyScoreTxt.
    button->SetXY(mBuyScoreTxt->GetNode().Parent()->XY());
    // Replaces the handler of the row that had the button before, so a click buys for the current
    // holder.
    if (auto* click = button->Get<Button>()) click->mOnClick = WhileAlive(this, [this] { BuyScoreBtnClick(); });
}

Node* FundsItem::SharedBuyScoreButton() const {
    const Label* label = mTalentFundsItem ? mTalentFundsItem->BuyScoreTxt() : nullptr;
    return label ? BuyScoreButtonOf(*label) : nullptr;
}

// Copies the position again for the row that holds the button, as is needed once the row has
// moved. For other rows it does nothing, so it can be called on all of them.
void FundsItem::RefreshGetScore() {
    if (!mIsCanBuyScore || !mBuyScoreTxt) return;
    if (Node* button = SharedBuyScoreButton()) button->SetXY(mBuyScoreTxt->GetNode().Parent()->XY());
}

void FundsItem::RefreshReward() {
    if (!mShopFundsData) return;
    const auto& row = *mShopFundsData;
    // Worked out again instead of being passed in from Init, because the claim callback calls this
    // method on its own, when the progress may have changed.
    const int64_t progress = FundProgress::OfRow(mFundType, mShopFundAllData, static_cast<size_t>(mDataIndex));
    const bool isLocked = !IsKnownKind(mFundType) || progress < row.UnlockConditional;
    const bool isBought = GameFunction::IsFundBought(mFundType, mFundUniqID);
    FillColumn(mFreeGoodsItems,
               GameFunction::GetGoodsInfos(row.FreeRewardTypes, row.FreeRewardIDs, row.FreeRewardCounts),
               GoodItemSign::Type1, isLocked, GameFunction::JudgeIsGetFundFreeReward(mFundType, mFundUniqID),
               GameFunction::JudgeIsCanGetFreeFundReward(mFundType, mFundUniqID));
    // The paid column has a lock of its own: even a reached row stays locked here until the fund
    // is bought.
    FillColumn(mAdvanceGoodItems,
               GameFunction::GetGoodsInfos(row.AdvancedRewardTypes, row.AdvancedRewardIDs, row.AdvancedRewardCounts),
               GoodItemSign::Type2, isLocked || !isBought,
               GameFunction::JudgeIsGetFundAdvanceReward(mFundType, mFundUniqID),
               GameFunction::JudgeIsCanGetAdvamceFundReward(mFundType, mFundUniqID));
}

void FundsItem::FillColumn(const std::vector<Ref<GoodsItem>>& cells, const GoodsList& rewards, GoodItemSign sign,
                           bool isLocked, bool isClaimed, bool isClaimable) {
    FillFromFront(cells, rewards.size(), [&](GoodsItem& cell, size_t i) {
        cell.Init(rewards[i]);
        // The sign comes back with the click and is how GoodItemClickCallBack tells the free
        // column, Type1, from the paid one, Type2.
        cell.SetSpecialSign(sign);
        cell.SetSpecialCallBack(WhileAlive(
            this, [this](GoodItemSign clicked, const GoodsInfo& info) { GoodItemClickCallBack(clicked, info); }));
        cell.ShowLock(isLocked);
        cell.ShowHaveRecieveObj(isClaimed);
        // A claimed reward overrides the other marks: it loses its light and also the lock that
        // was set just above.
        if (isClaimed) {
            cell.ShowLight(false);
            cell.ShowLock(false);
        } else {
            cell.ShowLight(isClaimable);
        }
    });
}

void FundsItem::GoodItemClickCallBack(GoodItemSign sign, const GoodsInfo& info) {
    const bool isFree = sign == GoodItemSign::Type1;
    const bool isBought = GameFunction::IsFundBought(mFundType, mFundUniqID);
    const bool sellsInDialog = mFundType == FundsType::Score || mFundType == FundsType::Ad;
    // Score and Ad leave the sale to the owner. An unbought talent or chapter reward goes on to
    // the claim test below instead.
    if (!isFree && !isBought && sellsInDialog) {
        if (mClickCallBack) mClickCallBack(mFundUniqID, mDataIndex, true);
        return;
    }
    const bool isClaimable = isFree ? GameFunction::JudgeIsCanGetFreeFundReward(mFundType, mFundUniqID)
                                    : GameFunction::JudgeIsCanGetAdvamceFundReward(mFundType, mFundUniqID);
    // A reward that cannot be claimed now, being locked or already taken, shows its details
    // instead.
    if (!isClaimable) return GameFunction::OpenGoodMsgDialog(info);
    ClaimThen(isFree);
}

void FundsItem::ClaimThen(bool isFree) {
    // The Ref allows for a row that is gone when the answer comes: the redraw is then skipped, but
    // the player still sees the rewards. If the row has been bound to another entry meanwhile,
    // RefreshReward simply redraws that one.
    const auto onClaimed = [self = Ref<FundsItem>(this)](int code, const GoodsList& goods) {
        if (code != ResultCode::kDone) return;
        if (self) self->RefreshReward();
        GameFunction::OpenRewardDialog(goods);
    };
    if (isFree) {
        ApiHelper::RecieveFreeFund(mFundType, mFundUniqID, onClaimed);
    } else {
        ApiHelper::RecieveAdvanceFund(mFundType, mFundUniqID, onClaimed);
    }
    if (mClickCallBack) mClickCallBack(mFundUniqID, mDataIndex, false);
}

void FundsItem::BuyScoreBtnClick() {
    PlayClickSound();
    // Copied because Init can change mNeedScore while the question is open. The points bought are
    // then the very number the player agreed to.
    const int64_t need = mNeedScore;
    const int64_t cost = FundProgress::ScoreCost(need);
    const std::string text = StringExtensions::GetTranslation(
        "Use <color=#EF3838><number1></color> diamond to purchase <color=#EF3838><number2></color> points?");
    const std::string question =
        ReplaceAll(ReplaceAll(text, "<number1>", std::to_string(cost)), "<number2>", std::to_string(need));
    // Two separate waits, for the player and for the server, can each outlast the row, so both
    // callbacks are wrapped.
    const auto buy = WhileAlive(this, [this, need] {
        ApiHelper::BuyFundScore(need, WhileAlive(this, [this](int code) {
                                    if (code != ResultCode::kDone) return;
                                    GameFunction::ShowTip("successful");
                                    // The last argument is false because no sale dialog is wanted;
                                    // the call only lets the owner react to the new score.
                                    if (mClickCallBack) mClickCallBack(mFundUniqID, mDataIndex, false);
                                }));
    });
    // Declining spends nothing; the cancel callback is what gives the box its Cancel, its close button and Esc.
    DialogManager::Instance()->AddPopDialog(question, buy, [] {});
}

void FundsItem::SetNoData() {
    // Only the holder may hide the button, since another row could be showing it by now. The
    // exchange clears the flag in the same step, so a second call does not hide it again.
    if (std::exchange(mIsCanBuyScore, false) && mTalentFundsItem) mTalentFundsItem->HideBuyScoreButton();
    SetShown(&GetNode(), false);
}

}  // namespace keld
