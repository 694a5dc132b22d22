/*
 * Runs the hub's main page around mChapterId, the chapter on show, which may lie behind the
 * player's own. UpdateUI draws the arrows, boxes and texts from it, and MSG_NOTIFY_CHANGE_LEVELID
 * tells the background. Messages bring in a change of car or language and a sign-in reward. A
 * start asks ApiHelper first, and after a success the page stops its timers, drives the car off
 * and enters the level. The boxes call back into the page, which opens and refreshes them as a
 * group.
 */
#include "ui/hub/main/MainDialog.h"

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantRoutes.h"
#include "app/core/GameSettings.h"
#include "app/dialog/DialogManager.h"
#include "app/text/Translation.h"
#include "cells/ScreenHelpers.h"
#include "config/CarTables.h"
#include "config/ChapterTables.h"
#include "engine/animation/RigView.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "model/runtime/RunningManager.h"
#include "ui/hub/main/ChapterProgress.h"
#include "ui/hub/main/LevelBoxItem.h"
#include "ui/hub/main/MainScene.h"
#include "ui/hub/main/ShowRewardPanel.h"

namespace keld {
namespace {

constexpr float kDriveTime = 0.5f;
constexpr float kPreviewRise = 50;
/// The buttons of timed offers come a moment after the page, once the offers of a login are armed.
constexpr float kLimitButtonsDelay = 0.1f;

/// Whether a free slot on the field could take a skill, and the player can go and put it there.
bool MustDeploySkill() {
    const UserModel& user = UserModel::Instance();
    if (!GameFunction::HasScreen(Constant::SkillListDialog)) return false;
    // Slots and placed skills are compared by number: 4 unlocked slots with 4 skills placed leave
    // nothing to do, whatever else the player owns.
    if (GameFunction::GetUnlockSkillOnWarSlotCount() <= static_cast<float>(user.mOnWarSkillIDs.size())) return false;
    return std::ranges::any_of(user.mSkillInfoDic.Values(), [](const SkillInfo& skill) {
        // The normal attack is left out, so that it does not count as a skill waiting for a slot.
        return skill.isCanUse && !GameFunction::IsSkillOnWar(skill.skillID) &&
               skill.skillID != GameFunction::kNormalAttackSkillID;
    });
}

}  // namespace

REGISTER_CLASS(MainDialog);

void MainDialog::Describe(Fields& fields) {
    BaseDialog::Describe(fields);
    FIELD(mChapterText), FIELD(mPhysicalReduce), FIELD(mBestArrive), FIELD(mGMObj);
    FIELD(mVipBtnObj), FIELD(mThreeDayGiftBtnObj), FIELD(mThreeDownTimeCanvasG);
    FIELD(mThreeDownTimeTxt), FIELD(mPassObj), FIELD(mAdGiftObj), FIELD(mAdGiftDownTimeTxt);
    FIELD(mAdGiftRedObj), FIELD(mInorgeAdPackBtn), FIELD(mInorgeInterstitialADOBj), FIELD(mLimitGiftListBtn);
    FIELD(mLimitGiftLeftParent), FIELD(mLimitGiftRightParent), FIELD(mLimitGiftBtnItem);
    FIELD(mLeft), FIELD(mRight), FIELD(mLeftRed), FIELD(mRightRed), FIELD(mRightImg), FIELD(mRightSprites);
    FIELD(mLevelBoxItems), FIELD(mLevelBoxBgImg), FIELD(mShowRewardPanel);
    FIELD(mCarSkeltonG), FIELD(mSkeletonDataAssets), FIELD(mCarStartTran), FIELD(mCarMiddleTran), FIELD(mCarEndTran);
    fields.Method("ButtonClick", [this](const Value& name) { ButtonDown(name.ToString()); });
    fields.Method("GMBTNCLICK", [](const Value& param) { GMBTNCLICK(param.ToString()); });
}

void MainDialog::OnCreate() { RunningManager::Instance()->mBottomUI = BottomUI::Main; }

void MainDialog::OnStart() {
    for (const char* route : {Constant::MSG_NOTIFY_CHANGE_CAR, Constant::MSG_NOTIFY_SIGN_RECIEVE,
                              Constant::MSG_NOTIFY_DOWNWEIGHT_BUTTONCLICK, Constant::MSG_NOTIFY_CHANGE_LAUANGE}) {
        MessageManager::Instance().AddListener(route, this);
    }
    // Must come before UpdateUI and the message below, which both use mChapterId.
    if (const auto* chapter = GameFunction::CurrentChapterRow()) mChapterId = chapter->ID;
    UpdateUI();
    // The background may still show a chapter that an earlier page was browsing.
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CHANGE_LEVELID, mChapterId);
    RefreshCar();
    // The car is put at its start before the tween, which moves it from wherever it stands.
    mCarSkeltonG->GetNode().SetXY(mCarStartTran->XY());
    DriveTo(*mCarMiddleTran);
    RefreshBtn();
    StartScheduler(
        [this] {
            RefreshAdPackBtn();
            RefreshThreeDayTime();
        },
        1, kForever);
    StartSchedulerOnce([this] { RefreshLimitBtnObj(); }, kLimitButtonsDelay);
}

