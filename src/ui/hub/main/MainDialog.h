#pragma once

#include "app/core/MessageManager.h"
#include "app/dialog/BaseDialog.h"
#include "engine/assets/Template.h"
#include "engine/render/Picture.h"
#include "engine/tween/Tween.h"

namespace keld {

class CanvasGroup;
class Image;
class Label;
class LevelBoxItem;
class RigView;
class ShowRewardPanel;

/// The page of the main tab: browses the chapters with their level boxes, and starts one.
class MainDialog : public SceneSingleton<MainDialog, BaseDialog>, public IMessageHandler {
public:
    /// "left", "right", "strat", or the action of a feature's button.
    void ButtonDown(const std::string& name);

    /// Lets every claimable box play its opening; until `LevelBoxOpened`, the page is opening boxes.
    void LevelBoxOpen();
    /// The boxes are claimed, and their rewards shown or on their way.
    void LevelBoxOpened() { mIsOpeningBox = false; }
    /// Whether boxes are opening, whose rewards will come over the page.
    bool IsOpeningBox() const { return mIsOpeningBox; }
    void LevelBoxRefreshState();
    /// Shows what a box holds, above `position`; a second call for that box closes the preview.
    void LevelBoxShowMsg(const std::string& boxID, Vec2 position);

    void MessageCallbackHandler(const std::string& route, const Value& msg) override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void UpdateUI();
    void ShowArrows();
    void ShowLevelBoxes();
    void RefreshCar();
    void DriveTo(const Node& place);
    void Browse(int step);
    void StartChapter();
    void StartPullBrick();

    // The buttons that open other screens; in MainDialogButtons.cpp.
    void RefreshBtn();
    /// The ad pack's button, and the three-day gift's countdown; once a second.
    void RefreshAdPackBtn();
    void RefreshThreeDayTime();
    void RefreshInorgeBtns();
    void RefreshLimitBtnObj();
    void OpenFeature(const std::string& name);
    static void GMBTNCLICK(const std::string& param);

    Ref<Label> mChapterText, mPhysicalReduce, mBestArrive;
    Ref<Node> mLeft, mRight, mLeftRed, mRightRed, mGMObj;

    // The feature buttons.
    Ref<Node> mVipBtnObj, mThreeDayGiftBtnObj, mPassObj, mAdGiftObj, mAdGiftRedObj;
    Ref<CanvasGroup> mThreeDownTimeCanvasG;
    /// Each lies in its countdown box.
    Ref<Label> mThreeDownTimeTxt, mAdGiftDownTimeTxt;
    Ref<Node> mInorgeAdPackBtn, mInorgeInterstitialADOBj, mLimitGiftListBtn;
    /// Where the buttons of timed offers go, by their kind.
    Ref<Node> mLimitGiftLeftParent, mLimitGiftRightParent;
    Template mLimitGiftBtnItem;
    Ref<Image> mRightImg, mLevelBoxBgImg;
    /// The right arrow while the next chapter is open, and while it is not.
    std::vector<Picture> mRightSprites;
    std::vector<Ref<LevelBoxItem>> mLevelBoxItems;
    Ref<ShowRewardPanel> mShowRewardPanel;

    Ref<RigView> mCarSkeltonG;
    /// The looks of the cars, by their `SkeletonIndex`.
    std::vector<Template> mSkeletonDataAssets;
    /// Where the car comes from, parks, and drives off to.
    Ref<Node> mCarStartTran, mCarMiddleTran, mCarEndTran;
    Tween mSequence;

    /// The chapter on show.
    int mChapterId = 0;
    bool mIsOpeningBox = false;
};

}  // namespace keld
