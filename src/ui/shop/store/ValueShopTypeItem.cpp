/*
 * Fills a store block with two boxes and turns its buttons into box openings and drop-rate views.
 * Init binds the ids and calls Refresh, which redraws the block from the config tables and the
 * user record. Refresh runs again when props change, and is handed to each opening as its
 * follow-up. The kind of the first box steers the epic countdown and the ad position, so Refresh
 * stores it before either is worked out.
 */
#include "ui/shop/store/ValueShopTypeItem.h"

#include "app/core/ConstantFunctions.h"
#include "app/core/ConstantRoutes.h"
#include "app/core/DataConstant.h"
#include "app/sdk/SDKManager.h"
#include "app/util/ViewHelper.h"
#include "cells/CommonBtnCtr.h"
#include "cells/ScreenHelpers.h"
#include "config/GeneralTables.h"
#include "config/ShopTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/operations/Boxes.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/Unlocks.h"
#include "model/rules/shop/Prices.h"
#include "ui/shop/store/BoxOpenFlow.h"

namespace keld {
namespace {

constexpr int kTenOpens = 10;
constexpr const char* kEpicCountdown =
    "Get <color=#9753E6>Epic</color> equipment in <color=#9753E6><number></color> open(s)";

bool IsPoolOpen() { return StaticDataInterface::Configs().GetIntDataById("SEquipPoolOpen") == 1; }

const std::string* BoxAt(const std::vector<std::string>& ids, size_t index) {
    return EntryAt(ids, static_cast<int>(index), "mBoxIds");
}

}  // namespace

REGISTER_CLASS(ValueShopTypeItem);

void ValueShopTypeItem::Describe(Fields& fields) {
    FIELD(mBgBoxImgs), FIELD(mBiChuRemainTxt), FIELD(mTenPropCountTxt), FIELD(mBox1CommonBtnCtr);
    FIELD(mBox2CommonBtnCtr);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
    fields.Method("Look_1BtnClick", [this](const Value&) { LookBtnClick(1); });
    fields.Method("Look_2BtnClick", [this](const Value&) { LookBtnClick(2); });
    fields.Method("Look_3BtnClick", [this](const Value&) { LookBtnClick(3); });
    fields.Method("Look_4BtnClick", [this](const Value&) { LookBtnClick(4); });
}

void ValueShopTypeItem::OnCreate() { MessageManager::Instance().AddListener(Constant::MSG_UPDATE_PROPS, this); }

// The message manager was given this object's pointer, so the listener has to go before the object
// does.
void ValueShopTypeItem::OnDestroy() { MessageManager::Instance().RemoveListenerAll(this); }

void ValueShopTypeItem::MessageCallbackHandler(const std::string& route, const Value&) {
    if (route == Constant::MSG_UPDATE_PROPS) Refresh();
}

void ValueShopTypeItem::Init(std::vector<std::string> boxIds) {
    // A new binding may report its ad offer again. Refresh alone leaves the mark as it is, so prop
    // changes do not repeat the report.
    mIsShow = false;
    mBoxIds = std::move(boxIds);
    Refresh();
}

void ValueShopTypeItem::Refresh() {
    // A block that the page has not bound (the pair that the S pool replaces) has nothing to show.
    if (mBoxIds.empty()) return;
    const std::string* firstID = BoxAt(mBoxIds, 0);
    const std::string* secondID = BoxAt(mBoxIds, 1);
    // Both ids are needed: without the second, nothing of the block is redrawn.
    if (!firstID || !secondID) return;
    const auto* first = StaticDataInterface::ShopBox().GetCardBox(*firstID);
    if (!first) return ReportMissingRow("ShopBox", *firstID);
    mShopBoxKindType = static_cast<ShopBoxKindType>(first->BoxKind);
    ShowGuaranteedEpic(*first);
    ShowTenPrice();
    // Starts at the second box, so the first picture is left alone. A box without a row also keeps
    // the picture it has.
    for (size_t i = 1; i < mBoxIds.size() && i < mBgBoxImgs.size(); ++i) {
        if (const auto* box = StaticDataInterface::ShopBox().GetCardBox(mBoxIds[i]))
            ViewHelper::UpdateSprite("Dialog/ShopDialog/Res/" + box->BgIcon + ".png", mBgBoxImgs[i]);
    }
    mBox1CommonBtnCtr->Init(*firstID, [this](const std::string& id) { ClickBtnClick1(id); });
    mBox2CommonBtnCtr->Init(*secondID, [this](const std::string& id) { ClickBtnClick2(id); });
    // Comes last, because it asks the second button, filled just above, whether it offers an ad.
    ReportAdOffer();
}

void ValueShopTypeItem::ShowGuaranteedEpic(const Static_ShopBox_t& first) {
    if (!mBiChuRemainTxt) return;
    // Hidden first, so that a block whose kind or pool state has changed keeps no stale countdown.
    SetParentShown(mBiChuRemainTxt, false);
    if (mShopBoxKindType != ShopBoxKindType::Box3 || IsPoolOpen()) return;
    SetParentShown(mBiChuRemainTxt, true);
    // A Minimum of 10 and a count of 3 give the number 7.
    SetNumberText(*mBiChuRemainTxt, kEpicCountdown, first.Minimum - UserModel::Instance().mBuyEquipShopCount);
}

void ValueShopTypeItem::ShowTenPrice() {
    // The price comes from the rule that the ten-open charges, so that the label never promises another.
    if (mTenPropCountTxt && StaticDataInterface::ShopBuyRule().GetShopBuyRule(mBoxIds[0]))
        mTenPropCountTxt->SetText(std::to_string(GameFunction::GetBulkBoxPrice(mBoxIds[0], kTenOpens)));
}

std::string ValueShopTypeItem::AdPosition() const {
    // Box1 alone reports the skill position; every other kind reports the equipment one.
    return mShopBoxKindType == ShopBoxKindType::Box1 ? DataConstant::AdPosition_Shop_SkillBox2
                                                     : DataConstant::AdPosition_Shop_EquipBox2;
}

void ValueShopTypeItem::ReportAdOffer() {
    if (!mBox2CommonBtnCtr->IsLookAd() || mIsShow) return;
    // Leaves before the mark is set, so a refresh after equipment is unlocked can still report the
    // offer.
    if (mShopBoxKindType == ShopBoxKindType::Box3 && !GameFunction::IsUnlockFunction(Constant::Function_Key_Equip))
        return;
    if (mBox2CommonBtnCtr->GetNode().IsActive()) SDKManager::Instance()->OnRewardedVideoButtonShown(AdPosition());
    mIsShow = true;
}

void ValueShopTypeItem::ClickBtnClick1(const std::string& boxID) {
    ApiHelper::OpenOneShopCardBox(boxID, BoxOpenFlow::ShowThen(*this, boxID, [this] { Refresh(); }));
}

void ValueShopTypeItem::ClickBtnClick2(const std::string& boxID) {
    // Whether an ad is due is asked at the click, not remembered from the last refresh.
    BoxOpenFlow::OpenOne(boxID, mBox2CommonBtnCtr->IsLookAd(), AdPosition(),
                         BoxOpenFlow::ShowThen(*this, boxID, [this] { Refresh(); }));
}

void ValueShopTypeItem::ButtonClick() {
    PlayClickSound();
    const std::string* firstID = BoxAt(mBoxIds, 0);
    if (!firstID) return;
    ApiHelper::OpenTenShopCardBox(*firstID, kTenOpens, BoxOpenFlow::ShowThen(*this, *firstID, [this] { Refresh(); }));
}

void ValueShopTypeItem::LookBtnClick(int which) {
    PlayClickSound();
    // Buttons 1 and 2 stand for places in mBoxIds and are turned into the kind of the box there; 3
    // and 4 are passed on as kinds themselves. If the second box has kind 4, buttons 2 and 4 show
    // the same rates.
    int kind = which;
    if (which <= 2) {
        const std::string* id = BoxAt(mBoxIds, static_cast<size_t>(which - 1));
        const auto* box = id ? StaticDataInterface::ShopBox().GetCardBox(*id) : nullptr;
        if (!box) return;
        kind = box->BoxKind;
    }
    BoxOpenFlow::ShowDropRates(kind);
}

}  // namespace keld