void MainDialog::OnDestroy() {
    MessageManager::Instance().RemoveListenerAll(this);
    // A new main page may be in place before the old one is destroyed. Writing Other then would
    // undo the Main that the new page set in its OnCreate. The manager is checked too, as it may
    // be gone by now.
    const bool hasSuccessor = Instance() != this;
    if (!hasSuccessor && RunningManager::Instance()) RunningManager::Instance()->mBottomUI = BottomUI::Other;
}

void MainDialog::MessageCallbackHandler(const std::string& route, const Value&) {
    if (route == Constant::MSG_NOTIFY_CHANGE_CAR) RefreshCar();
    if (route == Constant::MSG_NOTIFY_SIGN_RECIEVE) RefreshBtn();
    // The chapter's name is translated at the moment it is written, so a change of language needs
    // a redraw.
    if (route == Constant::MSG_NOTIFY_CHANGE_LAUANGE) UpdateUI();
    if (route == Constant::MSG_NOTIFY_DOWNWEIGHT_BUTTONCLICK) RunningManager::Instance()->mBottomUI = BottomUI::Other;
}

void MainDialog::UpdateUI() {
    // Arrows and boxes are drawn before the chapter's row is looked up, so the player can still
    // browse away from a chapter that has none.
    ShowArrows();
    ShowLevelBoxes();
    const auto* chapter = StaticDataInterface::Chapter().GetChapterData(mChapterId);
    if (!chapter) return ReportMissingRow("Chapter", std::to_string(mChapterId));
    mChapterText->SetText(fmt::format("{}. {}", mChapterId, StringExtensions::GetTranslation(chapter->Name)));
    SetNumberText(*mBestArrive, "Highest:<number>", GetChapterCountTxt(mChapterId, LevelsReached(mChapterId)));
    mPhysicalReduce->SetText(fmt::format("-{}", chapter->Physical));
}

void MainDialog::ShowArrows() {
    const int playerChapter = UserModel::Instance().mChapterID;
    SetShown(mLeft, mChapterId > 1);
    // Chapter IDs are taken to run from 1 to the table's count without gaps, here and in Browse.
    SetShown(mRight, mChapterId < StaticDataInterface::Chapter().GetCount());
    // Picture 0 means that the next chapter is open, 1 that it is not: with the player in chapter
    // 5, page 4 shows the first and page 5 the second.
    ShowListedPicture(*mRightImg, mRightSprites, mChapterId < playerChapter ? 0 : 1);
    // With the player in chapter 6 and page 3 on show, the left dot looks at chapters 1 to 2 and
    // the right one at 4 to 5. On page 1 the left range is empty and the dot stays off.
    SetShown(mLeftRed, HasUnclaimedLevelBox(1, mChapterId - 1));
    SetShown(mRightRed, HasUnclaimedLevelBox(mChapterId + 1, playerChapter - 1));
}

void MainDialog::ShowLevelBoxes() {
    // An open preview belongs to a box of the chapter shown before, so it goes first.
    mShowRewardPanel->Hide();
    const auto* rewards = StaticDataInterface::ChapterReward().GetChapterRewardData(mChapterId);
    if (!rewards) ReportMissingRow("ChapterReward", std::to_string(mChapterId));
    // The shorter list decides, so that each box has both a level and an ID: 3 levels with 2 box
    // IDs give 2 chests. Without a row the count is 0 and the row is not touched below.
    const size_t count = rewards ? std::min(rewards->LevelIDs.size(), rewards->ChapterBoxIDs.size()) : 0;
    mLevelBoxBgImg->SetEnabled(count > 1);
    FillFromFront(mLevelBoxItems, count, [&](LevelBoxItem& box, size_t i) {
        box.Init(mChapterId, rewards->LevelIDs[i], rewards->ChapterBoxIDs[i], *this);
    });
}

