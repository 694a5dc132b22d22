// LevelScene: what the HUD shows, and its buttons.

#include "app/audio/AudioManager.h"
#include "app/core/ConstantDialogs.h"
#include "app/dialog/DialogManager.h"
#include "app/sdk/SDKManager.h"
#include "app/text/Translation.h"
#include "battle/view/BattleBaseObjectUnit.h"
#include "cells/ScreenHelpers.h"
#include "config/ChapterTables.h"
#include "engine/animation/Rig.h"
#include "engine/core/Logging.h"
#include "engine/core/Text.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "level/car/CarCtr.h"
#include "level/controller/LevelController.h"
#include "level/dialogs/DialogKeys.h"
#include "level/hud/BattleShowInfoManager.h"
#include "level/hud/CoinShower.h"
#include "level/hud/SelfSkillItem.h"
#include "level/hud/SpeedButton.h"
#include "level/hud/WaveStrip.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"
#include "model/runtime/RunningManager.h"
#include "publisher/localization/Figures.h"

namespace keld {
namespace {

/// Keeps a share such as 0.29 from reading as 28 %.
constexpr float kRoundingSlack = 0.0001f;

// A null button counts as not shown, so the update loops can pass over unassigned buttons.
bool IsShown(const SelfSkillItem* button) { return button && button->GetNode().IsActiveSelf(); }

}  // namespace

void LevelScene::DescribeHud(Fields& fields) {
    FIELD(mWorldCanvas);
    FIELD(mChapterCountTxt);
    FIELD(mWaveStrip);
    FIELD(mSpeedButton);
    FIELD(mScoreText);
    FIELD(mChainCountUIObj);
    FIELD(mOilCountText);
    FIELD(mOilAddAnimObj);
    FIELD(mBrickPercentageTxt);
    FIELD(mBrickPercentageImg);
    FIELD(mBrickMsgObj);
    FIELD(mClickMarkObj);
    FIELD(mClickMarkObj2);
    FIELD(mSoftGuidObj);
    FIELD(mAmazingSkeletonG);
    FIELD(mCoinShower);
    FIELD(mShowInfo);
    FIELD(mBattleSelfSkillItems);
    FIELD(mBattleEquipSkillItem);
    FIELD(mBattleCarSkillItem);
    // OnClick is exposed by name and gets its value as text. The action strings compared in
    // OnClick arrive this way, so a renamed action must change on both sides.
    fields.Method("OnClick", [this](const Value& action) { OnClick(action.ToString()); });
}

// Steps the visible skill buttons and rewrites the counters from the current data. Without a car
// or a wall, the matching text keeps what it last showed.
void LevelScene::UpdatePlayerMsgPaint(float dt) {
    for (SelfSkillItem* button : mBattleSelfSkillItems) {
        if (IsShown(button)) button->BattleUpdate(dt);
    }
    for (SelfSkillItem* button : {mBattleEquipSkillItem.Get(), mBattleCarSkillItem.Get()}) {
        if (IsShown(button)) button->BattleUpdate(dt);
    }
    if (const CarCtr* car = mCarCtr) {
        mOilCountText->SetText(fmt::format("{}/{}", TruncToInt(car->GetCarAttributeValue(AttributeType::ChainCount)),
                                           TruncToInt(car->GetCarAttributeValue(AttributeType::MaxChainCount))));
    }
    if (const AllBrickCtr* wall = CurAllBrickCtr()) {
        const float remaining = wall->GetSurplusPrefect();
        // The text truncates the remaining share and subtracts it from 100, so the cleared part
        // rounds up: 0.256 remaining becomes 25 and reads 75, and 0.005 remaining already reads
        // 100. The bar below uses the exact share, 0.744 and 0.995 in these cases.
        mBrickPercentageTxt->SetText(Figures::Current().Percent(100 - TruncToInt(remaining * 100 + kRoundingSlack)));
        mBrickPercentageImg->SetFillAmount(1 - remaining);
    }
    mScoreText->SetText(std::to_string(Controller().ShownScore()));
}

// Hiding the percentage also blocks taps on the wall, because TakesTaps asks whether this same
// parent node is active.
void LevelScene::ShowPullHud(bool shown) {
    mChainCountUIObj->SetActive(shown);
    mBrickPercentageTxt->GetNode().Parent()->SetActive(shown);
}

void LevelScene::ShowChapterCount(Label& heading) const {
    const LevelController& level = Controller();
    const size_t levelCount = level.mCurStaticChapterData->levelEnemyGroupIds.size();
    // Level IDs count from zero, so ID 0 in a chapter of 20 levels reads 1/20.
    SetNumberText(heading, "Wave <number>", fmt::format("{0}/{1}", level.mCurLevelID + 1, levelCount));
}

void LevelScene::AddBattleSelfItem(const std::string& propID) {
    // A button that has just run out hides only in its next update, and may serve the prop again.
    for (SelfSkillItem* button : mBattleSelfSkillItems) {
        // A prop that already has a visible button gets no second one. Its count is not touched
        // here; RefreshBattleSelfItem does that.
        if (IsShown(button) && button->PropID() == propID) return;
    }
    // The first button not shown takes the prop. When all are in use, the call changes nothing.
    const auto free = std::ranges::find_if_not(mBattleSelfSkillItems, IsShown);
    if (free != mBattleSelfSkillItems.end()) (*free)->Init(propID);
}

void LevelScene::RefreshBattleSelfItem() {
    for (SelfSkillItem* button : mBattleSelfSkillItems) {
        if (IsShown(button)) button->RefreshCount();
    }
}

void LevelScene::ShowDamage(BattleBaseObjectUnit& unit, int damage, bool isCrit) {
    mShowInfo->ShowDamage(unit.GetRelityPos(), damage, isCrit);
}

void LevelScene::ShowHpRecovery(BattleBaseObjectUnit& unit, int amount) {
    mShowInfo->ShowHpRecovery(unit.GetRelityPos(), amount);
}

// The click sound plays for whatever action comes in, and an action that matches neither name does
// nothing more.
void LevelScene::OnClick(const std::string& action) {
    LogInfo("OnClick OnClick OnClick {}", action);
    AudioManager::Instance()->PlayDefaultClickSound();
    if (action == "Pause") OpenPauseDialog();
    if (action == "MultSpeed") mSpeedButton->Click();
}

// Reports the pause to the SDK and pauses the scene before the dialog opens. Both ways out of the
// dialog report the end of the pause, so a new way out has to do the same. The callbacks capture
// this and are tied to the scene's life through WhileAlive, as the dialog keeps them after this
// method returns.
void LevelScene::OpenPauseDialog() {
    SDKManager::Instance()->OnGamePauseButtonClicked(true);
    Pause();
    const std::function<void()> exit = WhileAlive(this, [this] { ExitCallBack(); });
    const std::function<void()> goOn = WhileAlive(this, [this] { ContinueGameCallBack(); });
    DialogManager::Instance()->CreateDialog(Constant::BattlePauseDialog,
                                            {DialogParam::ExitCallBack(exit), DialogParam::ContinueCallBack(goOn)});
}

void LevelScene::ExitCallBack() {
    LevelController& level = Controller();
    // Set before GameLose below, and only for a recorded run, so that the ending is already marked
    // as an exit when the loss is handled.
    if (level.IsRecorded()) RunningManager::Instance()->mChapterEndPosType = PropPosType::exit_chapter_reward;
    SDKManager::Instance()->OnGamePauseButtonClicked(false);
    // Stops a camera trip that was under way. With the flag still set, CameraUpdate would carry on
    // to Arrive and begin the next level after the player has left.
    mIsMoveCamera = false;
    // The reported level counts from one: mCurLevelID 4 goes out as 5.
    level.ReportLevelEnd(level.mCurLevelID + 1, false);
    level.GameLose();
}

// Undoes OpenPauseDialog: the SDK hears that the pause is over, then the scene runs on.
void LevelScene::ContinueGameCallBack() {
    SDKManager::Instance()->OnGamePauseButtonClicked(false);
    Resume();
}

}  // namespace keld
