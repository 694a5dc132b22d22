#include "app/core/DataConstant.h"
#include "app/util/Utils.h"
#include "cells/ScreenHelpers.h"
#include "cells/VipItem.h"
#include "config/GeneralTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/controller/LevelController.h"
#include "level/dialogs/LevelDialog.h"
#include "level/dialogs/SpeedTrial.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/Popups.h"

namespace keld {

/// Offers the speed-up: a trial for an ad ("adCallBack"), or for good with the yearly card ("buyCallBack"). The level
/// is paused while it is open; "callBack" runs when it is closed without a trial.
class MultSpeedRemainDialog : public LevelDialog {
    void Describe(Fields& fields) override {
        LevelDialog::Describe(fields);
        FIELD(mMultSpeedRemainText);
        FIELD(mLimitWatchAdTxt);
        FIELD(mDownTimeTxt);
        FIELD(mTrailBtnObj);
        FIELD(mDownTimeBtnObj);
        FIELD(mVipItem);
        fields("mTrailBtnImg", mAdButton.image);
        fields("mTrailBtnSprites", mAdButton.sprites);
        DescribeButton(fields, "ButtonClick", [this](const std::string& action) {
            if (action == "ad") TakeTrial();
            if (action == "close") Leave(DialogParam::CallBack);
        });
    }

    void OnStart() override {
        RunningLevel().Pause();
        SetNumberText(*mMultSpeedRemainText,
                      "<color=#77FF44>X2</color> Speed Trial <color=#77FF44><number></color> minutes",
                      SpeedTrialMinutes());
        mVipItem->Init("Vip_Year", 0, WhileAlive(this, [this] { Call(DialogParam::BuyCallBack); }));
        ShowTrial();
    }

    static int64_t DailyLimit() { return StaticDataInterface::Configs().GetLongDataById("DayMultSpeedLimitAdCount"); }
    static int TrialsTaken() { return UserModel::Instance().mMultSpeedTrailAdCount; }

    /// The countdown while a trial runs, else the ad button.
    void ShowTrial() {
        const bool isRunning = IsSpeedTrialRunning();
        mLimitWatchAdTxt->SetText(AdsLeftText(TrialsTaken(), DailyLimit()));
        mDownTimeTxt->SetText(isRunning ? Utils::GetTimeHMS(SpeedTrialSecondsLeft()) : "");
        mDownTimeBtnObj->SetActive(isRunning);
        mTrailBtnObj->SetActive(!isRunning);
        mAdButton.Show(TrialsTaken() < DailyLimit(), DataConstant::AdPosition_TrailMultSpeed);
        if (isRunning) StartSchedulerOnce([this] { ShowTrial(); }, 1);
    }

    void TakeTrial() {
        if (IsSpeedTrialRunning()) return;
        if (TrialsTaken() >= DailyLimit()) return GameFunction::ShowTip("no count");
        // The callback hears of the trial while the level still stands still; then the level goes on.
        WatchAd(DataConstant::AdPosition_TrailMultSpeed, [this] {
            UserModel::Instance().AddMultSpeedTrail();
            ShowTrial();
            // The caller hears of the reward before the level goes on.
            Call(DialogParam::AdCallBack);
            RunningLevel().Resume();
            Close();
        });
    }

    void Leave(const CallbackKey& callback) {
        RunningLevel().Resume();
        CallAndClose(callback);
    }

    Ref<Label> mMultSpeedRemainText, mLimitWatchAdTxt, mDownTimeTxt;
    Ref<Node> mTrailBtnObj, mDownTimeBtnObj;
    Ref<VipItem> mVipItem;
    AdButtonLook mAdButton;
};

REGISTER_CLASS(MultSpeedRemainDialog);

}  // namespace keld
