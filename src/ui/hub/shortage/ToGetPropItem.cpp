/*
 * Draws one way to get a prop and takes the player there on a tap. A click empties the shared shop
 * request, jumps, then runs the callback. Ways that lead to the shop write the request before
 * GoToShop, which either switches to the shop tab or tells an open shop page to follow the
 * request; the other ways open a screen or the main tab.
 */
#include "ui/hub/shortage/ToGetPropItem.h"

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantGoods.h"
#include "app/core/ConstantRoutes.h"
#include "app/core/MessageManager.h"
#include "app/dialog/DialogManager.h"
#include "cells/ScreenHelpers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/rules/rewards/Popups.h"
#include "model/runtime/RunningManager.h"

namespace keld {
namespace {

/// The tabs of the shop page.
constexpr int kStoreTab = 0;
constexpr int kGiftTab = 1;

/// What the shop page reads when it next opens.
Bag& ShopRequest() { return RunningManager::Instance()->mOpenShopDialogParam; }

void CloseIfOpen(const char* dialog) {
    if (DialogManager::Instance()->IsDialogExist(dialog)) DialogManager::Instance()->DestroyDialog(dialog);
}

void CloseHubPopups() {
    for (const char* dialog :
         {Constant::CarListDialog, Constant::SkillMsgDialog, Constant::FundsDialog, Constant::CommonGetRewardDialog}) {
        CloseIfOpen(dialog);
    }
}

// The pop-ups are closed before the message goes out, so none of them is left over the page that
// it brings up.
void GoToTab(const char* tab) {
    CloseHubPopups();
    MessageManager::Instance().EmitMessage(Constant::MSG_CHANGE_DIALOG, tab);
}

/// The shop page reads the request when it opens; one that is open already is told to follow it.
void GoToShop() {
    if (!RunningManager::Instance()->mIsOpenShopDialog) return GoToTab("shop");
    CloseHubPopups();
    MessageManager::Instance().EmitMessage(Constant::MSG_NOTIFY_CHANGESHOP_POSITION);
}

void GoToShopBlock(int tab, ToGetPropItemType block) {
    // The assignment replaces the whole request, so no key of an earlier one remains. It must come
    // before GoToShop, which sends the player on at once.
    ShopRequest() = {{"index", tab}, {"toGetPropItemType", block}};
    GoToShop();
}

}  // namespace

REGISTER_CLASS(ToGetPropItem);

void ToGetPropItem::Describe(Fields& fields) {
    FIELD(mSignImg), FIELD(mSignSprites), FIELD(mDesTxt);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void ToGetPropItem::Init(std::string propID, ToGetPropItemType way, const std::string& des,
                         std::function<void()> callBack) {
    mPropID = std::move(propID);
    mToGetPropItemType = way;
    mClickCallBack = std::move(callBack);
    // Pictures are listed from 0 but ways are counted from 1: a way of value 3 takes entry 2.
    // Reordering the enum therefore means reordering the sprites.
    ShowListedPicture(*mSignImg, mSignSprites, static_cast<int>(way) - 1);
    mDesTxt->SetText(des);
}

void ToGetPropItem::ButtonClick() {
    PlayClickSound();
    // Cleared before the jump, because GoToShelf only adds keys and the ways outside the shop
    // write none; an old request would otherwise live on.
    ShopRequest().Clear();
    Jump();
    if (mClickCallBack) mClickCallBack();
}

void ToGetPropItem::Jump() const {
    using enum ToGetPropItemType;
    using GameFunction::OpenScreen;
    switch (mToGetPropItemType) {
        case DayGift: return GoToDailyGifts();
        case ShopPos: return GoToShelf();
        case HangUp: return OpenScreen(Constant::HangeUpDialog);
        case ChapteBox: return GoToTab("main");
        case AdFunds: return OpenScreen(Constant::FundsDialog, {{"fundsType", FundsType::Ad}});
        case BattlePass: return OpenScreen(Constant::FundsDialog, {{"fundsType", FundsType::Score}});
        case DailyOffers:
        case ShopSkillBox:
        case ShopEquipBox: return GoToShopBlock(kStoreTab, mToGetPropItemType);
        case ChapterGift: return GoToShopBlock(kGiftTab, mToGetPropItemType);
        case None: return;
    }
}

void ToGetPropItem::GoToDailyGifts() const {
    ShopRequest() = {{"index", kGiftTab}, {"dayGift", 1}, {"propID", ""}};
    // CloseHubPopups does not cover the equipment dialog, so it is closed here, and only for this
    // prop.
    if (mPropID == Constant::EquipStrength_ID) CloseIfOpen(Constant::EqInfoDialog);
    GoToShop();
}

void ToGetPropItem::GoToShelf() const {
    // Only these three props choose a tab. For any other prop the request carries "propID" alone,
    // without an "index".
    if (mPropID == Constant::Diamond_ID) ShopRequest().Set("index", kGiftTab);
    if (mPropID == Constant::Gold_ID || mPropID == Constant::Car_ID) ShopRequest().Set("index", kStoreTab);
    ShopRequest().Set("propID", mPropID);
    GoToShop();
}

}  // namespace keld
