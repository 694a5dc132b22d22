/*
 * Shows one offer with its three ways to get it, and sends the request for the one pressed.
 * OnStart looks up the offer by the dialog's parameter and draws each way with its own refresh
 * method. Each of these compares the offer's numbers with today's use in the user's record. After
 * a request only the part that belongs to it is drawn again.
 */
#include "app/core/DataConstant.h"
#include "app/dialog/BaseDialog.h"
#include "app/sdk/SDKManager.h"
#include "app/util/ViewHelper.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/GeneralTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/ApiHelper.h"
#include "model/GameFunction.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

constexpr const char* kAdButton = "Common/ImageBest/btn_ty_lan2.png";
constexpr const char* kExchangeButton = "Common/ImageBest/btn_ty_lan3.png";
// Shared by the ad and exchange buttons once no attempts are left.
constexpr const char* kSpentButton = "Common/ImageBest/btn_ty_lan4.png";

// Changes only the text and the picture; it does not stop presses, so WatchAd checks the count
// itself. The button turns to the spent look at 0 or below.
void ShowUsesLeft(Label& label, Image* button, int usesLeft, const char* availableLook) {
    SetNumberText(label, "Attempts Left Today:<number>", usesLeft);
    ViewHelper::UpdateSprite(usesLeft > 0 ? availableLook : kSpentButton, button);
}

}  // namespace

/// Offers the prop of "adRewardType" in three ways, each with a daily limit: free, for an ad, and in exchange.
class CommonGetRewardDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mFreeGoodsItem), FIELD(mRecieveObj), FIELD(mRecievedObj);
        FIELD(mAdGoodItem), FIELD(mAdCountTxt), FIELD(mAdBtnImg);
        FIELD(mChangeGoodItem), FIELD(mChangeCountTxt), FIELD(mChangeBtnImg);
        FIELD(mChangeCountPropImg), FIELD(mChangeCountResumeCountTxt);
        fields.Method("ButtonClick", [this](const Value& action) { ButtonClick(action.ToString()); });
    }

    void OnStart() override {
        mAdRewardType = GetParameter("adRewardType").ToEnum<AdRewardType>();
        mOffer = StaticDataInterface::AdReward().GetAdRewardDataByAdType(static_cast<int>(mAdRewardType));
        // The refresh methods read mOffer without a check, so they must not run without an offer.
        // The dialog then stays as laid out, and ButtonClick answers only Close.
        if (!mOffer) return;
        RefreshFree();
        RefreshAd();
        RefreshChange();
    }

    // Looks the record up at each call and returns a copy, so a refresh after a reward sees the
    // new counts.
    AdRewardInfo UsedToday() const { return UserModel::Instance().mAdRewardInfoDic.Get(mAdRewardType); }

    void ShowReward(GoodsItem& cell, int64_t count) const {
        // The cell stays as it was when no goods can be made for this prop and count.
        if (const auto goods = GameFunction::GetGoodsInfo(GoodsType::Props, mOffer->RewardID, count)) cell.Init(*goods);
    }

    void RefreshFree() {
        // The free reward can be taken once a day: a count of 0 shows the claim node, and 1 or
        // more shows the received one.
        SetShown(mRecieveObj, UsedToday().freeCount <= 0);
        SetShown(mRecievedObj, UsedToday().freeCount > 0);
        ShowReward(*mFreeGoodsItem, mOffer->DayRewardCount);
    }

    void RefreshAd() {
        // With 5 ads a day and 2 watched, 3 are left.
        const int usesLeft = mOffer->AdCount - UsedToday().adCount;
        ShowUsesLeft(*mAdCountTxt, mAdBtnImg, usesLeft, kAdButton);
        // The SDK is told about the button only while an ad can still be watched, and again at
        // each refresh, so also after a watched ad that leaves attempts.
        if (usesLeft > 0) SDKManager::Instance()->OnRewardedVideoButtonShown(DataConstant::AdPosition_NotEnoughItems);
        ShowReward(*mAdGoodItem, mOffer->AdRewardCount);
    }

    void RefreshChange() {
        const int usesLeft = mOffer->PropChangeCount - UsedToday().propChangeCount;
        ShowUsesLeft(*mChangeCountTxt, mChangeBtnImg, usesLeft, kExchangeButton);
        // The price is drawn apart from the reward: this number and the icon below are what the
        // player pays, the cell at the end is what they get. Without a prop row the icon is not
        // changed.
        mChangeCountResumeCountTxt->SetText(std::to_string(mOffer->PropChangeCosumeCount));
        if (const auto* price = StaticDataInterface::Props().GetProps(mOffer->PropChangeCosumeID))
            ShowPropIcon(mChangeCountPropImg, price->SmallIcon);
        ShowReward(*mChangeGoodItem, mOffer->PropChangeGetRewardCount);
    }

    void ButtonClick(const std::string& action) {
        PlayClickSound();
        if (action == "Close") return Close();
        // Close is handled above, so the dialog can be left even without an offer; everything
        // below needs one.
        if (!mOffer) return;
        if (action == "FreeBtn") {
            // ShowRewardsThen gets the redraw of the free part alone, as this request uses up only
            // the free count.
            ApiHelper::RecieveCommomPropReward(mAdRewardType, RewardRecieveType::Free,
                                               ShowRewardsThen(*this, [this] { RefreshFree(); }));
        } else if (action == "ChangeBtn") {
            ApiHelper::RecieveCommomPropReward(mAdRewardType, RewardRecieveType::PropChange,
                                               ShowRewardsThen(*this, [this] { RefreshChange(); }));
        } else if (action == "AdBtn") {
            WatchAd();
        }
    }

    void WatchAd() {
        // Checked before the ad starts, so that nobody watches one that is over the daily limit.
        if (UsedToday().adCount >= mOffer->AdCount) return GameFunction::ShowTip("no ad count");
        // The grant holds nothing of this dialog, which may have closed by the end of the ad.
        const auto grant = [type = mAdRewardType, answer = ShowRewardsThen(*this, [this] { RefreshAd(); })] {
            // Uses only the captured type and answer, both made while the dialog was still open.
            ApiHelper::RecieveCommomPropReward(type, RewardRecieveType::Ad, answer);
        };
        // The reward is requested from inside grant, which is handed to the ad call and not run
        // here.
        GameFunction::ShowRewardAd(DataConstant::AdPosition_NotEnoughItems, grant);
    }

    Ref<GoodsItem> mFreeGoodsItem, mAdGoodItem, mChangeGoodItem;
    Ref<Node> mRecieveObj, mRecievedObj;
    Ref<Label> mAdCountTxt, mChangeCountTxt, mChangeCountResumeCountTxt;
    Ref<Image> mAdBtnImg, mChangeBtnImg, mChangeCountPropImg;
    AdRewardType mAdRewardType = AdRewardType::None;
    const Static_AdReward_t* mOffer = nullptr;
};

REGISTER_CLASS(CommonGetRewardDialog);

}  // namespace keld
