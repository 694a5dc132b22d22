/*
 * Tells the player how much of a prop they hold, offers a gift pack and lists the other ways to
 * get it. OnStart takes the prop id first, as the count, the looks and the offers all depend on
 * it. ShowOffers then hands the gift card a callback that redraws the count and gives each way's
 * row one that closes the dialog.
 */
#include "app/core/ConstantFunctions.h"
#include "app/core/ConstantGoods.h"
#include "app/dialog/BaseDialog.h"
#include "cells/ScreenHelpers.h"
#include "config/GeneralTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/record/UserModel.h"
#include "model/rules/progress/Unlocks.h"
#include "ui/hub/shortage/NoEnoughGiftItem.h"
#include "ui/hub/shortage/ToGetPropItem.h"

namespace keld {
namespace {

struct Way {
    ToGetPropItemType type;
    std::string description;
};

// Three ways depend on a function being unlocked; the rest fall to the default and are always
// offered. A new way that needs an unlock must get its own case here.
bool IsOffered(ToGetPropItemType way) {
    using GameFunction::IsUnlockFunction;
    switch (way) {
        case ToGetPropItemType::HangUp: return IsUnlockFunction(Constant::Function_Key_HangUp);
        case ToGetPropItemType::AdFunds: return IsUnlockFunction(Constant::Function_Key_FunctionAdFund);
        case ToGetPropItemType::BattlePass: return IsUnlockFunction(Constant::Function_Key_FunctionBattlePass);
        default: return true;
    }
}

std::vector<Way> OfferedWays(const Static_PropNotEnough_t& offers) {
    const std::vector<std::string> descriptions = TranslateTogether(offers.GetMethodDes);
    std::vector<Way> ways;
    // The index pairs a type with its description, so it must go on counting past ways that are
    // skipped. If the second of three ways is locked, the third still takes the third description.
    for (int i = 0; i < std::ssize(offers.GetMethodTypes); ++i) {
        const auto type = static_cast<ToGetPropItemType>(offers.GetMethodTypes[static_cast<size_t>(i)]);
        if (!IsOffered(type)) continue;
        // A way without a description entry is left out, so the list can be shorter than the
        // table's.
        if (const std::string* description = EntryAt(descriptions, i, "ways")) ways.push_back({type, *description});
    }
    return ways;
}

}  // namespace

/// Opens when the player cannot pay in "propID": sells a pack of it and shows where else it is to be had.
class PropNoEnoughDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mPropIcon), FIELD(mPropQualityImg), FIELD(mNameTxt), FIELD(mCurPropCountTxt);
        FIELD(mNoEnoughGiftItem), FIELD(mToGetPropItems);
        CloseOnAction(fields, "CloseBtnClick", *this);
    }

    void OnStart() override {
        mPropID = GetParameter("propID").ToString();
        // The count needs only the id, so it is drawn before the row lookup and shows even when
        // the prop has no row.
        Refresh();
        const auto* prop = StaticDataInterface::Props().GetProps(mPropID);
        if (!prop) return ReportMissingRow("Prop", mPropID);
        mNameTxt->SetKey(prop->Name);
        ShowPropIcon(mPropIcon, prop->BigIcon);
        ShowQualityFrame(mPropQualityImg, prop->Quality);
        // Props of the skill type share one row of offers under a common key; any other prop is
        // looked up by its own id.
        ShowOffers(prop->Type == static_cast<int>(PropType::Skill) ? Constant::Skill_Prop_Not_Enough : mPropID);
    }

    void ShowOffers(const std::string& key) {
        const auto* offers = StaticDataInterface::PropNotEnough().GetProps(key);
        if (!offers) return ReportMissingRow("PropNotEnough", key);
        mNoEnoughGiftItem->Init(offers->PropNotEngoughGiftID, [this] { Refresh(); });
        const std::vector<Way> ways = OfferedWays(*offers);
        FillFromFront(mToGetPropItems, ways.size(), [&](ToGetPropItem& row, size_t i) {
            // The row gets the prop's own id and not `key`, which for a skill prop is the shared
            // one.
            row.Init(mPropID, ways[i].type, ways[i].description, [this] { Close(); });
        });
    }

    void Refresh() {
        SetNumberText(*mCurPropCountTxt, "Current Amount:<number>", UserModel::Instance().PropCount(mPropID));
    }

    Ref<Image> mPropIcon, mPropQualityImg;
    Ref<Label> mNameTxt, mCurPropCountTxt;
    Ref<NoEnoughGiftItem> mNoEnoughGiftItem;
    std::vector<Ref<ToGetPropItem>> mToGetPropItems;
    std::string mPropID;
};

REGISTER_CLASS(PropNoEnoughDialog);

}  // namespace keld
