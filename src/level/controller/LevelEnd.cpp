/*
 * Carries a decided result on to the next level or to the run's end. UpdateWin and UpdateLoss lead
 * to GameFinish, the loss after a delay and perhaps an offer to revive. GameFinish either begins
 * the next level and calls OnLevelWon, whose shop moves the scene on when it closes, or opens the
 * end dialog. Opening that dialog sets mIsRunEnded, which stops the delayed steps and callbacks
 * that check it.
 */
#include "app/core/ConstantDialogs.h"
#include "app/dialog/DialogManager.h"
#include "app/remote/RemoteConfigLoader.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "battle/view/BattleBaseObjectUnit.h"
#include "config/ChapterTables.h"
#include "config/GeneralTables.h"
#include "level/controller/LevelController.h"
#include "level/controller/SkillFiring.h"
#include "level/dialogs/DialogKeys.h"
#include "level/scene/LevelScene.h"
#include "model/analytics/DataAnalyticsManager.h"
#include "model/runtime/RunningManager.h"

namespace keld {
namespace {

using Callback = std::function<void()>;

// In level time, from the loss.
constexpr float kReviveOfferDelay = 0.5f;
constexpr float kLossDelay = 1;
// In real time, from the end of the ad.
constexpr float kReviveDelay = 0.5f;
constexpr float kCardAfterReviveDelay = 0.75f;

}  // namespace

// The first call only marks the step and a later one finishes, so a win takes at least two calls.
// An open choice of cards holds both back.
void LevelController::UpdateWin() {
    if (mIsRunEnded || IsChoosing()) return;
    if (mBattleOverState == OverStep::Decided) {
        mBattleOverState = OverStep::Finishing;
    } else {
        GameFinish();
    }
}

// With a revive to offer, the loss waits 0.5 seconds, makes the offer, and ends the run 1 second
// later. Without one, it goes straight to the 1 second wait. Level time stands still in a pause,
// so an open offer does not use that second up.
void LevelController::UpdateLoss(float time) {
    if (mIsRunEnded) return;
    mBattleOverTimer += time;
    if (mBattleOverState == OverStep::Finishing) {
        if (mBattleOverTimer >= kLossDelay) GameFinish();
        return;
    }
    const bool canRevive = CanOfferRevive();
    if (canRevive && mBattleOverTimer < kReviveOfferDelay) return;
    mBattleOverState = OverStep::Finishing;
    mBattleOverTimer = 0;
    if (canRevive) OfferRevive();
}

bool LevelController::HasNextLevel() const {
    // Levels count from 0: with a maximum of 10, level 9 is the last.
    return mCurLevelID + 1 < StaticDataInterface::Chapter().GetMaxLvID(mCurChapterID);
}

void LevelController::GameFinish() {
    const bool isWin = mBattleState == BattleState::BATTLE_WIN;
    // A win on level 3 reports 4 ended levels, a loss there reports 3.
    const int levelCount = mCurLevelID + (isWin ? 1 : 0);
    ReportLevelEnd(levelCount, isWin);
    if (IsRecorded()) RunningManager::Instance()->mChapterEndPosType = PropPosType::chapter_reward;
    if (!isWin || !HasNextLevel()) return OpenEndDialog(levelCount, isWin);
    // The level is counted first, so whatever the mode does on a win already sees the new level's
    // number.
    BeginNextLevel();
    OnLevelWon();
}

void LevelController::ReportLevelEnd(int levelCount, bool isWin) {
    if (IsRecorded()) DataAnalyticsManager::EndBattle(mCurChapterID, levelCount, isWin);
}

void LevelController::BeginNextLevel() {
    Scene()->ResetLightningCount();
    mIsWaveFirstDamage = mAdAddChainWaveCount = mIsPopAd = false;
    mBattleState = BattleState::NONE;
    // No fight starts until the camera has reached the next wall, however this level was won.
    mNextBattleState = BattleState::Battle;
    mIsChangeState = false;
    mChangeStateTimer = 0;
    ++mCurLevelID;
    ++mIntervalIndex;
    ++mEnemyIntervalIndex;
    // A win is decided without looking at the hero, so he may be missing here.
    if (mBattlePlayerObjectData) {
        mBattlePlayerObjectData->ResetPlerAttr();
        mBattlePlayerObjectData->mEventComponent.TriggerEvent(EventTriggerBaseType::LevelOver);
    }
    InitBattleProcessData();
}

void LevelController::OnLevelWon() {
    DialogManager::Instance()->CreateDialog(Constant::BattleShopDialog,
                                            {DialogParam::IsShop(true), DialogParam::PickCallBack(PickTaker()),
                                             DialogParam::CloseCallBack([this] { ShopCloseCallBack(); })});
}

void LevelController::ShopCloseCallBack() {
    if (mIsRunEnded) return;
    SaveBattleInfo();
    ReportLevelStart();
    Resume();
    Scene()->GameLevelFinish();
}

void LevelController::OpenEndDialog(int levelCount, bool isWin) {
    // GameLose opens the dialog at once, and the loss steps that follow its decision then find the
    // flag set. Only the first call opens a dialog.
    if (std::exchange(mIsRunEnded, true)) return;
    Bag parameters{DialogParam::ChapterID(mCurChapterID), DialogParam::LevelID(levelCount), DialogParam::Win(isWin),
                   DialogParam::CallBack([this] { GameFinishedCallBack(); })};
    if (IsRecorded()) DialogParam::MaxUseSkillID.Put(parameters, GetRandomSkillID());
    DialogManager::Instance()->CreateDialog(Constant::BattleEndDialog, std::move(parameters));
}

void LevelController::GameFinishedCallBack() { Scene()->GameChapterFinished(); }

void LevelController::ClearUpgrades() {
    mAllIntensifyIDs.clear();
    mIntensifyDatas.clear();
}

void LevelController::GameLose() {
    Decide(kLost);
    OpenEndDialog(mCurLevelID, false);
}

bool LevelController::CanOfferRevive() const {
    // Revive raises the count, so a second loss with the count at 1 brings no offer.
    return OffersAds() && RemoteConfigLoader::Instance()->RemoteConfigAd().IsOpenRebirdAd() && mAdRebirthCount == 0 &&
           mBattlePlayerObjectData;
}

void LevelController::OfferRevive() {
    Pause();
    DialogManager::Instance()->CreateDialog(Constant::InBattleRebirdDialog,
                                            {DialogParam::AdCallBack([this] { AdRebirdCallBack(); }),
                                             DialogParam::CloseCallBack([this] { AdREbirdCloseCallBack(); })});
}

void LevelController::AdRebirdCallBack() {
    if (!mScene) return;
    // Both delays start now, so the card comes 0.25 seconds after the revival. The order matters:
    // one Resume ends any number of pauses, so a later revival would end the card's pause.
    mScene->DelayAction([this] { Revive(); }, kReviveDelay);
    mScene->DelayAction([this] { OpenShopAdDialog(); }, kCardAfterReviveDelay);
}

void LevelController::Revive() {
    // The run can have been given up during the delay.
    if (mIsRunEnded) return;
    ++mAdRebirthCount;
    const StaticConfig& configs = StaticDataInterface::Configs();
    BattleUnitObjectData& hero = Hero();
    hero.RecoveryHpPerfect(configs.GetFloatDataById("RebirdRecoveryHp"));
    // Hit points alone are not enough: CheckBattleOver also reads this flag and would decide the
    // loss again.
    hero.mIsDead = false;
    if (const ViewPtr view = hero.View()) view->ReBirth();
    mScene->CreateEffectUnit("Reborn", hero.mPos, 0, 1);
    FireSkill(hero, configs.GetDataById("RebirdHitFlySkillID"));
    Resume();
    mBattleState = mStateBeforeResult;
}

void LevelController::OpenShopAdDialog() {
    const auto& limits = RemoteConfigLoader::Instance()->RemoteConfigInBattleExtraSkill();
    if (mIsRunEnded || !HasInLevelAds()) return;
    if (DialogManager::Instance()->IsDialogExist(Constant::BattleShopAdDialog)) return;
    // Reaching either limit, showings or views, ends the offers.
    if (mOpenAdShopDialogCount >= limits.AppearLimiteTimes || mOpenADShopDialogWatchCount >= limits.LimiteTimes) return;
    const std::string intensifyID = GetRandomIntensifyID();
    // The pause comes after the last check, as without a dialog nothing here would end it.
    if (intensifyID.empty()) return;
    Pause();
    DialogManager::Instance()->CreateDialog(
        Constant::BattleShopAdDialog, {DialogParam::IntensifyId(intensifyID), DialogParam::PickCallBack(PickTaker())});
}

void LevelController::GM_PassLv() {
    mWaveFinished = true;
    for (const ObjectPtr& object : Objects()) {
        if (object->mCampType == BattleObjectCampType::ENEMY) object->End();
    }
    // Decides outright, so the level is won even if the hero is dead.
    Decide(kWon);
}

void LevelController::GM_PassChapter() {
    GM_PassLv();
    // GameFinish reads the level only on a later frame, so it can still be moved here. With a
    // maximum of 10 it becomes 9, no next level is found, and the end dialog reports 10.
    mCurLevelID = StaticDataInterface::Chapter().GetMaxLvID(mCurChapterID) - 1;
}

}  // namespace keld
