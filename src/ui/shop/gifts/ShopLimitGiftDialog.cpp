/*
 * Fills the popup of one offer and sells it. OnStart takes the gift ID from the parameters, and
 * Init reads the prices from the gift's table row and the rewards from the running offer. The
 * first reward leads the popup, as a driving car or as a large cell. The buttons all arrive in
 * ButtonClick, told apart by name, and a completed purchase closes the popup.
 */
#include "app/dialog/BaseDialog.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/CarTables.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "engine/animation/RigView.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/analytics/DataAnalyticsManager.h"
#include "model/record/UserModel.h"
#include "ui/shop/gifts/CarPreview.h"
#include "ui/shop/gifts/OfferTime.h"

namespace keld {

/// The popup of one timed offer ("giftID"), led by its main reward: a car drives in place of its cell.
class ShopLimitGiftDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mDiscountTxt), FIELD(mMainGoodItems), FIELD(mCarSkeletonG), FIELD(mCarSkeletonDataAssets);
        FIELD(mMainName), FIELD(mGoodsItemArray), FIELD(mDownTimeTxt), FIELD(mOrigonPriceTxt), FIELD(mPriceTxt);
        fields.Method("ButtonClick", [this](const Value& name) { ButtonClick(name.ToString()); });
    }

    void OnStart() override {
        DataAnalyticsManager::ShopAutoShow("limit_shop");
        if (GetParameter().Contains("giftID")) mGiftID = GetParameter("giftID").ToString();
        // Only the parameter's presence counts; its value is not read.
        if (GetParameter().Contains("isNotifyPushGift")) ApiHelper::GiftPushInfo(mGiftID);
        Init();
    }

    void Init() {
        const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(mGiftID);
        if (!gift) return ReportMissingRow("ShopGift", mGiftID);
        const GiftPushInfo* offer = UserModel::Instance().mGiftPushInfos.Find(mGiftID);
        if (!offer) return;
        // A copy of the list, so filling the popup does not depend on the offer's record staying
        // in place.
        const GoodsList rewards = offer->mGoodInfos;
        if (!rewards.empty()) ShowMainReward(rewards.front());
        // The cells get the whole list, so the leading reward is among them as well.
        FillGoodsCells(mGoodsItemArray, rewards);
        if (mOrigonPriceTxt) mOrigonPriceTxt->SetWritten([cents = gift->OrigonPrice] { return FormerPrice(cents); });
        if (mPriceTxt) ShowShopPrice(*mPriceTxt, gift->ProductionId);
        if (mDiscountTxt) ShowTableFigure(*mDiscountTxt, gift->ShowDiscount);
        mTimeLeft.Start(*this, [this] { ShowOfferTimeLeft(mDownTimeTxt.Get(), mGiftID); });
    }

    // Settles the name in steps: blank at first, then the prop's name, then the car's name if a
    // car is shown. A reward that is no prop therefore keeps a blank name.
    void ShowMainReward(const GoodsInfo& main) {
        mMainGoodInfo = main;
        if (mMainName) mMainName->SetText("");
        bool isCar = false;
        if (main.type == GoodsType::Props) {
            const auto* prop = StaticDataInterface::Props().GetProps(main.ID);
            if (!prop) ReportMissingRow("Prop", main.ID);
            if (prop && mMainName) mMainName->SetKey(prop->Name);
            // The order matters, as ShowCarPreview both tests and shows. It runs only with a prop
            // row and a view to draw in, and a false result falls back to the cell.
            isCar = prop && mCarSkeletonG && ShowCarPreview(*prop, *mCarSkeletonG, mCarSkeletonDataAssets);
            if (isCar) {
                if (const auto* car = StaticDataInterface::Car().GetCarData(prop->Parameter); car && mMainName)
                    mMainName->SetKey(car->Name);
            }
        }
        // Car and cell exclude each other, so each call sets both.
        SetShown(mCarSkeletonG, isCar);
        SetShown(mMainGoodItems, !isCar);
        if (isCar || !mMainGoodItems) return;
        mMainGoodItems->Init(main);
        mMainGoodItems->ShowCountTxt(false);
    }

    // A name other than these three only plays the click sound.
    void ButtonClick(const std::string& name) {
        PlayClickSound();
        if (name == "Close") return Close();
        if (name == "OpenMainMsg") return GameFunction::OpenGoodMsgDialog(mMainGoodInfo);
        if (name != "Buy") return;
        const auto* gift = StaticDataInterface::ShopGift().GetShopGiftData(mGiftID);
        if (!gift) return ReportMissingRow("ShopGift", mGiftID);
        if (IsOfferSoldOut(*gift)) return;
        ApiHelper::BuyShopGift(mGiftID, "shop_pushgift",
                               [self = Ref<ShopLimitGiftDialog>(this)](int code, const GoodsList& goods) {
                                   // A failed purchase leaves the popup open, so the player can
                                   // try again.
                                   if (code != ResultCode::kDone) return;
                                   AnnouncePurchase(goods);
                                   // The popup may have been closed before the reply came; the
                                   // goods are announced either way.
                                   if (self) self->Close();
                               });
    }

    Ref<Label> mDiscountTxt, mMainName, mDownTimeTxt, mOrigonPriceTxt, mPriceTxt;
    Ref<GoodsItem> mMainGoodItems;
    Ref<RigView> mCarSkeletonG;
    std::vector<Template> mCarSkeletonDataAssets;
    std::vector<Ref<GoodsItem>> mGoodsItemArray;
    std::string mGiftID;
    // Empty until ShowMainReward has run, which an offer without rewards never reaches.
    std::optional<GoodsInfo> mMainGoodInfo;
    Countdown mTimeLeft;
};

REGISTER_CLASS(ShopLimitGiftDialog);

}  // namespace keld
