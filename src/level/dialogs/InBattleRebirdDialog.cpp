#include "app/core/DataConstant.h"
#include "app/sdk/SDKManager.h"
#include "level/dialogs/LevelDialog.h"

namespace keld {

/// Offers a fallen hero a second life for an ad: "adCallBack" or "closeCallBack".
class InBattleRebirdDialog : public LevelDialog {
    void Describe(Fields& fields) override {
        LevelDialog::Describe(fields);
        DescribeButton(fields, "AdBtnClick", [this](auto&) {
            WatchAd(DataConstant::AdPosition_InBattle_Revive, [this] { CallAndClose(DialogParam::AdCallBack); });
        });
        DescribeButton(fields, "CloseBtnClick", [this](auto&) { CallAndClose(DialogParam::CloseCallBack); });
    }

    void OnStart() override {
        SDKManager::Instance()->OnRewardedVideoButtonShown(DataConstant::AdPosition_InBattle_Revive);
    }
};

REGISTER_CLASS(InBattleRebirdDialog);

}  // namespace keld
