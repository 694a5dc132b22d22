#include "app/dialog/BaseDialog.h"
#include "cells/ScreenHelpers.h"
#include "config/CarTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace keld {
namespace {

/// An entry that works from the first level on is the car's skill: it sits in its frame. Perks stand bare, larger.
constexpr int kFirstLevel = 1;
constexpr float kBareIconScale = 1.2f;
constexpr Color kLockedColor = Color::Hex(0xB32B35);
constexpr Color kReachedColor = Color::Hex(0x2E7D32);

}  // namespace

/// The detail of a car entry: what it does, and the car level from which it works.
class CarSkillMsgDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mTitleTxt), FIELD(mIconBgImg), FIELD(mIcon), FIELD(mDesTxt), FIELD(mUnlockLvTxt);
        CloseOnAction(fields, "ButtonClick", *this);
    }

    void OnStart() override {
        const std::string entryID = GetParameter("carEntryID").ToString();
        const auto* entry = StaticDataInterface::CarEntry().GetCarEntryData(entryID);
        if (!entry) return ReportMissingRow("CarEntry", entryID);
        mTitleTxt->SetKey(entry->EntryName);
        mDesTxt->SetKey(entry->Des);
        ShowPropIcon(mIcon, entry->Icon);
        const bool framed = entry->UnlockCarLv == kFirstLevel;
        SetShown(mIconBgImg, framed);
        mIcon->GetNode().SetLocalScale(framed ? 1 : kBareIconScale);
        const int carLevel = GetParameter("carLv").ToInt(kFirstLevel);
        SetShown(mUnlockLvTxt, entry->UnlockCarLv >= carLevel);
        // The line names the level an entry works from; it is red only while the truck has yet to reach it.
        SetNumberText(*mUnlockLvTxt, "Truck level <number>", entry->UnlockCarLv);
        mUnlockLvTxt->SetColor(entry->UnlockCarLv > carLevel ? kLockedColor : kReachedColor);
    }

    Ref<Label> mTitleTxt, mDesTxt, mUnlockLvTxt;
    Ref<Image> mIconBgImg, mIcon;
};

REGISTER_CLASS(CarSkillMsgDialog);

}  // namespace keld
