/*
 * Shows how far a gift earned by watching ads has come, what it gives and how long it lasts, and
 * lets the player claim it. OnStart finds the gift's row and fills the dialog in order: progress,
 * reward, then the countdown, which calls RefreshTime. Progress comes from the player's gift
 * record, whose buyCount serves here as the number of ads watched. A claim goes through
 * RecieveAdPack and closes the dialog only when it succeeds.
 */
#include "app/core/ConstantRoutes.h"
#include "app/core/MessageManager.h"
#include "app/dialog/BaseDialog.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/CarTables.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "engine/animation/RigView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/analytics/DataAnalyticsManager.h"
#include "model/operations/Offers.h"
#include "model/record/UserModel.h"
#include "model/rules/common/TimeTexts.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/rewards/Rewards.h"
#include "ui/hub/garage/CarLooks.h"

namespace keld {
namespace {

// The table rows hold these kinds as plain numbers, so the enum values are cast for comparing.
constexpr int kPropReward = static_cast<int>(GoodsType::Props);
constexpr int kCarProp = static_cast<int>(PropType::UnlockCar);
// Indexes into mGetBtnSprites, whose order must match.
constexpr int kNotEarnedSprite = 0, kEarnedSprite = 1;

}  // namespace

/// The ad pack: a gift that fills as the player watches rewarded ads anywhere, and is claimed once when full.
/// "giftID" names it; "isNotifyPushGift", with any value, says that its push opened it.
class ShopAdGiftDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mCarSkeletonG), FIELD(mSkeletonDataAsset), FIELD(mNameTxt), FIELD(mDesTxt), FIELD(mFillImg);
        FIELD(mFillCountTxt), FIELD(mDownTimeTxt), FIELD(mGetBtnImg), FIELD(mGetBtnSprites), FIELD(mGoodItem);
        fields.Method("ButtonClick", [this](const Value& param) { ButtonClick(param.ToString()); });
    }

    void OnStart() override {
        mGiftID = GetParameter("giftID").ToString();
        DataAnalyticsManager::ShopAutoShow("ad_pack_shop");
        if (GetParameter().Contains("isNotifyPushGift")) ApiHelper::GiftPushInfo(mGiftID);
        // Hidden before the row is looked up, so that an early return leaves no empty countdown on
        // show.
        SetParentShown(mDownTimeTxt, false);

        const auto* pack = StaticDataInterface::ShopGift().GetShopGiftData(mGiftID);
        if (!pack) return ReportMissingRow("ShopGift", mGiftID);
        mNameTxt->SetKey(pack->Name);
        ShowProgress(*pack);
        if (!ShowReward(*pack)) return;
        mTimeLeft.Start(*this, [this] { RefreshTime(); });
    }

    void ShowProgress(const Static_ShopGift_t& pack) {
        const auto* entry = UserModel::Instance().FindShopGift(static_cast<ShopGiftType>(pack.GiftKind), pack.GiftID);
        // With 5 ads needed, 7 recorded show as 5/5 with a full bar, and no record shows as 0/5. A
        // need of 0 or less becomes 0, which shows 0/0 with an empty bar and does not count as
        // earned.
        const int64_t needed = std::max<int64_t>(pack.BuyCount, 0);
        const int64_t watched = std::min<int64_t>(entry ? entry->buyCount : 0, needed);
        mDesTxt->SetKey("Watch an ad anywhere to claim reward");
        // The check avoids dividing by zero, and the casts keep the fraction: 2 of 5 fills 0.4 of
        // the bar, where whole numbers would give 0.
        mFillImg->SetFillAmount(needed > 0 ? static_cast<float>(watched) / static_cast<float>(needed) : 0.0f);
        mFillCountTxt->SetText(fmt::format("{0}/{1}", watched, needed));
        const bool earned = needed > 0 && watched >= needed;
        ShowListedPicture(*mGetBtnImg, mGetBtnSprites, earned ? kEarnedSprite : kNotEarnedSprite);
    }

    /// False when the car that the pack gives has no row, which leaves the cell and the countdown empty.
    bool ShowReward(const Static_ShopGift_t& pack) {
        SetShown(mCarSkeletonG, false);
        // A reward that is not a prop leaves the cell as it is, and the countdown still starts.
        if (pack.FirstRewardType != kPropReward) return true;
        const auto* prop = StaticDataInterface::Props().GetProps(pack.FirstRewardID);
        if (!prop) {
            ReportMissingRow("Prop", pack.FirstRewardID);
            return true;
        }
        // Props other than cars go into the cell with their count; if GetGoodsInfo yields nothing,
        // the cell is not filled.
        if (prop->Type != kCarProp) {
            if (const auto reward =
                    GameFunction::GetGoodsInfo(GoodsType::Props, pack.FirstRewardID, pack.FirstRewardCount)) {
                mGoodItem->Init(*reward);
            }
            return true;
        }
        // For a car prop, Parameter holds the id of the car's row.
        const auto* car = StaticDataInterface::Car().GetCarData(prop->Parameter);
        if (!car) {
            ReportMissingRow("Car", prop->Parameter);
            SetShown(mGoodItem, false);
            return false;
        }
        SetShown(mCarSkeletonG, true);
        CarLooks::ShowLook(*car, *mCarSkeletonG, mSkeletonDataAsset);
        // The cell shows one car, whatever FirstRewardCount says.
        mGoodItem->Init(GoodsInfo{GoodsType::Props, pack.FirstRewardID, 1});
        return true;
    }

    /// The offer is looked up on every tick: it may have ended meanwhile.
    void RefreshTime() {
        const GiftPushInfo* offer = UserModel::Instance().mGiftPushInfos.Find(mGiftID);
        // A limitTime below 0 means that the offer has no end: -1 hides the countdown, while 0
        // still shows it.
        const bool hasEnd = offer && offer->limitTime >= 0;
        SetParentShown(mDownTimeTxt, hasEnd);
        if (hasEnd) mDownTimeTxt->SetText(GameFunction::ShowRuleTimeSpan(offer->limitTime));
    }

    void ButtonClick(const std::string& param) {
        PlayClickSound();
        if (param == "close") {
            Close();
        } else if (param == "get") {
            // The request is sent whichever picture the button has, and the returned code decides.
            // On a failure the dialog stays open.
            ApiHelper::RecieveAdPack(mGiftID, WhileAlive(this, [this](int code) {
                                         if (code != ResultCode::kDone) return;
                                         GameFunction::ShowTip("Claim Successful");
                                         MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CHANGE_CAR);
                                         Close();
                                     }));
        }
    }

    Ref<RigView> mCarSkeletonG;
    std::vector<Template> mSkeletonDataAsset;
    Ref<Label> mNameTxt, mDesTxt, mFillCountTxt, mDownTimeTxt;
    Ref<Image> mFillImg, mGetBtnImg;
    std::vector<Picture> mGetBtnSprites;
    Ref<GoodsItem> mGoodItem;
    std::string mGiftID;
    Countdown mTimeLeft;
};

REGISTER_CLASS(ShopAdGiftDialog);

}  // namespace keld
