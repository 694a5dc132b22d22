/*
 * Shows three of the player's counts and writes them anew whenever props or the language change.
 * Both messages lead to UpgradeUI, which reads the record afresh, so the bar keeps no counts of
 * its own. The button handlers are static because they need nothing from the bar: one opens the
 * stamina reward, the other grants props for testing.
 */
#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantGoods.h"
#include "app/core/ConstantRoutes.h"
#include "app/core/GameSettings.h"
#include "app/core/MessageManager.h"
#include "cells/ScreenHelpers.h"
#include "config/GeneralTables.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"

namespace keld {

/// The bar at the top of the hub: stamina, diamonds and gold.
class TopWeight : public Component, public IMessageHandler {
    void Describe(Fields& fields) override {
        FIELD(mMoney), FIELD(mEnerge), FIELD(mDiamond);
        fields.Method("ButtonClick", [](const Value& name) { ButtonClick(name.ToString()); });
        fields.Method("GMButtonClick", [](const Value& name) { GMButtonClick(name.ToString()); });
    }

    void OnStart() override {
        UpgradeUI();
        MessageManager::Instance().AddListener(Constant::MSG_UPDATE_PROPS, this);
        // The counts are written as the language writes them.
        MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_CHANGE_LAUANGE, this);
    }

    void OnDestroy() override { MessageManager::Instance().RemoveListenerAll(this); }

    // The route does not matter, since redrawing all three labels is right for either message.
    void MessageCallbackHandler(const std::string&, const Value&) override { UpgradeUI(); }

    void UpgradeUI() {
        const UserModel& user = UserModel::Instance();
        mMoney->SetText(GameFunction::GetScienceNumberFont(user.PropCount(Constant::Gold_ID)));
        // Stamina is written against its configured maximum, as in 12/30. Only gold goes through
        // the number format of the language; diamonds are written in full.
        mEnerge->SetText(fmt::format("{}/{}", user.PropCount(Constant::Physical_ID),
                                     StaticDataInterface::Configs().GetDataById("MaxPhysical")));
        mDiamond->SetText(std::to_string(user.PropCount(Constant::Diamond_ID)));
    }

    static void ButtonClick(const std::string& name) {
        PlayClickSound();
        if (name == "AddPhysical")
            GameFunction::OpenScreen(Constant::CommonGetRewardDialog, {{"adRewardType", AdRewardType::Physical}});
    }

    static void GMButtonClick(const std::string& name) {
        // The switch is tested here as well as wherever the buttons are hidden, so a press grants
        // nothing while the tool is off.
        if (!GameSettings::Instance()->GM_TOOL_ENBALE) return;
        if (name == "gold") ApiHelper::GmGrantProps(Constant::Gold_ID, 1000);
        if (name == "diamond") ApiHelper::GmGrantProps(Constant::Diamond_ID, 10000);
        if (name == "energe") ApiHelper::GmGrantProps(Constant::Physical_ID, 20);
    }

    Ref<Label> mMoney, mEnerge, mDiamond;
};

REGISTER_CLASS(TopWeight);

}  // namespace keld
