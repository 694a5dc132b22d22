/*
 * Shows a box's contents in a panel that grows in at a given position and shrinks away again. Open
 * fills it and Close starts the shrinking, which ends in Hide.
 */
#include "ui/hub/main/ShowRewardPanel.h"

#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/ChapterTables.h"
#include "model/rules/rewards/Rewards.h"

namespace keld {
namespace {

constexpr float kOpenTime = 0.25f;
constexpr float kCloseTime = 0.2f;

}  // namespace

REGISTER_CLASS(ShowRewardPanel);

void ShowRewardPanel::Describe(Fields& fields) { FIELD(mGoodItems); }

void ShowRewardPanel::Open(const std::string& boxID, Vec2 position) {
    // Stops a closing animation still under way, whose completion would otherwise hide the newly
    // opened panel.
    Hide();
    const auto* box = StaticDataInterface::ChapterLevelBox().GetChapterBoxData(boxID);
    if (!box) return ReportMissingRow("ChapterLevelBox", boxID);
    mBoxID = boxID;
    SetShown(this, true);
    FillGoodsCells(mGoodItems, GameFunction::GetGoodsInfosNoRule(box->LevelRewardTypes, box->LevelRewardIDs,
                                                                 box->LevelRewardCounts));
    GetNode().SetXY(position);
    GetNode().SetLocalScale(0);
    mScaling = Tweens::Scale(GetNode(), 1, kOpenTime);
}

void ShowRewardPanel::Close() {
    // Cleared at once, not after the shrinking, so the box already counts as closed.
    mBoxID.clear();
    mScaling.Kill();
    mScaling = Tweens::Scale(GetNode(), 0, kCloseTime).OnComplete([this] { Hide(); });
}

void ShowRewardPanel::Hide() {
    mBoxID.clear();
    mScaling.Kill();
    SetShown(this, false);
}

}  // namespace keld
