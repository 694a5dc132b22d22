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

    void ButtonClick() {
        PlayClickSound();
        const auto retry = GetParameter("tryCallBack").To<std::function<void()>>();
        if (!retry) return;
        retry();
        if (!RunningManager::Instance()->IsConnectNetwork()) return;
        RemoveAllScheduler();
        Time::SetScale(1);
        RunningManager::Instance()->mIsOpenConnentRemainDialog = false;
        Close();
    }
};

REGISTER_CLASS(CheckNetWorkDialog);

}  // namespace keld
