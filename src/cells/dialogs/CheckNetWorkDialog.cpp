#include "app/dialog/BaseDialog.h"
#include "cells/ScreenHelpers.h"
#include "engine/core/Time.h"
#include "model/runtime/RunningManager.h"

namespace keld {

/// Freezes the game while there is no network. Its button runs "tryCallBack", which tests the network again.
class CheckNetWorkDialog : public BaseDialog {
    /// Long enough for the box to have popped up.
    static constexpr float kFreezeDelay = 0.4f;

    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
    }

    void OnStart() override {
        StartSchedulerOnce([] { Time::SetScale(0); }, kFreezeDelay);
    }

    /// The game may close the box too, with all other dialogs. Its closing needs time to pass.
    void OnUpdate() override { GetDestroy() ? ReleaseGame() : BaseDialog::OnUpdate(); }

    /// Lets time pass again, and a later loss of the network open a new box.
    void ReleaseGame() {
        if (std::exchange(mIsReleased, true)) return;
        Time::SetScale(1);
        RunningManager::Instance()->mIsOpenConnentRemainDialog = false;
    }

    void ButtonClick() {
        PlayClickSound();
        const auto retry = GetParameter("tryCallBack").To<std::function<void()>>();
        if (!retry) return;
        retry();
        if (!RunningManager::Instance()->IsConnectNetwork()) return;
        ReleaseGame();
        Close();
    }

    bool mIsReleased = false;
};

REGISTER_CLASS(CheckNetWorkDialog);

}  // namespace keld
