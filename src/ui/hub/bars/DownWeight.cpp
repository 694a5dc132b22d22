/*
 * Keeps one of five tabs chosen and tells the rest of the hub about it. Taps and messages from
 * other screens both end in ButtonClick, which passes the named tab to Choose; that checks it,
 * redraws the bar, starts the animation and announces the page. Messages about props or worn
 * equipment only refresh red dots.
 */
#include "ui/hub/bars/DownWeight.h"

#include "app/core/ConstantFunctions.h"
#include "app/core/ConstantRoutes.h"
#include "cells/ScreenHelpers.h"
#include "config/EquipTables.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiTweens.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "ui/hub/bars/BottomTab.h"

namespace keld {
namespace {

constexpr float kRemoteChoiceDelay = 0.04f;
constexpr float kChangeTime = 0.2f;

/// The suits of the S-equipment pool begin to take turns once the player has equipment.
void StartSuitRotation() {
    // Each value is written only while it is still unset, so the repeated calls from IsShowLight
    // do not restart a rotation that is under way.
    UserModel& user = UserModel::Instance();
    if (user.mEquipSuitID.empty()) user.SetEquipSuitID(StaticDataInterface::EquipGroup().GetNextEquipGroupBySuitID(""));
    if (user.mEquipSuitTimeSpan == kNotStarted) user.SetEquipSuitTime(GameFunction::TimestampNow());
}

}  // namespace

REGISTER_CLASS(DownWeight);

void DownWeight::Describe(Fields& fields) {
    FIELD(mShop), FIELD(mSkill), FIELD(mMain), FIELD(mTalent), FIELD(mEquip);
    fields.Method("ButtonClick", [this](const Value& name) { ButtonClick(name.ToString()); });
    fields.Method("CloseCallBack", [this](const Value&) { CloseCallBack(); });
}

// Requests for a tab are heard from creation on, while the messages that touch the dots wait for
// OnStart.
void DownWeight::OnCreate() { MessageManager::Instance().AddListener(Constant::MSG_CHANGE_DIALOG, this); }

void DownWeight::OnStart() {
    MessageManager::Instance().AddListener(Constant::MSG_UPDATE_PROPS, this);
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_EQUIP_ONWAR, this);
    mSelect = mMain;
    // The layout must therefore start with the main tab's icon raised and the shop's at rest: the
    // two heights are read here once, and every later move uses them.
    mUpVect = mMain->IconRect().AnchoredPosition();
    mDownVect = mShop->IconRect().AnchoredPosition();
    IsShowLight();
}

std::array<BottomTab*, 5> DownWeight::Tabs() const { return {mShop, mSkill, mMain, mTalent, mEquip}; }

void DownWeight::MessageCallbackHandler(const std::string& route, const Value& msg) {
    if (route == Constant::MSG_CHANGE_DIALOG) {
        // The name is copied into the task, since the message is gone by the time the delay ends.
        StartSchedulerOnce([this, name = msg.ToString()] { ButtonClick(name); }, kRemoteChoiceDelay);
    } else if (route == Constant::MSG_NOTIFY_EQUIP_ONWAR) {
        mEquip->RefreshRed();
    } else {
        for (BottomTab* tab : Tabs()) tab->RefreshRed();
    }
}

void DownWeight::ButtonClick(const std::string& name) {
    PlayClickSound();
    if (name == "shop") Choose(*mShop);
    if (name == "skill") Choose(*mSkill);
    if (name == "main") Choose(*mMain);
    if (name == "talent") Choose(*mTalent);
    if (name == "equip") Choose(*mEquip);
    if (name == "notOpen") GameFunction::ShowTip("Not open yet");
}

// Tapping the chosen tab again does nothing, except for skill and equipment, which announce their
// page once more. A locked tab gives its tip and leaves the choice as it was.
void DownWeight::Choose(BottomTab& tab) {
    const bool announcesEveryTap = &tab == mSkill || &tab == mEquip;
    if ((&tab == mSelect && !announcesEveryTap) || !tab.IsOpen(true)) return;
    if (&tab != mMain) MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_DOWNWEIGHT_BUTTONCLICK);
    // The choice has to change before IsShowLight, which compares each tab with mSelect; the old
    // tab is kept for the animation.
    const BottomTab& oldTab = *std::exchange(mSelect, &tab);
    IsShowLight();
    ClickAfterAnim(oldTab, tab);
    MessageManager::Instance().EmitMessage(Constant::MSG_OPEN_BOTTOM_DIALOG, tab.Tab());
}

void DownWeight::IsShowLight() {
    if (GameFunction::IsUnlockFunction(Constant::Function_Key_Equip)) StartSuitRotation();
    for (BottomTab* tab : Tabs()) tab->Refresh(tab == mSelect);
}

void DownWeight::ClickAfterAnim(const BottomTab& oldTab, const BottomTab& newTab) {
    if (&oldTab == &newTab) return;
    // A quick second choice first brings the running sequence to its end, so two sequences do not
    // pull at the same icons.
    mSequence.Complete();
    // The two icon moves and the fading of the old name run together for 0.2 s, then the new name
    // fades in for another 0.2 s: 0.4 s in all.
    mSequence = Sequence(*this)
                    .Append(Tweens::AnchoredMoveY(oldTab.IconRect(), mDownVect.y, kChangeTime))
                    .Join(Tweens::AnchoredMoveY(newTab.IconRect(), mUpVect.y, kChangeTime))
                    .Join(Tweens::Fade(oldTab.NameLabel(), 0, kChangeTime))
                    .Append(Tweens::Fade(newTab.NameLabel(), 1, kChangeTime));
}

}  // namespace keld
