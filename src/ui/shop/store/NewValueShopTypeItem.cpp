/*
 * Shows the button that matches how the block's box can be paid for now, and opens the box on a
 * click. Refresh derives the payment type from the player's counters and picks one of three
 * buttons; mCommonBtnCtr runs a separate button for the silver skill box. Every opening passes a
 * callback from BoxOpenFlow::ShowThen, which calls Refresh again on success, so the buttons follow
 * the changed counters.
 */
#include "ui/shop/store/NewValueShopTypeItem.h"

#include <fmt/format.h>

#include "app/core/DataConstant.h"
#include "app/sdk/SDKManager.h"
#include "cells/CommonBtnCtr.h"
#include "cells/ScreenHelpers.h"
#include "config/ShopTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/operations/Boxes.h"
#include "model/record/UserModel.h"
#include "model/rules/rewards/Popups.h"
#include "model/rules/shop/ShopRules.h"
#include "ui/shop/store/BoxOpenFlow.h"

namespace keld {
namespace {

constexpr const char* kSilverSkillBox = "2";

}  // namespace

REGISTER_CLASS(NewValueShopTypeItem);

void NewValueShopTypeItem::Describe(Fields& fields) {
    FIELD(mFreeBtnObj), FIELD(mPropBuyBtnObj), FIELD(mAdBtnObj), FIELD(mBtnBgImg), FIELD(mBtnBgSprites);
    FIELD(mPropCountTxt), FIELD(mBuyPropCountTxt), FIELD(mRedObj), FIELD(mAdCountTxt), FIELD(mCommonBtnCtr);
    FIELD(mBoxID);
    fields.Method("ButtonClick", [this](const Value& param) { ButtonClick(param.ToString()); });
}

// Sets all three payment buttons and not just the wanted one, so that the button of the former
// payment type disappears.
void NewValueShopTypeItem::ShowOnly(Node* button) {
    for (Node* each : {mFreeBtnObj.Get(), mPropBuyBtnObj.Get(), mAdBtnObj.Get()}) SetShown(each, each == button);
}

void NewValueShopTypeItem::ReportIfShown(const std::string& adPosition) const {
    // A block whose node is inactive may still be refreshed, but its ad button is then not
    // reported as shown.
    if (GetNode().IsActive()) SDKManager::Instance()->OnRewardedVideoButtonShown(adPosition);
}

void NewValueShopTypeItem::Refresh() {
    // Set up before the rule lookup, so the silver box's button is filled even when this box has
    // no rule row.
    mCommonBtnCtr->Init(kSilverSkillBox, [this](const std::string& id) { ClickBtnClick2(id); });
    const auto* rule = StaticDataInterface::ShopBuyRule().GetShopBuyRule(mBoxID);
    if (!rule) return ReportMissingRow("ShopBuyRule", mBoxID);
    // Null when the player has no counters for this box; the ad label then starts with 0.
    // Otherwise it reads what is left of the limit, as 2/3 for two ads out of three.
    const GoodRuleInfo* counters = UserModel::Instance().mGoodRuleInfoDic.Find(mBoxID);
    const GoodRulePayment payment = GameFunction::GetGoodRuleType(counters);
    switch (payment.type) {
        case GoodRuleType::Ad:
            ShowOnly(mAdBtnObj);
            if (mAdCountTxt)
                mAdCountTxt->SetText(fmt::format("{}/{}", counters ? counters->adCount : 0, rule->AdCount));
            ReportIfShown(DataConstant::AdPosition_Shop_SkillBox1);
            break;
        case GoodRuleType::ExclusiveProp: ShowKeyButton(payment.value); break;
        case GoodRuleType::Free: ShowOnly(mFreeBtnObj); break;
        default: break;
    }
    if (mCommonBtnCtr->IsLookAd()) ReportIfShown(DataConstant::AdPosition_Shop_SkillBox2);
}

// With 3 keys the labels read 3 and X3, the red dot shows and the first background is used. With
// none they read 0 and X1, the dot is hidden and the second background is used.
void NewValueShopTypeItem::ShowKeyButton(int64_t keys) {
    ShowOnly(mPropBuyBtnObj);
    if (mPropCountTxt) mPropCountTxt->SetText(std::to_string(keys));
    if (mBuyPropCountTxt) mBuyPropCountTxt->SetText(fmt::format("X{}", keys == 0 ? 1 : keys));
    SetShown(mRedObj, keys != 0);
    if (mBtnBgImg) ShowListedPicture(*mBtnBgImg, mBtnBgSprites, keys <= 0 ? 1 : 0);
}

void NewValueShopTypeItem::ButtonClick(const std::string& param) {
    PlayClickSound();
    // Both names lead to the same request, which carries the box ID but no payment type.
    if (param == "Free" || param == "PropBuy") return Open();
    if (param == "Ad") {
        const GoodRuleInfo* counters = UserModel::Instance().mGoodRuleInfoDic.Find(mBoxID);
        // Without counters neither refusal applies, and the ad is shown.
        if (counters && counters->adCount <= 0) return GameFunction::ShowTip("no ad count");
        // An ad watched during the cooldown would be spent on an opening that is then refused.
        if (counters && counters->adCD > 0) return GameFunction::ShowTip("cd");
        const std::string boxID = mBoxID;
        return BoxOpenFlow::OpenOne(boxID, true, DataConstant::AdPosition_Shop_SkillBox1,
                                    BoxOpenFlow::ShowThen(*this, boxID, [this] { Refresh(); }));
    }
    // The argument is itself the box ID to look up; a box that the table lacks opens nothing.
    if (param == "1" || param == "2") {
        if (const auto* box = StaticDataInterface::ShopBox().GetCardBox(param))
            BoxOpenFlow::ShowDropRates(box->BoxKind);
    }
}

void NewValueShopTypeItem::Open() {
    const std::string boxID = mBoxID;
    ApiHelper::OpenOneShopCardBox(boxID, BoxOpenFlow::ShowThen(*this, boxID, [this] { Refresh(); }));
}

void NewValueShopTypeItem::ClickBtnClick2(const std::string& boxID) {
    // Whether an ad comes first is read at the click. ShowThen gets the ID that the button passed
    // and not mBoxID, so the reward dialog names the box that was really opened.
    BoxOpenFlow::OpenOne(boxID, mCommonBtnCtr->IsLookAd(), DataConstant::AdPosition_Shop_SkillBox2,
                         BoxOpenFlow::ShowThen(*this, boxID, [this] { Refresh(); }));
}

}  // namespace keld
