/*
 * Switches between four fund panels and keeps panels, buttons and button pictures in step with a
 * single chosen kind. OnStart and ButtonClick settle mCurChooseFundsType and then call Refresh,
 * which redraws everything from it. The table of tabs ties this together: its entries are matched
 * to clicks by action name and to panels and buttons by position.
 */
#include "app/dialog/BaseDialog.h"
#include "app/util/ViewHelper.h"
#include "cells/ScreenHelpers.h"
#include "engine/ui/Image.h"
#include "model/GameFunction.h"
#include "ui/shop/funds/TalentFundsItem.h"

namespace keld {
namespace {

/// A fund's tab: its action, unlock key and the pictures of its button, chosen and not.
struct FundTab {
    FundsType kind;
    const char* action;
    const char* unlockKey;
    const char* chosen;
    const char* other;
};

// The order matters twice: it must match the two arrays in Refresh, and the first unlocked entry
// becomes the default tab.
constexpr FundTab kTabs[] = {
    {FundsType::Talent, "Talent", "FunctionTalentFund", "Dialog/ShopFundsDialog/Res/btn_zljj_tf1.png",
     "Dialog/ShopFundsDialog/Res/btn_zljj_tf2.png"},
    {FundsType::Chapter, "Chapter", "FunctionChapterFund", "Dialog/ShopFundsDialog/Res/btn_zljj_gq1.png",
     "Dialog/ShopFundsDialog/Res/btn_zljj_gq2.png"},
    {FundsType::Score, "Battle", "FunctionBattlePass", "Dialog/ShopFundsDialog/Res/btn_zljj_zl1.png",
     "Dialog/ShopFundsDialog/Res/btn_zljj_zl2.png"},
    {FundsType::Ad, "Ad", "FunctionAdFund", "Dialog/ShopFundsDialog/Res/btn_ggjj_gg1.png",
     "Dialog/ShopFundsDialog/Res/btn_ggjj_gg2.png"},
};

}  // namespace

/// Sells the four funds and pays out their rows, one tab a fund; "fundsType" chooses the first tab shown.
class FundsDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mTalentFundItem), FIELD(mChapterFundItem), FIELD(mBattlePassFundItem), FIELD(mAdFundItem);
        FIELD(mTalentFundsBtnImg), FIELD(mChapterFundsBtnImg), FIELD(mBattlePassBtnImg), FIELD(mAdFundsBtnImg);
        fields.Method("ButtonClick", [this](const Value& name) { ButtonClick(name.ToString()); });
    }

    void OnStart() override {
        for (const FundTab& tab : kTabs) {
            if (GameFunction::IsUnlockFunction(tab.unlockKey)) mUnlockFundTypeList.push_back(tab.kind);
        }
        if (!mUnlockFundTypeList.empty()) mCurChooseFundsType = mUnlockFundTypeList.front();
        // The caller's wish comes after the default and replaces it: with Talent and Score
        // unlocked the dialog opens on Talent, unless "fundsType" asks for Score.
        if (GetParameter().Contains("fundsType")) mCurChooseFundsType = GetParameter("fundsType").ToEnum<FundsType>();
        Refresh();
    }

    void ButtonClick(const std::string& name) {
        PlayClickSound();
        if (name == "Close") return Close();
        const auto* tab = std::ranges::find(kTabs, name, &FundTab::action);
        // A name without a tab gives the end pointer, so this must be tested before kind is read.
        // Clicking the tab already shown stops here too, which spares its panel another Init.
        if (tab == std::end(kTabs) || tab->kind == mCurChooseFundsType) return;
        mCurChooseFundsType = tab->kind;
        Refresh();
    }

    void Refresh() {
        // Both arrays follow the order of kTabs; a fund added there needs its entry at the same
        // position here.
        const Ref<TalentFundsItem>* panels[] = {&mTalentFundItem, &mChapterFundItem, &mBattlePassFundItem,
                                                &mAdFundItem};
        const Ref<Image>* buttons[] = {&mTalentFundsBtnImg, &mChapterFundsBtnImg, &mBattlePassBtnImg, &mAdFundsBtnImg};
        for (size_t i = 0; i < std::size(kTabs); ++i) {
            const bool isChosen = kTabs[i].kind == mCurChooseFundsType;
            SetShown(*panels[i], isChosen);
            // Only the chosen panel is filled, and again each time it is chosen, so it starts from
            // the state of that moment. The others stay hidden and untouched.
            if (isChosen && *panels[i]) (*panels[i])->Init(kTabs[i].kind);
            // A button's visibility depends on the unlock and its picture on the choice, so the
            // two are set independently.
            SetShown(*buttons[i], GameFunction::IsUnlockFunction(kTabs[i].unlockKey));
            ViewHelper::UpdateSprite(isChosen ? kTabs[i].chosen : kTabs[i].other, buttons[i]->Get(), true);
        }
    }

    Ref<TalentFundsItem> mTalentFundItem, mChapterFundItem, mBattlePassFundItem, mAdFundItem;
    Ref<Image> mTalentFundsBtnImg, mChapterFundsBtnImg, mBattlePassBtnImg, mAdFundsBtnImg;
    // No tab has the kind None, so with nothing unlocked and no parameter given, Refresh hides all
    // the panels.
    FundsType mCurChooseFundsType = FundsType::None;
    // Filled once in OnStart, in tab order, and used only to find the default tab.
    std::vector<FundsType> mUnlockFundTypeList;
};

REGISTER_CLASS(FundsDialog);

}  // namespace keld
