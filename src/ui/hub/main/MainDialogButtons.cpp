// The buttons of the main page that lead to other screens.

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantFunctions.h"
#include "app/core/GameSettings.h"
#include "app/remote/RemoteConfigLoader.h"
#include "cells/ScreenHelpers.h"
#include "config/ChapterTables.h"
#include "config/ShopTables.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"
#include "ui/hub/main/LimitGiftBtnItem.h"
#include "ui/hub/main/MainDialog.h"
#include "ui/hub/main/MainOffers.h"

namespace keld {
namespace {

// One row of the table that OpenFeature searches by `action`.
struct FeatureButton {
    std::string_view action;
    const char* dialog;
    /// Null for a feature that is always open.
    const char* unlockKey = nullptr;
};

// A row without a third value has a null `unlockKey`, so "setting" or "FundBtn" opens with no
// unlock check. Actions that pass arguments to their screen, or open none, are branches in
// OpenFeature instead.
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

constexpr float kLimitButtonScale = 0.85f;

bool IsOpen(const char* key) { return GameFunction::IsUnlockFunction(key); }

bool HasVipRight(VipEntryType right) { return GameFunction::HasVipEntry(right); }

/// Whether the timed offer's button goes into the right column rather than the left.
bool IsRightColumnOffer(const std::string& giftID) {
    const auto* push = StaticDataInterface::ShopGiftPush().GetShopGiftPushData(giftID);
    // An offer without a push row counts as None and so goes right. CarGift and VipRandom go left,
    // while NewCard, for example, goes right. RefreshLimitBtnObj asks only after IsLimitGift has
    // found the row.
    const auto kind = push ? static_cast<PayShopGiftType>(push->GiftType) : PayShopGiftType::None;
    return kind != PayShopGiftType::CarGift && kind != PayShopGiftType::VipRandom;
}

/// Counts the player's chapter as won without playing it.
void PassChapter() {
    // The ID is copied into both callbacks, so the start, the level list and the end all speak of
    // one chapter even if the player's record changes in between.
    const int chapterID = UserModel::Instance().mChapterID;
    ApiHelper::StartBattle(chapterID, false, [chapterID](int started, const BattleChapterData&) {
        // The run must be granted before it can be ended; a refused start stops here without a
        // tip.
        if (started != ResultCode::kDone) return;
        const std::vector<int>& levels = StaticDataInterface::Chapter().GetChapterData(chapterID)->LevelIds;
        if (levels.empty()) return ReportMissingEntry("levels", 0);
        // The chapter is ended at its last level: with LevelIds of 11, 12 and 13, level 13 is
        // reported.
        ApiHelper::EndBattle(chapterID, levels.back(), true, 0, [](int ended, const GoodsList&) {
            if (ended == ResultCode::kDone) GameFunction::ShowTip("GM跳关");
        });
    });
}

}  // namespace

// Sets each button's visibility from the player's record and the remote settings. The order
// matters for the three-day gift: its button is shown by its unlock first, and RefreshThreeDayTime
// may then hide it again.
void MainDialog::RefreshBtn() {
    using namespace Constant;
    // The check-in and the challenge, like the garage and the idle rewards, show their locks while closed: their
    // covers are their RedWeights'.
    SetShown(mVipBtnObj, IsOpen(Function_Key_Vip));
    SetShown(mThreeDayGiftBtnObj, IsOpen(Function_Key_NewGift));
    const auto* threeDay = StaticDataInterface::ShopGiftPush().GetShopGiftPushData("ThreeDayGift1");
    // A looping gift has no end to count down to, so its countdown is made transparent through the
    // alpha, apart from the showing and hiding of its box below.
    if (threeDay && mThreeDownTimeCanvasG) mThreeDownTimeCanvasG->SetAlpha(threeDay->IsLoopTime == 1 ? 0 : 1);
    // Comes before the tests of `mThreeDayTimeSpan` below, so that they already see a window begun
    // by this call.
    if (IsOpen(Function_Key_NewGift)) UserModel::Instance().StartThreeDayWindow();
    // The missing row is reported only once the window has begun, as the countdown needs it from
    // then on.
    if (!threeDay && UserModel::Instance().mThreeDayTimeSpan != kNotStarted)
        ReportMissingRow("ShopGiftPush", "ThreeDayGift1");
    if (MainOffers::IsThreeDayGiftBought()) {
        // Hides the box around the label, not just the text. A bought gift skips
        // RefreshThreeDayTime here, so its button stays even when the window is over. If the gift
        // is neither bought nor begun, the box is left as it was.
        SetParentShown(mThreeDownTimeTxt, false);
    } else if (UserModel::Instance().mThreeDayTimeSpan != kNotStarted) {
        SetParentShown(mThreeDownTimeTxt, true);
        RefreshThreeDayTime();
    }
    RefreshAdPackBtn();
    // One button serves three features, so a single unlocked one is enough to show it.
    SetShown(mPassObj, IsOpen(Function_Key_FunctionBattlePass) || IsOpen(Function_Key_FunctionChapterFund) ||
                           IsOpen(Function_Key_FunctionTalentFund));
    RefreshInorgeBtns();
    SetShown(mLimitGiftListBtn, MainOffers::IsShowLimitGiftObj());
    SetShown(mGMObj, GameSettings::Instance()->GM_TOOL_ENBALE);
}

void MainDialog::RefreshInorgeBtns() {
    const RemoteConfigLoader& remote = *RemoteConfigLoader::Instance();
    SetShown(mInorgeAdPackBtn, remote.mRemoteConfigAdFreeCard.RvSkipTicketEnable &&
                                   !HasVipRight(VipEntryType::InorgeAD) &&
                                   IsOpen(Constant::Function_Key_FunctionOpenShopInorgeAdDialog));
    // Hidden before the early return, so that switching interstitial ads off in the remote
    // settings also takes away the offer to remove them.
    SetShown(mInorgeInterstitialADOBj, false);
    if (!remote.mRemoteConfigInterstitialAd.InterstitialAdEnable) return;
    // A null record means no purchase, like a `buyCount` of 0; from 1 on the button stays hidden.
    const ShopGiftInfo* removal = UserModel::Instance().FirstShopGift(ShopGiftType::InorgeInterstitialAD);
    SetShown(mInorgeInterstitialADOBj, remote.mRemoteConfigRemoveInterstitialAd.RemoveByDesignatedIAP &&
                                           !(removal && removal->buyCount >= 1) &&
                                           !HasVipRight(VipEntryType::CloseIntervalAD));
}

void MainDialog::RefreshAdPackBtn() {
    SetShown(mAdGiftObj, MainOffers::IsShowAdPackLimit());
    if (mAdGiftDownTimeTxt) mAdGiftDownTimeTxt->SetText(MainOffers::GetAdPackDownTime());
    // The red dot and the countdown take turns: once the pack is ready to claim, the dot replaces
    // the time left.
    const bool isRed = MainOffers::IsAdPackRed();
    SetShown(mAdGiftRedObj, isRed);
    SetParentShown(mAdGiftDownTimeTxt, !isRed);
}

void MainDialog::RefreshThreeDayTime() {
    if (UserModel::Instance().mThreeDayTimeSpan == kNotStarted) return;
    if (mThreeDownTimeTxt) mThreeDownTimeTxt->SetText(MainOffers::GetThreeDayDownTime());
    // Returns before the window is tested, so a bought gift loses its countdown but keeps its
    // button.
    if (MainOffers::IsThreeDayGiftBought()) return SetParentShown(mThreeDownTimeTxt, false);
    if (MainOffers::IsThreeDayWindowOver()) SetShown(mThreeDayGiftBtnObj, false);
}

// Adds a button for each fitting offer and does not clear the columns first, so it expects columns
// that do not hold these buttons yet.
void MainDialog::RefreshLimitBtnObj() {
    if (!mLimitGiftBtnItem) return ReportMissingEntry("mLimitGiftBtnItem", 0);
    for (const std::string& giftID : UserModel::Instance().mGiftPushInfos.Keys()) {
        if (!MainOffers::IsLimitGift(giftID)) continue;
        Node* column = IsRightColumnOffer(giftID) ? mLimitGiftRightParent.Get() : mLimitGiftLeftParent.Get();
        if (!column) continue;
        Node* button = mLimitGiftBtnItem.Instantiate(column);
        button->SetLocalScale(kLimitButtonScale);
        button->Get<LimitGiftBtnItem>()->Init(giftID);
    }
}

// Looks in the table first, then tries the special actions; a name that matches neither does
// nothing.
void MainDialog::OpenFeature(const std::string& name) {
    using GameFunction::OpenScreen;
    const auto* button = std::ranges::find(kFeatureButtons, name, &FeatureButton::action);
    if (button != std::end(kFeatureButtons)) {
        if (!button->unlockKey || GameFunction::IsUnlockFunction(button->unlockKey, true)) OpenScreen(button->dialog);
    } else if (name == "ChangeCar") {
        // "ChangeCar" opens the same list as "Car", but without the unlock check and with a
        // callback that redraws the parked car. The callback holds a bare `this` and runs later,
        // hence WhileAlive.
        const std::function<void(const std::string&)> onWarCarCallBack =
            WhileAlive(this, [this](const std::string&) { RefreshCar(); });
        OpenScreen(Constant::CarListDialog, {{"callBack", onWarCarCallBack}});
    } else if (name == "AdGiftBtn") {
        // Without an ad pack record there is no `giftID` to pass, so nothing opens.
        if (const ShopGiftInfo* pack = UserModel::Instance().FirstShopGift(ShopGiftType::AdPack))
            OpenScreen(Constant::ShopAdGiftDialog, {{"giftID", pack->shopID}});
    } else if (name == "notOpen") {
        GameFunction::ShowTip("Not open yet");
    }
}

void MainDialog::GMBTNCLICK(const std::string& param) {
    // RefreshBtn hides the tool buttons under the same setting; testing it here too makes the
    // action itself do nothing while the setting is off.
    if (!GameSettings::Instance()->GM_TOOL_ENBALE) return;
    if (param == "Pass") PassChapter();
    if (param == "GMTool") GameFunction::OpenScreen(Constant::GMPropsListDialog);
}

}  // namespace keld
