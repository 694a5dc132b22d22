/*
 * Ties the tabs of the hub's bar to their pages, unlock keys and tests for news, and draws a
 * button from these. Refresh asks IsOpen whether the icon or the lock is to be shown and ends with
 * RefreshRed, which can also run alone when only the dot may have changed. IsOpen checks for the
 * page that PageOfTab names.
 */
#include "ui/hub/bars/BottomTab.h"

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantFunctions.h"
#include "cells/ScreenHelpers.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/GameFunction.h"

namespace keld {

DESCRIBE_ENUM(BottomUI, Shop, Skill, Main, Talent, Car, Other)

namespace {

/// Four tabs and the chosen one span the screen, with a little to spare.
constexpr float kChosenWidening = 1.65f;
// If w is the screen width / 5.65, then 4w + 1.65w fills the screen exactly; the 1 added here
// makes the whole row 5.65 units wider than that.
constexpr float kTabWidth = Screen::kWidth / (4 + kChosenWidening) + 1;
constexpr float kTabHeight = 198;

struct Feature {
    /// Null for the main tab, which is always open.
    const char* unlockKey = nullptr;
    bool (*hasNews)() = nullptr;
};

// A tab without a case of its own gets two nulls, which IsOpen reads as open and RefreshRed as no
// news.
Feature FeatureOf(BottomUI tab) {
    switch (tab) {
        case BottomUI::Shop: return {Constant::Function_Key_Shop, GameFunction::IsShowShopRed};
        case BottomUI::Skill: return {Constant::Function_Key_Skill, GameFunction::IsShowSkillUp};
        case BottomUI::Talent: return {Constant::Function_Key_Tree, GameFunction::IsShowTalentUp};
        case BottomUI::Car: return {Constant::Function_Key_Equip, GameFunction::IsShowEquipUp};
        default: return {};
    }
}

}  // namespace

std::string PageOfTab(BottomUI tab) {
    switch (tab) {
        case BottomUI::Shop: return Constant::ShopDialog;
        case BottomUI::Skill: return Constant::SkillListDialog;
        case BottomUI::Main: return Constant::MainDialog;
        case BottomUI::Talent:
            return GameFunction::IsTalentTreeInUse() ? Constant::TalentTreeDialog : Constant::ManorDialog;
        case BottomUI::Car: return Constant::EquipmentListDialog;
        default: return {};
    }
}

REGISTER_CLASS(BottomTab);

void BottomTab::Describe(Fields& fields) {
    FIELD(mTab), FIELD(mLight), FIELD(mRedObj), FIELD(mUnlockObj);
    FIELD(mImg), FIELD(mNameTxt), FIELD(mChosenSprite), FIELD(mRestSprite);
}

// The page is checked before the unlock, and a missing page skips the second check, so at most one
// of the two checks fails and gives its tip.
bool BottomTab::IsOpen(bool isShow) const {
    const char* key = FeatureOf(mTab).unlockKey;
    return !key || (GameFunction::HasScreen(PageOfTab(mTab), isShow) && GameFunction::IsUnlockFunction(key, isShow));
}

void BottomTab::Refresh(bool isChosen) {
    GetRect().SetSize({isChosen ? kTabWidth * kChosenWidening : kTabWidth, kTabHeight});
    const bool isOpen = IsOpen();
    SetShown(mLight, isChosen);
    SetShown(mUnlockObj, !isOpen);
    SetShown(mImg, isOpen);
    mImg->SetSprite(isChosen ? mChosenSprite : mRestSprite);
    RefreshRed();
}

void BottomTab::RefreshRed() {
    const auto hasNews = FeatureOf(mTab).hasNews;
    // The null test must come first, as the main tab has no function to call. IsOpen stands before
    // the call so that a locked tab carries no dot.
    SetShown(mRedObj, hasNews && IsOpen() && hasNews());
}

UiRect& BottomTab::IconRect() const { return mImg->GetRect(); }

}  // namespace keld
