#pragma once

#include "level/dialogs/LevelDialog.h"
#include "model/record/GoodsInfo.h"

namespace keld {

class Label;
class RewardGrid;
class Rig;

/// Ends a run: it grants the rewards as it opens, and offers more for an ad.
///
/// Parameters: "chapterID", "levelID" (the levels cleared), "win", "maxUseSkillID", and "callBack", which leaves the
/// level.
class BattleEndDialog : public LevelDialog {
public:
    /// What has been granted.
    const GoodsList& Rewards() const { return mGoodInfos; }

    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void ShowResult();
    void ShowShortcuts();
    void ClaimRewards();
    /// Shows what the run paid out, once it is on disk, with the buttons that go with it.
    void ShowClaimed(const GoodsList& granted);
    /// Lays the grid out for its cells, and scrolls to the last of them.
    void ShowRewards(bool isRevealed);

    void MultRewardBtn();
    bool OffersExtraReward() const;
    void ButtonClick();
    void ExtraAdCallBack(const GoodsList& preview);
    /// Counts an ad's extra and takes the ad buttons away; false when there has been one already.
    bool TakeAdExtra();
    void AddRewards(const GoodsList& granted);
    void JumpBtnClick(const std::string& action);
    void Exit();

    Ref<Label> mWinOrLoseTxt, mRemainAdCountTxt;
    /// For a win and for a loss.
    std::vector<Color> mWinOrLoseColors;
    /// The banner, and the confetti of a win.
    Ref<Rig> mEnd, mKnot;
    Ref<RewardGrid> mItemParent;
    Ref<Node> mNoRewardRemainObj;
    Ref<Node> mUpObj, mDevelopTreeObj, mCarObj, mEquipObj;
    Ref<Node> mSigleBtnObj, mMultBtnObj, mCloseBtnObj;
    AdButtonLook mAdButton;

    int mChapterID = 0;
    int mLevelID = 0;
    bool mIsWin = false;
    bool mHasAdExtra = false;
    GoodsList mGoodInfos;
};

}  // namespace keld
