/*
 * Shows one stretch of the level bar. Init fixes the levels it covers, and Refresh turns the
 * current sum into a fill, a marker position and the finished flag that ManorDialog reads. FillOf
 * is the one scale for all of these, and InitReward places the reward cells by it too, so rewards,
 * marker and fill line up. SetDefault undoes the display until the next Init.
 */
#include "ui/hub/manor/ManorSliderItem.h"

#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/GeneralTables.h"
#include "config/ManorTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTweens.h"
#include "model/rules/rewards/Rewards.h"
#include "ui/hub/manor/ManorBar.h"

namespace keld {
namespace {

/// The share of the bar over which a segment's levels are spread; the rest is the always-filled start.
constexpr float kSegmentShare = 0.7f;
constexpr float kSlideSeconds = 0.2f;

/// The rectangle of the marker that the sum's label sits on.
UiRect* MarkerOf(const Label* label) {
    // The label's parent node is what moves along the bar and what gets hidden, not the label
    // itself.
    Node* marker = label ? label->GetNode().Parent() : nullptr;
    return marker ? marker->Get<UiRect>() : nullptr;
}

}  // namespace

void ManorSliderItem::Describe(Fields& fields) {
    FIELD(mBgRect), FIELD(mFillImg), FIELD(mDefaultFillValue), FIELD(mGoodItems), FIELD(mGoodItemGetObjSigns);
    FIELD(mManorStageTxt), FIELD(mCurLvTxt);
}

int ManorSliderItem::GetAllEntryLv() { return ManorBar::GetAllEntryLv(); }

void ManorSliderItem::Init(int startLv, int targetLv) {
    mIsFinished = false;
    // At the bar's end the segment shrinks to nothing: show the last full one instead.
    if (targetLv == startLv) startLv -= ManorBar::SegmentWidth();
    mStartLv = startLv;
    mTargetLv = targetLv;
    InitReward();
    Refresh(true);
}

float ManorSliderItem::FillOf(float level) const {
    // In float throughout: the segment's end must come to exactly 1.
    float share = kSegmentShare;
    // Guards the division when both ends are equal, as they stay when the segment width is 0; the
    // share is then the full 0.7.
    if (mTargetLv != mStartLv) {
        // For levels 40 to 60 a sum of 50 gives 0.7 * (1 - 10 / 20) = 0.35, and mDefaultFillValue
        // is added to that. The end reaches 1 only if that value supplies the remaining 0.3.
        share =
            kSegmentShare * (1.0f - (static_cast<float>(mTargetLv) - level) / static_cast<float>(mTargetLv - mStartLv));
    }
    return share + mDefaultFillValue;
}

float ManorSliderItem::BarWidth() const { return mBgRect ? mBgRect->Width() : 0.0f; }

float ManorSliderItem::GetPosX(float needLv) const { return FillOf(needLv) * BarWidth(); }

void ManorSliderItem::Refresh(bool isFirst) {
    UiRect* marker = MarkerOf(mCurLvTxt.Get());
    // SetDefault hides the marker, so a segment coming back into view has to show it again.
    if (marker) marker->GetNode().SetActive(true);
    const int sum = GetAllEntryLv();
    const float fill = FillOf(static_cast<float>(sum));
    mIsFinished = fill >= 1.0f;
    if (isFirst) {
        if (mFillImg) mFillImg->SetFillAmount(fill);
        if (mCurLvTxt) mCurLvTxt->SetText(std::to_string(sum));
        if (marker && mFillImg) marker->SetAnchoredX(mFillImg->FillAmount() * BarWidth());
        InitReward();
        return;
    }
    // Brings a slide that is still running to its end, so that quick raises start from settled
    // values.
    if (mSequence.IsActive()) mSequence.Complete();
    mSequence.Kill();
    mSequence = Sequence(*this);
    if (marker) mSequence.Append(Tweens::AnchoredMoveX(*marker, fill * BarWidth(), kSlideSeconds));
    if (mFillImg) mSequence.Join(Tweens::FillTo(*mFillImg, fill, kSlideSeconds));
    // The marker and the fill move together; the number and the reward signs change only once they
    // have arrived. The label shows the sum this slide was made for.
    mSequence.AppendCallback([this, sum] {
        InitReward();
        if (mCurLvTxt) mCurLvTxt->SetText(std::to_string(sum));
    });
}

void ManorSliderItem::SetDefault() {
    mIsFinished = false;
    for (GoodsItem* cell : mGoodItems) SetShown(cell, false);
    for (Node* sign : mGoodItemGetObjSigns) SetShown(sign, false);
    SetParentShown(mManorStageTxt.Get(), false);
    if (mFillImg) mFillImg->SetFillAmount(0);
    if (UiRect* marker = MarkerOf(mCurLvTxt.Get())) marker->GetNode().SetActive(false);
}

void ManorSliderItem::InitReward() {
    const auto rows = StaticDataInterface::ManorStrengthLv().GetIntervalData(mStartLv, mTargetLv);
    // The new interval may have fewer rewards than cells, so everything is hidden first and only
    // what is used comes back.
    for (GoodsItem* cell : mGoodItems) SetShown(cell, false);
    for (Node* sign : mGoodItemGetObjSigns) SetShown(sign, false);
    SetParentShown(mManorStageTxt.Get(), false);
    const int sum = GetAllEntryLv();
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& row = *rows[i];
        // Row, cell and sign share the index i, so a row skipped below leaves its own cell hidden
        // and shifts no other.
        const Ref<GoodsItem>* cell = EntryAt(mGoodItems, static_cast<int>(i), "mGoodItems");
        if (!cell || !*cell) break;  // more rewards than cells: those past the last cell are left out
        const std::optional<GoodsInfo> goods =
            row.RewardID.empty() ? GoodsInfo::OfManorLevel(row.Lv)
                                 : GameFunction::GetGoodsInfo(row.RewardType, row.RewardID, row.RewardCount);
        if (!goods) {
            // Only an ID without a prop row is reported; other rows that yield no goods are passed
            // over silently.
            if (!StaticDataInterface::Props().GetProps(row.RewardID)) ReportMissingRow("Prop", row.RewardID);
            continue;
        }
        SetShown(*cell, true);
        (*cell)->Init(*goods);
        if (UiRect* rect = (*cell)->GetNode().Get<UiRect>()) rect->SetAnchoredX(GetPosX(static_cast<float>(row.Lv)));
        if (i < mGoodItemGetObjSigns.size()) SetShown(mGoodItemGetObjSigns[i], sum >= row.Lv);
    }
}

REGISTER_CLASS(ManorSliderItem);

}  // namespace keld
