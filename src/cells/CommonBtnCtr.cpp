/*
 * Draws one buy button from the player's counters for a shop id and passes taps to a callback.
 * Init stores the id and callback, hides the four payment layouts, asks GetGoodRuleType which one
 * applies and shows it; the ad layout is then filled by RefreshAd, which also runs each frame.
 * ButtonClick calls the callback and then Init again, so the button follows what the tap changed.
 */
#include "cells/CommonBtnCtr.h"

#include <fmt/format.h>

#include "app/util/Utils.h"
#include "cells/ScreenHelpers.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "engine/core/Logging.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/record/UserModel.h"
#include "model/rules/shop/ShopRules.h"

namespace keld {
namespace {

constexpr int kUsableSprite = 0;
constexpr int kGreyedSprite = 1;
constexpr int kNoKeyLimit = -1;

std::string OpenCountText(int64_t count) { return fmt::format("X{}", count); }

}  // namespace

REGISTER_CLASS(CommonBtnCtr);

void CommonBtnCtr::Describe(Fields& fields) {
    FIELD(mBtnBgImg), FIELD(mBtnBgSprites), FIELD(mFreeObj), FIELD(mExclusivePropObj);
    FIELD(mExclusivePropOpenCountTxt), FIELD(mIsShowOpenCountTxt), FIELD(mIsShowExclusivePropRed);
    FIELD(mExclusivePropRed), FIELD(mExclusivePropCount), FIELD(mLimitExclusiveRemainObj), FIELD(mExclusivePropImg);
    FIELD(mAdObj), FIELD(mAdLabelTxt), FIELD(mAdCdTxt), FIELD(mAdRedObj), FIELD(mCommonPropObj);
    FIELD(mCommonPropCountTxt);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

const GoodRuleInfo* CommonBtnCtr::Counters() const { return UserModel::Instance().mGoodRuleInfoDic.Find(mShopID); }

void CommonBtnCtr::Init(const std::string& shopID, ClickCallback clickCallBack) {
    // The caller may pass this button's own members, and the callback may be the one that is running.
    std::string id = shopID;
    mShopID = std::move(id);
    mClickCallBack = std::move(clickCallBack);
    // An ad is only offered while the ad layout says so; a button that left it must not show one.
    mIsLookAd = false;
    const GoodRuleInfo* counters = Counters();
    if (!counters) {
        LogError("不是规则按钮: {}", mShopID);
        return;
    }
    for (Node* layout : {mFreeObj.Get(), mExclusivePropObj.Get(), mAdObj.Get(), mCommonPropObj.Get()})
        SetShown(layout, false);
    const GoodRulePayment payment = GameFunction::GetGoodRuleType(counters);
    mCurGoodRuleType = payment.type;
    SetShown(mExclusivePropRed, false);
    // Only the free and key layouts take this flag: RefreshAd greys an ad button by its cooldown,
    // and a currency button keeps the usable background.
    const bool greyed = payment.value <= 0;
    switch (payment.type) {
        case GoodRuleType::Free: ShowFree(greyed); break;
        case GoodRuleType::ExclusiveProp: ShowExclusiveProp(greyed); break;
        case GoodRuleType::Ad: SetShown(mAdObj, true); break;
        case GoodRuleType::CommonProp: ShowCommonProp(); break;
        case GoodRuleType::None: break;
    }
    // Fills in the ad layout that the switch has just shown; for the other ways of paying it
    // returns at once because mAdObj is hidden.
    RefreshAd();
}

void CommonBtnCtr::ShowBackground(bool greyed) {
    if (mBtnBgImg) ShowListedPicture(*mBtnBgImg, mBtnBgSprites, greyed ? kGreyedSprite : kUsableSprite);
}

void CommonBtnCtr::ShowFree(bool greyed) {
    SetShown(mFreeObj, true);
    ShowBackground(greyed);
}

void CommonBtnCtr::ShowExclusiveProp(bool greyed) {
    SetShown(mExclusivePropObj, true);
    const auto* rule = StaticDataInterface::ShopBuyRule().GetShopBuyRule(mShopID);
    if (!rule) return ReportMissingRow("ShopBuyRule", mShopID);
    const int64_t held = UserModel::Instance().PropCount(rule->ExclusivePropID);
    const bool hasLimit = rule->LimitUseExclusivePropCount != kNoKeyLimit;
    ShowBackground(greyed);
    SetParentShown(mExclusivePropCount, true);
    SetShown(mLimitExclusiveRemainObj, false);
    SetShown(mExclusivePropRed, mIsShowExclusivePropRed && held != 0);
    // With a limit set and the button not greyed, the rule's own count is shown, otherwise the
    // keys held. With ExclusivePropCounts 1 and 5 keys held, a limited box reads 1 and X1, an
    // unlimited one 5 and X5.
    if (mExclusivePropCount)
        mExclusivePropCount->SetText(std::to_string(!greyed && hasLimit ? rule->ExclusivePropCounts : held));
    if (mIsShowOpenCountTxt && mExclusivePropOpenCountTxt) {
        // A greyed button with no keys still reads X1, not X0.
        const bool showsOne = (greyed && held == 0) || (!greyed && hasLimit);
        mExclusivePropOpenCountTxt->SetText(OpenCountText(showsOne ? 1 : held));
    }
    const auto* key = StaticDataInterface::Props().GetProps(rule->ExclusivePropID);
    if (!key) return ReportMissingRow("Prop", rule->ExclusivePropID);
    ShowPropIcon(mExclusivePropImg, key->SmallIcon);
}

void CommonBtnCtr::ShowCommonProp() {
    SetShown(mCommonPropObj, true);
    ShowBackground(false);
    const auto* rule = StaticDataInterface::ShopBuyRule().GetShopBuyRule(mShopID);
    if (!rule) return ReportMissingRow("ShopBuyRule", mShopID);
    if (mCommonPropCountTxt) mCommonPropCountTxt->SetText(std::to_string(rule->CommonPropCount));
}

void CommonBtnCtr::RefreshAd() {
    // Runs every frame, so it has to leave at once unless the ad layout is up; otherwise it would
    // overwrite the background that another layout chose.
    if (!mAdObj || !mAdObj->IsActiveSelf()) return;
    const GoodRuleInfo* counters = Counters();
    const auto* rule = StaticDataInterface::ShopBuyRule().GetShopBuyRule(mShopID);
    if (!counters || !rule) return;
    const bool coolingDown = counters->adCD != 0;
    // With adCD 0, 2 ads left and AdCount 5, the label reads 2/5 and a tap should show an ad; with
    // adCD at 30 the time is shown instead and no ad is offered.
    mIsLookAd = !coolingDown && counters->adCount > 0;
    SetShown(mAdRedObj, !coolingDown);
    ShowBackground(coolingDown);
    SetShown(mAdLabelTxt, !coolingDown);
    SetShown(mAdCdTxt, coolingDown);
    if (coolingDown && mAdCdTxt) mAdCdTxt->SetText(Utils::GetTimeMS(counters->adCD));
    if (!coolingDown && mAdLabelTxt) mAdLabelTxt->SetText(fmt::format("{}/{}", counters->adCount, rule->AdCount));
}

void CommonBtnCtr::ButtonClick() {
    PlayClickSound();
    // Copies, because the callback may call Init on this button and so replace both members while
    // it runs.
    const std::string shopID = mShopID;
    const ClickCallback callBack = mClickCallBack;
    if (callBack && !shopID.empty()) callBack(shopID);
    Init(shopID, callBack);
}

}  // namespace keld
