#include "engine/ui/Layout.h"
#include "level/controller/LevelController.h"
#include "level/dialogs/LevelDialog.h"
#include "level/dialogs/UpgradeCard.h"
#include "model/rules/rewards/Popups.h"

namespace keld {

/// One of the three cards; it is free.
class ChooseHelpItem : public UpgradeCard {
public:
    void Describe(Fields& fields) override {
        UpgradeCard::Describe(fields);
        FIELD(mLightObj);
    }

private:
    void ButtonClick() override {
        if (IntensifyID().empty()) return GameFunction::ShowTip("no choose");
        mLightObj->SetActive(true);
        CallBack();
    }

    Ref<Node> mLightObj;
};

/// Offers three upgrades, of which the player takes one. "callBack" gets its id, which is empty when there was
/// nothing to offer.
class ThreeChooseDialog : public LevelDialog {
    void Describe(Fields& fields) override {
        LevelDialog::Describe(fields);
        FIELD(mChooseHelpItems);
        FIELD(mLayout);
    }

    void OnStart() override {
        const std::vector<std::string> offer = RunningLevel().GetRandomIntensifyIDs(OfferKind::ThreeChoose);
        DealCards(mChooseHelpItems, *mLayout, offer);
        for (const Ref<ChooseHelpItem>& card : mChooseHelpItems) {
            card->mBuyCallBack = [this](const std::string& chooseID) { ClickCallBack(chooseID); };
        }
        if (offer.empty()) ClickCallBack("");
    }

    void ClickCallBack(const std::string& chooseID) {
        CallPick(chooseID);
        if (!chooseID.empty()) RunningLevel().CountThreeChoose();
        Close();
    }

    std::vector<Ref<ChooseHelpItem>> mChooseHelpItems;
    Ref<LineLayout> mLayout;
};

REGISTER_CLASS(ChooseHelpItem);
REGISTER_CLASS(ThreeChooseDialog);

}  // namespace keld