void MainDialog::RefreshCar() {
    const auto* car = StaticDataInterface::Car().GetCarData(UserModel::Instance().mOnWarCarID);
    if (!car) return;
    // An index without an entry leaves the car that is already on show.
    if (const Template* look = EntryAt(mSkeletonDataAssets, car->SkeletonIndex, "cars")) mCarSkeltonG->Show(*look, "1");
}

void MainDialog::DriveTo(const Node& place) {
    // A drive still under way is stopped first, or two tweens would pull the car to different
    // places.
    mSequence.Kill();
    mSequence = Tweens::Move(mCarSkeltonG->GetNode(), place.XY(), kDriveTime);
}

void MainDialog::ButtonDown(const std::string& name) {
    PlayClickSound();
    if (name == "left") return Browse(-1);
    if (name == "right") return Browse(1);
    // The words must match those the buttons send, this spelling included.
    if (name == "strat") return StartChapter();
    // Without the GM switch, Enter falls through to OpenFeature like any other name.
    if (name == "Enter" && GameSettings::Instance()->GM_TOOL_ENBALE) return StartPullBrick();
    OpenFeature(name);
}

void MainDialog::Browse(int step) {
    const int chapterID = mChapterId + step;
    // Past either end of the table nothing happens; a chapter that exists but is not yet reached
    // gets a tip.
    if (chapterID < 1 || chapterID > StaticDataInterface::Chapter().GetCount()) return;
    if (chapterID > UserModel::Instance().mChapterID)
        return GameFunction::ShowTip("Please complete the current level first");
    mChapterId = chapterID;
    UpdateUI();
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CHANGE_LEVELID, mChapterId);
}

void MainDialog::StartChapter() {
    if (mChapterId > UserModel::Instance().mChapterID) return GameFunction::ShowTip("Not open yet");
    if (MustDeploySkill()) {
        // The start is dropped here, not put off: after placing a skill the player has to press
        // start again.
        return DialogManager::Instance()->AddPopDialog(
            "There are skills that need to be deployed in order to start the battle",
            [] { MessageManager::Instance().EmitMessage(Constant::MSG_CHANGE_DIALOG, "skill"); });
    }
    ApiHelper::StartBattle(mChapterId, true, [this](int code, const BattleChapterData& data) {
        if (code == ResultCode::kNoStamina)
            GameFunction::OpenScreen(Constant::CommonGetRewardDialog, {{"adRewardType", AdRewardType::Physical}});
        // A lack of stamina also ends here, after its dialog has been opened. The page then stays
        // as it was, timers included.
        if (code != ResultCode::kDone) return;
        // A box that is still opening stays unclaimed, or its rewards would be listed over the level.
        RemoveAllScheduler();
        DriveTo(*mCarEndTran);
        EnterLevel(data);
    });
}

// For the developer: the pull-brick mode cannot be lost, yet pays as much as level play.
void MainDialog::StartPullBrick() {
    ApiHelper::StartBattle(mChapterId, true, [this](int code, const BattleChapterData& data) {
        if (code != ResultCode::kDone) return;
        RemoveAllScheduler();
        DriveTo(*mCarEndTran);
        EnterLevel(data, BattleType::PullBrick);
    });
}

void MainDialog::LevelBoxOpen() {
    mIsOpeningBox = true;
    for (LevelBoxItem* box : mLevelBoxItems) {
        // Inactive cells may still hold a box of a chapter shown earlier, so they are passed over.
        if (box->GetNode().IsActiveSelf()) box->OpenBox();
    }
}

void MainDialog::LevelBoxRefreshState() {
    for (LevelBoxItem* box : mLevelBoxItems) {
        if (box->GetNode().IsActiveSelf()) box->RefreshState();
    }
    // A claim can take the last unclaimed box of a chapter, so the arrows' red dots are worked out
    // again too.
    ShowArrows();
}

void MainDialog::LevelBoxShowMsg(const std::string& boxID, Vec2 position) {
    // A second press on the same locked box closes its preview; a press on another one moves the
    // panel there.
    if (mShowRewardPanel->BoxID() == boxID) return mShowRewardPanel->Close();
    mShowRewardPanel->Open(boxID, position + Vec2(0, kPreviewRise));
}

}  // namespace keld
