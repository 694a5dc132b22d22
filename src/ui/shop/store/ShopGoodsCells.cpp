/*
 * Fills the two kinds of goods cell and sends their purchases. Each Init stores the ID, hides the
 * cell while its chapter condition is unmet, and otherwise draws price and reward from the Shop
 * table; the daily cell adds discount, quota and sold-out mark from the player's record.
 * ButtonClick buys the ID that Init stored last, so Init has to run first.
 */
#include "ui/shop/store/ShopGoodsCells.h"

#include <fmt/format.h>

#include "app/util/ViewHelper.h"
#include "cells/GoodsItem.h"
#include "cells/ScreenHelpers.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/operations/Shop.h"
#include "model/record/UserModel.h"
#include "model/rules/common/NumberText.h"
#include "model/rules/rewards/Rewards.h"
#include "model/rules/shop/Prices.h"
#include "publisher/localization/Figures.h"

namespace keld {
namespace {

/// A daily good with this quota may be bought without limit.
constexpr int kNoQuota = 0;

// The comparison is strict: a good with UnlockChapterID 3 is still hidden at chapter 3 and appears
// at chapter 4.
bool IsUnlocked(const Static_Shop_t& good) { return good.UnlockChapterID < UserModel::Instance().mChapterID; }

/// Shows the small icon of the prop that pays for a good; false when the Prop table lacks it.
bool ShowPriceIcon(Image* icon, const std::string& propID) {
    const auto* prop = StaticDataInterface::Props().GetProps(propID);
    if (!prop) return false;
    ViewHelper::UpdateSprite("Common/ImageRes/PropIcons/" + prop->SmallIcon + ".png", icon);
    return true;
}

}  // namespace

REGISTER_CLASS(DayShopItem);
REGISTER_CLASS(ShopItem);

void DayShopItem::Describe(Fields& fields) {
    FIELD(mNameTxt), FIELD(mGoodItems), FIELD(mLimitCountTxt), FIELD(mBuyNeedPropImg), FIELD(mBuyNeedPropCount);
    FIELD(mDiscountCountTxt), FIELD(mSaleOutSignObj);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void DayShopItem::Init(const std::string& shopId) {
    mShopID = shopId;
    const auto* good = StaticDataInterface::Shop().GetShopGoodsData(mShopID);
    if (!good) return ReportMissingRow("Shop", mShopID);
    // A cell that a refresh fills again must show, whatever it showed before.
    GetNode().SetActive(IsUnlocked(*good));
    if (!IsUnlocked(*good)) return;
    const ShopGoodInfo offer = UserModel::Instance().mDailyShopGoodInfoDic.Get(mShopID);
    mNameTxt->SetKey(good->GoodsName);

    // This is the price after the player's current discount, whereas ShopItem shows the table's
    // cost unchanged.
    mBuyNeedPropCount->SetText(std::to_string(GameFunction::GetDiscountPrice(good->CostGoodsCount, offer.discount)));
    // A missing price icon is reported but does not stop the rest of the cell from being drawn.
    if (!ShowPriceIcon(mBuyNeedPropImg, good->CostGoodsID)) ReportMissingRow("Prop", good->CostGoodsID);

    const bool isLimited = good->QuotaCount != kNoQuota;
    // With a quota of 5 and 2 bought the label reads 3/5. For an unlimited good the result means
    // nothing: quota 0 with 2 bought gives -2, which is why the sold-out test asks isLimited
    // first.
    const int left = good->QuotaCount - offer.buyCount;
    SetShown(mLimitCountTxt, isLimited);
    if (isLimited) SetNumberText(*mLimitCountTxt, "Limit:<number>", fmt::format("{}/{}", left, good->QuotaCount));
    const bool isSoldOut = isLimited && left <= 0;
    SetShown(mSaleOutSignObj, isSoldOut);
    // The price gives way to the sold-out mark, and hiding the parent takes the surroundings of
    // the label with it.
    SetParentShown(mBuyNeedPropCount, !isSoldOut);

    SetParentShown(mDiscountCountTxt, offer.discount != 0);
    // The discount is a fraction, so 0.25 becomes 25 percent. A remainder is cut off and not
    // rounded: 0.125 gives 12.
    const int discount = Truncate<int>(offer.discount * 100.0f);
    // The label receives a function that asks for the current Figures when it runs, so the number
    // is captured by value to outlast this call.
    mDiscountCountTxt->SetWritten([discount] { return Figures::Current().Percent(discount); });

    const auto reward = GameFunction::GetGoodsInfo(good->RewardType, good->RewardID, good->RewardCount);
    // Price, quota and discount are already drawn here, so a missing reward leaves out only the
    // goods picture.
    if (!reward) return ReportMissingRow("Prop", good->RewardID);
    mGoodItems->Init(*reward);
}

void DayShopItem::ButtonClick() {
    PlayClickSound();
    const std::string shopID = mShopID;
    // The follow-up fills the cell again because a purchase changes the quota left. It uses the
    // captured ID, and so shows the good that was bought whatever mShopID holds by then.
    ApiHelper::BuyShopGood(shopID, ShowRewardsThen(*this, [this, shopID] { Init(shopID); }));
}

void ShopItem::Describe(Fields& fields) {
    FIELD(mBgImg), FIELD(mIcon), FIELD(mNumberCountTxt), FIELD(mNeedIcon), FIELD(mNeedCountText);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void ShopItem::Init(const std::string& shopID) {
    mShopID = shopID;
    const auto* good = StaticDataInterface::Shop().GetShopGoodsData(mShopID);
    if (!good) return ReportMissingRow("Shop", mShopID);
    GetNode().SetActive(IsUnlocked(*good));
    if (!IsUnlocked(*good)) return;
    // Resolved before any drawing, unlike in the daily cell, because the amount label is written
    // from the reward's count.
    const auto reward = GameFunction::GetGoodsInfo(good->RewardType, good->RewardID, good->RewardCount);
    if (!reward) return ReportMissingRow("Prop", good->RewardID);
    ViewHelper::UpdateSprite("Dialog/ShopDialog/Res/" + good->GoodsIcon + ".png", mIcon);
    mNumberCountTxt->SetText(GameFunction::GetScienceNumberFont(reward->count));
    mNeedCountText->SetText(std::to_string(good->CostGoodsCount));
    ShowPriceIcon(mNeedIcon, good->CostGoodsID);
}

void ShopItem::ButtonClick() {
    PlayClickSound();
    // No follow-up is passed: this cell shows neither a quota nor a discount that a purchase could
    // change.
    ApiHelper::BuyShopGood(mShopID, ShowRewardsThen(*this));
}

}  // namespace keld
