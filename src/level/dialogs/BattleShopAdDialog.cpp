/*
 * Puts one upgrade card on screen and gives it away for a rewarded ad. The dialog deals the card
 * and hooks itself to its buy callback; a tap shows the ad, the reward starts the card's
 * animation, and its end leads back into the dialog, which hands the upgrade on and closes.
 * Whether the card is taken is the state both classes check, so that a paid card can be neither
 * taken twice nor declined.
 */
#include "app/core/DataConstant.h"
#include "app/sdk/SDKManager.h"
#include "config/LevelTables.h"
#include "engine/animation/Rig.h"
#include "level/controller/LevelController.h"
#include "level/dialogs/LevelDialog.h"
#include "level/dialogs/UpgradeCard.h"
#include "model/rules/shop/Ads.h"

namespace keld {

/// A card that is taken by watching an ad.
class BattleShopAdGoodItem : public UpgradeCard {
    static constexpr int kLeastGlowingQuality = 4;

    void OnDealt() override {
        if (!mRow) return;
        SDKManager::Instance()->OnRewardedVideoButtonShown(DataConstant::AdPosition_Extra_Skill);
        // Quality 3 and below does not glow, 4 loops "animation", and 5 and above loops
        // "animation2".
        if (mRow->Quality < kLeastGlowingQuality) return;
        mQualitySkeletonG->GetNode().SetActive(true);
        mQualitySkeletonG->Play(mRow->Quality > kLeastGlowingQuality ? "animation2" : "animation", true);
    }

    void ButtonClick() override {
        if (IsTaken()) return;
        GameFunction::ShowRewardAd(DataConstant::AdPosition_Extra_Skill, WhileAlive(this, [this] {
                                       // Checked again because another tap may have started a
                                       // second ad before the first one paid out.
                                       if (!IsTaken()) ShowTaken([this] { CallBack(); });
                                   }));
    }
};

/// Offers the upgrade "intensifyId" for an ad, in a paused fight. "callBack" takes it.
class BattleShopAdDialog : public LevelDialog {
    void Describe(Fields& fields) override {
        LevelDialog::Describe(fields);
        FIELD(mBattleShopAdGoodItem);
        DescribeButton(fields, "ButtonClick", [this](auto&) { Decline(); });
    }

    void OnStart() override {
        RunningLevel().CountAdShopShown();
        mBattleShopAdGoodItem->mBuyCallBack = [this](const std::string& intensifyID) { BuyCallBack(intensifyID); };
        mBattleShopAdGoodItem->Deal(Parameter(DialogParam::IntensifyId), 0);
    }

    void BuyCallBack(const std::string& intensifyID) {
        RunningLevel().CountAdShopWatched();
        CallPick(intensifyID);
        Close();
    }

    void Decline() {
        // The card has been paid for, and is applied when its animation ends.
        if (mBattleShopAdGoodItem->IsTaken()) return;
        // Declining runs no callback, so the dialog has to resume the fight itself.
        RunningLevel().Resume();
        Close();
    }

    Ref<BattleShopAdGoodItem> mBattleShopAdGoodItem;
};

REGISTER_CLASS(BattleShopAdGoodItem);
REGISTER_CLASS(BattleShopAdDialog);

}  // namespace keld
