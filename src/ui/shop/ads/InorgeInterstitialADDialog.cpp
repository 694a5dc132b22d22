/*
 * Runs the sale of the interstitial removal and shows the news that follows it. In the first
 * dialog, OnStart takes the first gift of the removal kind and shows either its buy button or the
 * bought note, and ButtonClick sends the purchase for that same gift. When it succeeds, the first
 * dialog opens the second and closes. The ticket shop's cells open the second one too, and may
 * hand it a function to run when it is left.
 */
#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantRoutes.h"
#include "app/core/DataConstant.h"
#include "app/core/MessageManager.h"
#include "app/dialog/BaseDialog.h"
#include "app/dialog/Screens.h"
#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/ui/Label.h"
#include "model/operations/Shop.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/shop/Prices.h"

namespace keld {

/// Sells the removal of the interstitial ads: the first gift of its kind. Once it is bought the dialog says so.
class InorgeInterstitialADDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mPriceTxt), FIELD(mBuyBtnObj), FIELD(mBuyAfterObj);
        fields.Method("ButtonClick", [this](const Value& param) { ButtonClick(param.ToString()); });
    }

    void OnStart() override {
        SetShown(mBuyBtnObj, true);
        SetShown(mBuyAfterObj, false);
        const auto removals = StaticDataInterface::ShopGift().GetShopGiftList(ShopGiftType::InorgeInterstitialAD);
        // Without a gift mShopGiftID stays empty, which also stops a "Buy" press in ButtonClick.
        if (removals.empty()) {
            SetShown(mBuyBtnObj, false);
            return ReportMissingRow("ShopGift", "of the interstitial removal kind");
        }
        mShopGiftID = removals.front()->GiftID;
        ShowShopPrice(*mPriceTxt, removals.front()->ProductionId);
        const ShopGiftInfo* bought =
            UserModel::Instance().FindShopGift(ShopGiftType::InorgeInterstitialAD, mShopGiftID);
        // A record alone is not enough here: its count must be at least 1.
        if (bought && bought->buyCount > 0) {
            SetShown(mBuyAfterObj, true);
            SetShown(mBuyBtnObj, false);
        }
    }

    void ButtonClick(const std::string& param) {
        PlayClickSound();
        if (param == "Close") return Close();
        if (param != "Buy" || mShopGiftID.empty()) return;
        ApiHelper::BuyShopGift(mShopGiftID, DataConstant::PurchasePosition_Shop,
                               WhileAlive(this, [this](int code, const GoodsList&) {
                                   // Any other code leaves the dialog open with the buy button
                                   // still shown.
                                   if (code != ResultCode::kDone) return;
                                   GameFunction::ShowTip("Purchase successful");
                                   MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_SIGN_RECIEVE);
                                   GameFunction::OpenScreen(Constant::BuyAfterInorgeInterstitialADDialog);
                                   Close();
                               }));
    }

    Ref<Label> mPriceTxt;
    Ref<Node> mBuyBtnObj, mBuyAfterObj;
    std::string mShopGiftID;
};

/// Tells the player that the interstitials are gone. Closing runs "callBack".
class BuyAfterInorgeInterstitialADDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
    }

    void ButtonClick() {
        // When the opener passed no "callBack" the function is empty and must not be called. With
        // one, as after the first ticket pack, the reward dialog is asked for before this one
        // closes.
        if (const auto onClose = GetParameter("callBack").To<std::function<void()>>()) onClose();
        PlayClickSound();
        Close();
    }
};

REGISTER_CLASS(InorgeInterstitialADDialog);
REGISTER_CLASS(BuyAfterInorgeInterstitialADDialog);

}  // namespace keld
