#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantRoutes.h"
#include "app/core/MessageManager.h"
#include "app/dialog/DialogManager.h"
#include "app/resource/SceneHelper.h"
#include "cells/ScreenHelpers.h"
#include "config/GeneralTables.h"
#include "engine/animation/Rig.h"
#include "engine/ui/Label.h"
#include "model/GuideState.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/Unlocks.h"
#include "model/runtime/RunningManager.h"
#include "ui/hub/events/EventKeys.h"

namespace keld {
namespace {

constexpr float kCheckInterval = 1.04f;
constexpr float kCountInterval = 0.1f;
/// From the moment the last dialog over the page closes after a choice, until the next event is offered.
constexpr float kChainDelay = 0.3f;
constexpr const char* kIdleClip = "idle";
constexpr const char* kLeaveClip = "xiaoshi";

int WaitingEvents() { return UserModel::Instance().mTrainEventInfos.Size(); }

}  // namespace

/// The speech bubble of the main page that counts the waiting car events. It opens the event dialog on a tap, by
/// itself when new events have come (at most once an interval), and again after each choice while events wait.
class MainEvent : public BaseDialog, public IMessageHandler {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mEventNum), FIELD(root), FIELD(mQiPaoSkeletG), FIELD(mAutioOpenEventCD);
        fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
    }

    void OnStart() override {
        mAutioOpenEventCD = StaticDataInterface::Configs().GetIntDataById("EventPopInterval");
        MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT, this);
        ShowCount();
        SetShown(root, WaitingEvents() > 0 && GameFunction::IsUnlockFunctionEvent());
        StartScheduler([this] { Init(); }, kCheckInterval, kForever);
        StartScheduler(
            [this] {
                ShowCount();
                ChainAfterChoice();
            },
            kCountInterval, kForever);
    }

    void OnDestroy() override { MessageManager::Instance().RemoveListenerAll(this); }

    void MessageCallbackHandler(const std::string& route, const Value&) override {
        if (route == Constant::MSG_NOTIFY_EXEC_TRAIN_EVENT) mIsChainWaiting = true;
    }

    /// The periodic check: shows or lets go of the bubble, and pops the dialog when events have come.
    void Init() {
        if (!GameFunction::IsUnlockFunctionEvent()) return;
        if (WaitingEvents() == 0) {
            Leave();
        } else {
            mIsDiaAppear = false;
            SetShown(root, true);
        }
        RunningManager& running = *RunningManager::Instance();
        if (running.mEventCD > 0 || IsGuideStepRunning()) return;
        if (WaitingEvents() > running.mOldEventCount) {
            OpenEventDialog();
            running.mEventCD = mAutioOpenEventCD;
        }
    }

    /// Plays the leaving clip once and then hides the bubble. A bubble that is not shown has nothing to play.
    void Leave() {
        if (mIsDiaAppear) return;
        mIsDiaAppear = true;
        if (!root || !root->IsActive() || !mQiPaoSkeletG) return SetShown(root, false);
        mQiPaoSkeletG->Play(kLeaveClip, false, WhileAlive(this, [this] {
                                mQiPaoSkeletG->Play(kIdleClip, true);
                                SetShown(root, false);
                            }));
    }

    /// The choice's reward list is shown over the page first: the next event waits until it has closed.
    void ChainAfterChoice() {
        if (!mIsChainWaiting || DialogManager::Instance()->IsDialogExist()) return;
        mIsChainWaiting = false;
        StartSchedulerOnce([this] { OpenEventDialog(); }, kChainDelay);
    }

    void OpenEventDialog() {
        parameters.Clear();
        const UserModel& user = UserModel::Instance();
        const DialogManager& dialogs = *DialogManager::Instance();
        // A page on its way out (a chapter is starting) would carry the dialog into the level.
        const bool isLeaving = SceneHelper::Instance()->IsSwitching();
        if (WaitingEvents() == 0 || IsGuideStepRunning() || user.mBattleSaveInfo || isLeaving ||
            dialogs.IsDialogExist() || dialogs.IsDialogExist(Constant::EventDialog)) {
            return;
        }
        EventParam::EventUid.Put(parameters, user.mTrainEventInfos.First()->second.eventUID);
        DialogManager::Instance()->CreateDialog(Constant::EventDialog, parameters);
        RunningManager::Instance()->mOldEventCount = WaitingEvents();
    }

    void ButtonClick() {
        PlayClickSound();
        OpenEventDialog();
    }

    void ShowCount() {
        if (mEventNum) mEventNum->SetText(std::to_string(WaitingEvents()));
    }

    Ref<Label> mEventNum;
    Ref<Node> root;
    Ref<Rig> mQiPaoSkeletG;
    /// Reused for every opening.
    Bag parameters;
    /// Seconds between two pops of the dialog by itself.
    int mAutioOpenEventCD = 120;
    /// The bubble is gone, or going.
    bool mIsDiaAppear = false;
    /// An event was taken, and the next one is to be offered once nothing covers the page.
    bool mIsChainWaiting = false;
};

REGISTER_CLASS(MainEvent);

}  // namespace keld
