/*
 * Shows how a run ended, pays it out and offers one more reward for an ad. OnStart reads the
 * parameters and claims the rewards; the answer reaches ShowClaimed, which fills the grid and
 * chooses the buttons. The doubled reward and the extra reward are separate offers, but both pass
 * through TakeAdExtra, which lets one of them through per dialog, and both end in AddRewards. The
 * ways out meet in Exit, which runs the caller's callback.
 */
#include "level/dialogs/BattleEndDialog.h"

#include <memory>

#include "app/audio/AudioManager.h"
#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantFunctions.h"
#include "app/core/DataConstant.h"
#include "app/dialog/DialogManager.h"
#include "app/remote/RemoteConfigLoader.h"
#include "cells/ScreenHelpers.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "engine/animation/Rig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiTweens.h"
#include "level/controller/LevelController.h"
#include "level/dialogs/RewardGrid.h"
#include "level/dialogs/RewardPreview.h"
#include "model/operations/Battle.h"
#include "model/operations/Goods.h"
#include "model/operations/Keeping.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/Unlocks.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/shop/Ads.h"
#include "model/rules/stats/GrowthStats.h"
#include "model/runtime/RunningManager.h"

namespace keld {
namespace {

constexpr float kBannerLoopDelay = 0.9f;

constexpr int kCellsPerRow = 5;
constexpr int kRowsInView = 2;
constexpr float kRowHeight = 182;
constexpr float kTopInset = 10;
constexpr float kSingleRowTopInset = 80;
constexpr float kScrollTime = 0.6f;

constexpr const char* kDoubledRewardRuleID = "6";

const RemoteConfigLevelExtraAdReward& ExtraRewardRule() {
    return RemoteConfigLoader::Instance()->RemoteConfigChapterReward();
}

// Both ad offers draw on this one count, though each compares it with a limit of its own.
int AdExtrasTaken() { return UserModel::Instance().mMultRewardADCount; }

int DoubledRewardsPerDay() {
    const Static_ShopBuyRule_t* rule = StaticDataInterface::ShopBuyRule().GetShopBuyRule(kDoubledRewardRuleID);
    // Without the rule the limit is 0, which turns the doubled reward off.
    return rule ? rule->AdCount : 0;
}

/// A shortcut is offered once its feature is open and the game has the screen it leads to.
bool IsShortcutOpen(const char* unlockKey, const char* screen) {
    return GameFunction::IsUnlockFunction(unlockKey) && GameFunction::HasScreen(screen);
}

}  // namespace

REGISTER_CLASS(BattleEndDialog);

void BattleEndDialog::Describe(Fields& fields) {
    LevelDialog::Describe(fields);
    FIELD(mWinOrLoseTxt);
    FIELD(mWinOrLoseColors);
    FIELD(mRemainAdCountTxt);
    FIELD(mEnd);
    FIELD(mKnot);
    FIELD(mItemParent);
    FIELD(mNoRewardRemainObj);
    FIELD(mUpObj);
    FIELD(mDevelopTreeObj);
    FIELD(mCarObj);
    FIELD(mEquipObj);
    FIELD(mSigleBtnObj);
    FIELD(mMultBtnObj);
    FIELD(mCloseBtnObj);
    fields("mAdBgImg", mAdButton.image);
    fields("mAdBgSprites", mAdButton.sprites);
    // Buttons reach the dialog under these names. JumpBtnClick alone uses the text that comes with
    // the press, to tell its targets apart.
    DescribeButton(fields, "ButtonClick", [this](auto&) { ButtonClick(); });
    DescribeButton(fields, "CloseBtnClick", [this](auto&) { Exit(); });
    DescribeButton(fields, "MultRewardBtn", [this](auto&) { MultRewardBtn(); });
    DescribeButton(fields, "JumpBtnClick", [this](const std::string& action) { JumpBtnClick(action); });
}

void BattleEndDialog::OnStart() {
    RunningLevel().Pause();
    mChapterID = Parameter(DialogParam::ChapterID);
    mLevelID = Parameter(DialogParam::LevelID);
    mIsWin = Parameter(DialogParam::Win);
    // A run that does not tell which skill it used most leaves the last one known.
    if (const auto skillID = DialogParam::MaxUseSkillID.Find(GetParameter()))
        UserModel::Instance().SetInBattleMaxUseSkillID(*skillID);
    ShowResult();
    ShowShortcuts();
    ClaimRewards();
    SetNumberText(*mRemainAdCountTxt, "Times:<number>", AdsLeftText(AdExtrasTaken(), DoubledRewardsPerDay()));
    mAdButton.Show(AdExtrasTaken() < DoubledRewardsPerDay(), DataConstant::AdPosition_GameOver_MultReward);
}

void BattleEndDialog::ShowResult() {
    mWinOrLoseTxt->SetKey(mIsWin ? "WIN" : "LOSE");
    // The list must hold two colours, the win first; at() throws when one is missing.
    mWinOrLoseTxt->SetColor(mWinOrLoseColors.at(mIsWin ? 0 : 1));
    AudioManager::Instance()->PlaySound(mIsWin ? "Sound/BattleWin.mp3" : "Sound/BattleLose.mp3");
    mEnd->Play(mIsWin ? "win" : "fail", false);
    // The opening clip plays once, and the looping one takes over after the delay.
    StartSchedulerOnce([this] { mEnd->Play(mIsWin ? "win2" : "fail2", true); }, kBannerLoopDelay);
    mKnot->GetNode().SetActive(mIsWin);
    if (mIsWin) mKnot->Play("shengli", true);
}

void BattleEndDialog::ShowShortcuts() {
    // The growth shortcut depends on one unlock key, but the screen it needs is the talent tree or
    // the manor, whichever is in use.
    const char* growthScreen = GameFunction::IsTalentTreeInUse() ? Constant::TalentTreeDialog : Constant::ManorDialog;
    mDevelopTreeObj->SetActive(IsShortcutOpen(Constant::Function_Key_Tree, growthScreen));
    mCarObj->SetActive(IsShortcutOpen(Constant::Function_Key_Car, Constant::CarListDialog));
    mEquipObj->SetActive(IsShortcutOpen(Constant::Function_Key_Equip, Constant::EquipmentListDialog));
    // Must come after the three shortcuts, whose own active flags it reads. The group appears
    // after a loss with at least one of them open.
    mUpObj->SetActive(!mIsWin &&
                      (mDevelopTreeObj->IsActiveSelf() || mCarObj->IsActiveSelf() || mEquipObj->IsActiveSelf()));
}

void BattleEndDialog::ClaimRewards() {
    // From here on the run is paid out: quitting must not bring it back. The run goes in the same write as its
    // rewards, so that a kill between two writes can neither lose the rewards nor pay the run twice.
    UserModel::Instance().UpdateBattleSaveInfo(std::nullopt);
    // A refusal answers at once, and the run it leaves unpaid is kept as over on its own; what was paid answers once
    // it is on disk, perhaps after this dialog has gone.
    ApiHelper::EndBattle(mChapterID, mLevelID, mIsWin, Parameter(DialogParam::MultReward),
                         [id = Id(), this](int code, const GoodsList& granted) {
                             if (code != ResultCode::kDone) ApiHelper::UpdateBattleSaveInfo(std::nullopt);
                             // Checked after the save above, so a refused run is kept as over even
                             // when the dialog has gone; the dialog's members are touched only
                             // while it lives.
                             if (id.IsAlive()) ShowClaimed(granted);
                         });
}

void BattleEndDialog::ShowClaimed(const GoodsList& granted) {
    // Replaces the list, whereas AddRewards appends to it.
    mGoodInfos = granted;
    const bool hasRewards = !mGoodInfos.empty();
    mNoRewardRemainObj->SetActive(!hasRewards);
    mCloseBtnObj->SetActive(!hasRewards);
    mSigleBtnObj->SetActive(hasRewards);
    // Doubling is offered in ad chapters only, and not while the remote rule opens the extra
    // reward.
    mMultBtnObj->SetActive(hasRewards && RunningLevel().IsAdChapter() &&
                           !ExtraRewardRule().GetIsOpenChapterExtraReward());
    ShowRewards(false);
}

void BattleEndDialog::ShowRewards(bool isRevealed) {
    mItemParent->Show(mGoodInfos, isRevealed);
    // Rounds up: 12 cells give (12 + 4) / 5 = 3 rows.
    const int rows = (mItemParent->CellCount() + kCellsPerRow - 1) / kCellsPerRow;
    Grid& grid = *mItemParent->Sibling<Grid>();
    grid.mPadding.top = rows > 1 ? kTopInset : kSingleRowTopInset;
    // The padding has just changed, so the grid has to be laid out again.
    grid.GetRect().Invalidate();
    // Two rows fit the view. Three rows scroll by (3 - 2) * 182 = 182, which brings the last one
    // in.
    if (rows > kRowsInView)
        Tweens::AnchoredMoveY(grid.GetRect(), static_cast<float>(rows - kRowsInView) * kRowHeight, kScrollTime);
}

void BattleEndDialog::MultRewardBtn() {
    if (AdExtrasTaken() >= DoubledRewardsPerDay()) return GameFunction::ShowTip("no ad count");
    // The day's count is spent in the ad's callback, not at the press, so an ad that never calls
    // back costs nothing.
    WatchAd(DataConstant::AdPosition_GameOver_MultReward, [this] {
        if (!TakeAdExtra()) return;
        ApiHelper::RecieveMultBattleReward(
            mChapterID, mLevelID, mIsWin, Parameter(DialogParam::MultReward),
            WhileAlive(this, [this](int, const GoodsList& granted) { AddRewards(granted); }));
    });
}

bool BattleEndDialog::OffersExtraReward() const {
    return RunningLevel().IsAdChapter() &&
           mLevelID + 1 >= StaticDataInterface::Configs().GetIntDataById("ChapterEndRewardlimitLevelID") &&
           AdExtrasTaken() < ExtraRewardRule().LevelExtraAdRewardDaliyMaxTimes;
}

void BattleEndDialog::ButtonClick() {
    if (!OffersExtraReward()) return Exit();
    // Computed once and copied into the callback, so the reward is paid from the same list the
    // player was shown.
    const GoodsList preview = PreviewExtraReward(mChapterID, mLevelID);
    using Callback = std::function<void()>;
    DialogManager::Instance()->CreateDialog(
        Constant::BattleEndExtraRewardDialog,
        {DialogParam::ChapterID(mChapterID),
         DialogParam::LevelID(mLevelID),
         DialogParam::GoodList(preview),
         DialogParam::AdCallBack(WhileAlive(this, [this, preview] { ExtraAdCallBack(preview); })),
         {"closeCallBack", Callback(WhileAlive(this, [this] { Exit(); }))}});
}

void BattleEndDialog::ExtraAdCallBack(const GoodsList& preview) {
    // The day's count and the reward go in one write, and the reward is shown once that is on disk, so that a kill
    // can neither lose a reward that was shown nor leave the count without its reward.
    if (!TakeAdExtra()) return;
    // Shared because the second callback may run after this function has returned. The first one
    // captures by reference, so it has to run before that.
    auto granted = std::make_shared<GoodsList>();
    ApiHelper::KeepTogether(
        [&] {
            for (const GoodsInfo& entry : GameFunction::GetCaluteGoodInfos(preview)) {
                const GoodsList received = ApiHelper::UpdateGoods(entry, ShowRewardEffectType::Fly, {},
                                                                  PropPosType::exit_chapter_extra_reward);
                granted->insert(granted->end(), received.begin(), received.end());
            }
        },
        WhileAlive(this, [this, granted] { AddRewards(*granted); }));
}

bool BattleEndDialog::TakeAdExtra() {
    // exchange() sets the flag and returns its old value, so a second ad callback stops here
    // before it touches the count or the buttons.
    if (std::exchange(mHasAdExtra, true)) return false;
    UserModel::Instance().BattleMultReward(1);
    mSigleBtnObj->SetActive(false);
    mMultBtnObj->SetActive(false);
    mCloseBtnObj->SetActive(true);
    return true;
}

void BattleEndDialog::AddRewards(const GoodsList& granted) {
    mGoodInfos.insert(mGoodInfos.end(), granted.begin(), granted.end());
    // Runs over the claimed and the added rewards together, so the grid shows one list for the
    // whole run.
    mGoodInfos = GameFunction::GetCaluteGoodInfos(mGoodInfos);
    ShowRewards(true);
}

void BattleEndDialog::JumpBtnClick(const std::string& action) {
    Exit();
    // The screen is only noted in RunningManager here, not opened. An action that matches none of
    // the three leaves the earlier value in place.
    OpenDialogType& screen = RunningManager::Instance()->OpenDialogType;
    if (action == "Tree") screen = OpenDialogType::Talent;
    if (action == "Car") screen = OpenDialogType::Car;
    if (action == "Equip") screen = OpenDialogType::Equip;
}

void BattleEndDialog::Exit() {
    // Makes a second press harmless while the dialog is going away. Without a callback there is no
    // way to leave the level, so nothing happens.
    if (GetDestroy() || !DialogParam::CallBack.IsIn(GetParameter())) return;
    const LevelController* level = ActiveLevelController();
    // Asked before CallAndClose, because the callback leaves the level and the controller may not
    // outlive it. With no active level the ad is allowed.
    const bool allowsBreak = !level || level->AllowsForcedBreak();
    CallAndClose(DialogParam::CallBack);
    if (allowsBreak) GameFunction::ShowInterstitialAd([](bool) {}, false, DataConstant::InterstitialPosition_BattleEnd);
}

}  // namespace keld
