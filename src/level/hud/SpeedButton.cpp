/*
 * Switches the active level's fast fight for a player with the VIP entry or trial time left, and
 * opens a dialog for the others. The state lives in the controller's mIsFastFight, from which the
 * text and the highlight are repainted after a switch. The lock and the countdown follow a
 * scheduler.
 */
#include "level/hud/SpeedButton.h"

#include "app/core/ConstantDialogs.h"
#include "app/dialog/DialogManager.h"
#include "app/util/Utils.h"
#include "engine/ui/Label.h"
#include "level/controller/LevelController.h"
#include "level/dialogs/DialogKeys.h"
#include "level/dialogs/SpeedTrial.h"
#include "model/rules/shop/Vip.h"

namespace keld {
namespace {

/// What the button calls "X2".
constexpr float kFastRate = 1.5f;

bool OwnsSpeedUp() { return GameFunction::HasVipEntry(VipEntryType::MultSpeed); }

bool IsFast() { return ActiveLevelController() && ActiveLevelController()->mIsFastFight; }

}  // namespace

REGISTER_CLASS(SpeedButton);

void SpeedButton::Describe(Fields& fields) {
    FIELD(mMultSpeedText);
    FIELD(mMultSpeedLockObj);
    FIELD(mMultSpeedDownTimeTxt);
    FIELD(mOnLook);
}

void SpeedButton::OnStart() {
    RefreshMultSpeedLock();
    RefreshMultSpeedUI();
    // A trial runs out without any event, so the lock has to be checked again each second.
    StartScheduler([this] { RefreshMultSpeedLock(); }, 1, kForever);
}

void SpeedButton::OnUpdate() {
    CustomBehaviour::OnUpdate();
    UpdateMultSpeedTrail();
}

int64_t SpeedButton::TrialSecondsLeft() const { return SpeedTrialSecondsLeft(); }

bool SpeedButton::MaySpeedUp() const { return TrialSecondsLeft() > 0 || OwnsSpeedUp(); }

void SpeedButton::Click() { MaySpeedUp() ? RefreshMultSpeed() : OfferSpeedUp(); }

void SpeedButton::OfferSpeedUp() {
    DialogManager::Instance()->CreateDialog(Constant::MultSpeedRemainDialog,
                                            {DialogParam::AdCallBack(WhileAlive(this, [this] { RefreshMultSpeed(); })),
                                             DialogParam::BuyCallBack(WhileAlive(this, [this] { BuyCallBack(); }))});
}

void SpeedButton::RefreshMultSpeed() {
    LevelController* level = ActiveLevelController();
    if (!level) return;
    level->SwitchFastFight(kFastRate);
    RefreshMultSpeedUI();
    RefreshMultSpeedLock();
}

void SpeedButton::RefreshMultSpeedUI() {
    mMultSpeedText->SetText(IsFast() ? "X2" : "X1");
    mOnLook->SetActive(IsFast());
}

void SpeedButton::RefreshMultSpeedLock() {
    // An owner sees no countdown, even while a trial is still running.
    const int64_t secondsLeft = OwnsSpeedUp() ? 0 : TrialSecondsLeft();
    mMultSpeedLockObj->SetActive(!MaySpeedUp());
    // A button without trials has no countdown.
    if (mMultSpeedDownTimeTxt) mMultSpeedDownTimeTxt->SetText(secondsLeft > 0 ? Utils::GetTimeMS(secondsLeft) : "");
}

void SpeedButton::UpdateMultSpeedTrail() {
    // RefreshMultSpeed toggles, so without IsFast this would turn the speed on. The lock object
    // changes only with its refresh, which can let a fast fight outlast the trial by about a
    // second.
    if (IsFast() && mMultSpeedLockObj->IsActiveSelf() && !MaySpeedUp()) RefreshMultSpeed();
}

void SpeedButton::BuyCallBack() {
    // The toggle would switch a fast fight off, hence the test of IsFast.
    if (OwnsSpeedUp() && !IsFast()) RefreshMultSpeed();
    RefreshMultSpeedLock();
}

}  // namespace keld
