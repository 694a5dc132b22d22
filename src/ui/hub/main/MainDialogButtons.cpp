// The buttons of the main page that lead to other screens.

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantFunctions.h"
#include "app/core/GameSettings.h"
#include "cells/ScreenHelpers.h"
#include "config/ChapterTables.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "ui/hub/main/MainDialog.h"

namespace keld {
namespace {

struct FeatureButton {
    std::string_view action;
    const char* dialog;
    /// Null for a feature that is always open.
    const char* unlockKey = nullptr;
};

constexpr FeatureButton kFeatureButtons[] = {
    {"SignIn", Constant::SignInDialog, Constant::Function_Key_Sign},
    {"HangBtn", Constant::HangeUpDialog, Constant::Function_Key_HangUp},
    {"Car", Constant::CarListDialog, Constant::Function_Key_Car},
    {"NewGift", Constant::ThreeDayDialog, Constant::Function_Key_NewGift},
    {"SevenTaskBtn", Constant::SevenDayTaskDialog, Constant::Function_Key_SevenDayTask},
    {"Vip", Constant::ShopVipDialog, Constant::Function_Key_Vip},
    {"setting", Constant::SettingDialog},
    {"FundBtn", Constant::FundsDialog},
    {"LimitGiftBtn", Constant::ShopLimitGiftListDialog},
    {"InorgeAd", Constant::ShopInorgeAdDialog},
    {"InorgeInterstitialAd", Constant::InorgeInterstitialADDialog},
};

/// Counts the player's chapter as won without playing it.
void PassChapter() {
    const int chapterID = UserModel::Instance().mChapterID;
    ApiHelper::StartBattle(chapterID, false, [chapterID](int started, const BattleChapterData&) {
        if (started != ResultCode::kDone) return;
        const std::vector<int>& levels = StaticDataInterface::Chapter().GetChapterData(chapterID)->LevelIds;
        if (levels.empty()) return ReportMissingEntry("levels", 0);
        ApiHelper::EndBattle(chapterID, levels.back(), true, 0, [](int ended, const GoodsList&) {
            if (ended == ResultCode::kDone) GameFunction::ShowTip("GM跳关");
        });
    });
}

}  // namespace

void MainDialog::RefreshBtn() {
    SetShown(mVipBtnObj, GameFunction::IsUnlockFunction(Constant::Function_Key_Vip));
    SetShown(mGMObj, GameSettings::Instance()->GM_TOOL_ENBALE);
}

void MainDialog::OpenFeature(const std::string& name) {
    using GameFunction::OpenScreen;
    const auto* button = std::ranges::find(kFeatureButtons, name, &FeatureButton::action);
    if (button != std::end(kFeatureButtons)) {
        if (!button->unlockKey || GameFunction::IsUnlockFunction(button->unlockKey, true)) OpenScreen(button->dialog);
    } else if (name == "ChangeCar") {
        const std::function<void(const std::string&)> onWarCarCallBack =
            WhileAlive(this, [this](const std::string&) { RefreshCar(); });
        OpenScreen(Constant::CarListDialog, {{"callBack", onWarCarCallBack}});
    } else if (name == "AdGiftBtn") {
        if (const ShopGiftInfo* pack = UserModel::Instance().FirstShopGift(ShopGiftType::AdPack))
            OpenScreen(Constant::ShopAdGiftDialog, {{"giftID", pack->shopID}});
    } else if (name == "notOpen") {
        GameFunction::ShowTip("Not open yet");
    }
}

void MainDialog::GMBTNCLICK(const std::string& param) {
    if (!GameSettings::Instance()->GM_TOOL_ENBALE) return;
    if (param == "Pass") PassChapter();
    if (param == "GMTool") GameFunction::OpenScreen(Constant::GMPropsListDialog);
}

}  // namespace keld
