/*
 * Draws one day's tab and reports presses on it. Init must run first: it takes the callback, loads
 * the day's task rows and sets the lock, the look and the red dot. After that the owner switches
 * the look through SetNormalIcon and SetLightIcon, while the dot is worked out again whenever the
 * refresh message arrives.
 */
#include "ui/hub/sevenday/DayTabItem.h"

#include "app/core/ConstantRoutes.h"
#include "cells/ScreenHelpers.h"
#include "config/EventTables.h"
#include "engine/ui/Label.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/Popups.h"

namespace keld {
namespace {

// Positions in mDayTxtColor32s, so that list needs the normal colour first and the chosen one
// second.
constexpr int kNormalColour = 0;
constexpr int kChosenColour = 1;

}  // namespace

void DayTabItem::Describe(Fields& fields) {
    FIELD(mDayId), FIELD(mBgNormalObj), FIELD(mBgLightObj), FIELD(mDayTxt), FIELD(mDayTxtColor32s), FIELD(mLockObj);
    FIELD(mRedObj);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void DayTabItem::OnStart() {
    MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK, this);
}

void DayTabItem::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

void DayTabItem::MessageCallbackHandler(const std::string& route, const Value&) {
    if (route == Constant::MSG_NOTIFY_REFRESH_TABREDOBJ_SEVENTASK) RefreshRed();
}

// With the cycle at day 3, tabs 1 to 3 are open and tab 4 is locked, since 3 < 4.
bool DayTabItem::IsLocked() const { return UserModel::Instance().mChallengeTaskDayIndex < mDayId; }

void DayTabItem::Init(std::function<void(int)> callBack) {
    mCallBack = std::move(callBack);
    const UserModel& user = UserModel::Instance();
    SetShown(mLockObj, IsLocked());
    // Cleared first so that a locked tab holds no rows from an earlier Init.
    mSevenDayTaskDatas.clear();
    if (!IsLocked()) {
        mSevenDayTaskDatas = StaticDataInterface::Task().GetChallengeTaskByRound(user.mChallengeTaskRoundIndex, mDayId);
    }
    if (user.mChallengeTaskDayIndex == mDayId) {
        SetLightIcon();
    } else {
        SetNormalIcon();
    }
    RefreshRed();
}

void DayTabItem::SetNormalIcon() { ShowChosen(false); }

void DayTabItem::SetLightIcon() { ShowChosen(true); }

void DayTabItem::ShowChosen(bool isChosen) {
    if (mDayTxt) {
        if (const Color* colour = EntryAt(mDayTxtColor32s, isChosen ? kChosenColour : kNormalColour, "mDayTxtColor32s"))
            mDayTxt->SetColor(*colour);
        SetNumberText(*mDayTxt, "Day<number>", mDayId);
    }
    SetShown(mBgNormalObj, !isChosen);
    SetShown(mBgLightObj, isChosen);
}

void DayTabItem::RefreshRed() {
    if (IsLocked()) return SetShown(mRedObj, false);
    const auto& tasks = UserModel::Instance().mAllChallengeTaskInfos;
    // The rows were fixed by Init, but their status is read live from the user's record. A row
    // without a record does not count, and an empty list gives no dot.
    const bool hasClaim = std::ranges::any_of(mSevenDayTaskDatas, [&tasks](const Static_Task_t* row) {
        const TaskInfo* task = tasks.Find(row->ID);
        return task && task->taskStatus == TaskStatus::Completed;
    });
    SetShown(mRedObj, hasClaim);
}

void DayTabItem::ButtonClick() {
    PlayClickSound();
    if (IsLocked()) return GameFunction::ShowTip("Not unlocked");
    if (mCallBack) {
        // A copy is called, so the running function stays valid even if the call replaces
        // mCallBack through Init or destroys this tab.
        const std::function<void(int)> chosen = mCallBack;
        chosen(mDayId);
    }
}

REGISTER_CLASS(DayTabItem);

}  // namespace keld
