/*
 * Lays out the opener's goods in a grid and waits for a button: "Close" runs its callback at once,
 * "Ad" runs the other one once a rewarded video has paid out, and both then close the dialog.
 */
#include "app/core/DataConstant.h"
#include "app/sdk/SDKManager.h"
#include "level/dialogs/LevelDialog.h"
#include "level/dialogs/RewardGrid.h"
#include "model/rules/rewards/Rewards.h"

namespace keld {

/// Shows the extra reward "goodList" that an ad would bring: "adCallBack" or "closeCallBack".
class BattleEndExtraRewardDialog : public LevelDialog {
    static constexpr const char* kAdPosition = DataConstant::AdPosition_GameOver_Extra_MultReward;

    void Describe(Fields& fields) override {
        LevelDialog::Describe(fields);
        FIELD(mRewardParentTran);
        DescribeButton(fields, "ButtonClick", [this](const std::string& action) {
            // The template passes the action string, so one bound method serves both buttons.
            if (action == "Close") CallAndClose(DialogParam::CloseCallBack);
            if (action == "Ad") WatchAd(kAdPosition, [this] { CallAndClose(DialogParam::AdCallBack); });
        });
    }

    void OnStart() override {
        // Without a "goodList" the grid gets a default-constructed list.
        mRewardParentTran->Show(GameFunction::GetCaluteGoodInfos(Parameter(DialogParam::GoodList)));
        SDKManager::Instance()->OnRewardedVideoButtonShown(kAdPosition);
    }

    Ref<RewardGrid> mRewardParentTran;
};

REGISTER_CLASS(BattleEndExtraRewardDialog);

}  // namespace keld
