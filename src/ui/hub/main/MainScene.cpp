/*
 * Runs a visit to the hub, from the offer to resume a saved run to the handover to a level.
 * OnStart leads either into the saved chapter or to StartPopups, which sets up a check, repeated
 * each second, for requested screens, waiting pop-ups and the ad pack. Tab changes arrive as
 * messages and swap the page under a single root node. Requests and flags that outlive the scene
 * are kept in RunningManager, where other screens can leave them.
 */
#include "ui/hub/main/MainScene.h"

#include "app/audio/AudioManager.h"
#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantRoutes.h"
#include "app/dialog/DialogManager.h"
#include "app/remote/RemoteConfigLoader.h"
#include "app/resource/ResourceManager.h"
#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/assets/Template.h"
#include "level/controller/BattleManager.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/GuideState.h"
#include "model/record/UserModel.h"
#include "pullbrick/PullBrickManager.h"
#include "ui/hub/bars/BottomTab.h"
#include "ui/hub/main/MainDialog.h"

namespace keld {
namespace {

constexpr float kMusicVolume = 0.5f;
constexpr float kFirstPopupDelay = 0.5f;
/// Seconds that a page may take to load before the spinner shows.
constexpr float kSpinnerDelay = 2;
/// The rating prompt waits until the player has won a chapter, so that there is something to rate.
constexpr int kFirstChapterToRate = 2;

bool IsPlayerBusy() { return IsGuideStepRunning() || DialogManager::Instance()->IsDialogExist(); }

// Sends the tab's action as a message instead of calling OpenDialog, so the page is not swapped
// directly from here.
void ChooseTab(const char* action) { MessageManager::Instance().EmitMessage(Constant::MSG_CHANGE_DIALOG, action); }

/// A pop-up that waits for a quiet moment waits also while boxes open, whose rewards would come over it.
void OpenDelayDialogWhenQuiet() {
    // With no main page there are no boxes to wait for, so a null page does not hold the queue
    // back.
    const MainDialog* page = MainDialog::Instance();
    if (page && page->IsOpeningBox()) return;
    RunningManager::Instance()->OpenDelayDialog();
}

void ShowNewSkills() {
    // Tested before the loop, so that no skill loses its `isNew` mark without having been shown.
    if (!GameFunction::HasScreen(Constant::GetSkillDialog)) return;
    std::vector<std::string> skillIDs;
    for (const SkillInfo& skill : UserModel::Instance().mSkillInfoDic.Values()) {
        if (!skill.isNew) continue;
        ApiHelper::CancleSkillIsNew(skill.skillID);
        skillIDs.push_back(skill.skillID);
    }
    // All new skills share one screen; without any, nothing opens.
    if (!skillIDs.empty()) GameFunction::OpenScreen(Constant::GetSkillDialog, {{"skillIDs", skillIDs}});
}

/// The ad pack on offer, once all its ads are watched; else null.
const ShopGiftInfo* ClaimableAdPack() {
    const UserModel& user = UserModel::Instance();
    const ShopGiftInfo* pack = user.FirstShopGift(ShopGiftType::AdPack);
    if (!pack || !user.mGiftPushInfos.Contains(pack->shopID)) return nullptr;
    const auto* row = StaticDataInterface::ShopGift().GetShopGiftData(pack->shopID);
    return row && pack->buyCount >= row->BuyCount ? pack : nullptr;
}

}  // namespace

void EnterLevel(const BattleChapterData& data, BattleType mode) {
    RunningManager::Instance()->mBattleType = mode;
    // The hub runs on while the curtain closes, and a pop-up that opened now would stand over the level.
    RunningManager::Instance()->mBottomUI = BottomUI::Other;
    DialogManager::Instance()->DestroyAllDialog();
    // The cast gives both arms of the conditional the common base type they need. Every mode other
    // than PullBrick goes to BattleManager.
    LevelController& level = mode == BattleType::PullBrick ? static_cast<LevelController&>(PullBrickManager::Instance())
                                                           : BattleManager::Instance();
    level.OpenBattleScene(data);
}

REGISTER_CLASS(MainScene);

void MainScene::Describe(Fields& fields) { FIELD(mDialogParentRoot); }

void MainScene::OnStart() {
    // Paired with RemoveListenerAll in OnDestroy.
    MessageManager::Instance().AddListener(Constant::MSG_OPEN_BOTTOM_DIALOG, this);
    AudioManager::Instance()->PlayBgMusic("Sound/Bgm01.mp3", true, kMusicVolume);
    CheckBattleContinue();
}

void MainScene::MessageCallbackHandler(const std::string&, const Value& msg) { OpenDialog(msg.ToEnum<BottomUI>()); }

// Each outcome other than a granted resume leads to StartPopups, so the pop-ups are not lost when
// the player declines or the start fails.
void MainScene::CheckBattleContinue() {
    const auto& savedRun = UserModel::Instance().mBattleSaveInfo;
    // If the player is busy, the question is skipped but the saved run is not cleared, so a later
    // visit can still ask.
    if (!savedRun || IsPlayerBusy()) return StartPopups();
    // The chapter ID is copied, since the answer comes later and the saved record may have changed
    // by then.
    const auto resume = [this, chapterID = savedRun->chapterID] { ResumeBattle(chapterID); };
    const auto decline = [this] {
        StartPopups();
        // Clears the saved run, so that a declined battle is not offered again.
        ApiHelper::UpdateBattleSaveInfo(std::nullopt);
    };
    DialogManager::Instance()->AddPopDialog("You have an ongoing battle. Resume?", WhileAlive(this, resume),
                                            WhileAlive(this, decline));
}

void MainScene::ResumeBattle(int chapterID) {
    ApiHelper::StartBattle(chapterID, false, [this](int code, const BattleChapterData& data) {
        code == ResultCode::kDone ? EnterLevel(data) : StartPopups();
    });
}

// Meant to run once per visit, because each call starts another endless schedule.
void MainScene::StartPopups() {
    // Reads the flag and clears it in one step, so the login offers are pushed on the first visit
    // only and not after every level.
    if (std::exchange(RunningManager::Instance()->mIsFirstLoginGame, false)) {
        GameFunction::InitGiftPush(GiftInitType::LoginGame);
        GameFunction::NotifyGiftPush(GiftPushType::LoginGame);
    }
    if (UserModel::Instance().mChapterID >= kFirstChapterToRate) RunningManager::Instance()->ShowFiveStarDialog();
    OpenNormalUI();
    StartSchedulerOnce([] { OpenDelayDialogWhenQuiet(); }, kFirstPopupDelay);
    // The order sets the priority: a requested screen comes first, then the queue. The ad pack
    // comes last and gives way to any dialog already open, trying again on a later round.
    const auto serveQueues = [this] {
        OpenNormalUI();
        OpenDelayDialogWhenQuiet();
        OpenAdPackDialog();
    };
    StartScheduler(serveQueues, 1, kForever);
}

void MainScene::OpenNormalUI() {
    // The request is taken and cleared before the guide check, so one that arrives during a guide
    // step is dropped, not kept for the next round.
    const OpenDialogType request = std::exchange(RunningManager::Instance()->OpenDialogType, OpenDialogType::None);
    if (IsGuideStepRunning()) return;
    switch (request) {
        case OpenDialogType::Talent: return ChooseTab("talent");
        case OpenDialogType::Equip: return ChooseTab("equip");
        case OpenDialogType::Car: return GameFunction::OpenScreen(Constant::CarListDialog);
        case OpenDialogType::NewSkill: return ShowNewSkills();
        case OpenDialogType::None: return;
    }
}

void MainScene::OpenAdPackDialog() {
    if (mIsOpenAdPackDialog || RunningManager::Instance()->mBottomUI != BottomUI::Main) return;
    if (!RemoteConfigLoader::Instance()->mRemoteConfigAdPackShow.IsOpenAdGift || IsPlayerBusy()) return;
    const ShopGiftInfo* pack = ClaimableAdPack();
    if (!pack || !GameFunction::HasScreen(Constant::ShopAdGiftDialog)) return;
    // Set only after every check has passed, so a round that fails one does not use up the single
    // opening this scene allows.
    mIsOpenAdPackDialog = true;
    GameFunction::OpenScreen(Constant::ShopAdGiftDialog, {{"giftID", pack->shopID}});
}

Routine MainScene::OpenDialog(BottomUI bottomUI) {
    // The tab is recorded before its page has loaded, so repeated requests for it end here and do
    // not load it again.
    if (std::exchange(mCurBottomUI, bottomUI) == bottomUI) co_return;
    const int request = ++mPageRequests;
    DialogManager::Instance()->AddLoadingCricle(kSpinnerDelay);
    mDialogParentRoot->DestroyChildren();
    const auto page = ResourceManager::LoadResourceAsync<Template>(PageOfTab(bottomUI));
    co_await page.Arrival();
    // The counter may have moved during the wait. If request 5 is loading when request 6 comes in,
    // 5 wakes, finds 6 and leaves the root to it.
    if (request != mPageRequests) co_return;
    // After a failed load the root stays empty, but the spinner is still removed.
    if (page.Get()) page.Get().Instantiate(mDialogParentRoot);
    DialogManager::Instance()->RemoveLoadingCricle();
}

}  // namespace keld
