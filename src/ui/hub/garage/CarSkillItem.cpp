/*
 * Draws one car entry in a cell and opens its detail on a tap. Init keeps the IDs and the car
 * level, then sets the icon, the use count and the lock from the tables; ButtonClick later passes
 * the kept entry ID and level on to the detail dialog.
 */
#include "ui/hub/garage/CarSkillItem.h"

#include "app/core/ConstantDialogs.h"
#include "cells/ScreenHelpers.h"
#include "config/CarTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "model/GameFunction.h"

namespace keld {

void CarSkillItem::Describe(Fields& fields) {
    CustomBehaviour::Describe(fields);
    FIELD(mSkillIcon), FIELD(mCountText), FIELD(mLockObj), FIELD(mUnlcokTxt);
    fields.Method("ButtonClick", [this](const Value&) { ButtonClick(); });
}

void CarSkillItem::Init(const std::string& carID, int carLv, const std::string& entryID, bool main) {
    mCarID = carID, mCarLv = carLv, mEntryID = entryID;
    const auto* entry = StaticDataInterface::CarEntry().GetCarEntryData(entryID);
    if (!entry) return ReportMissingRow("CarEntry", entryID);
    ShowPropIcon(mSkillIcon, entry->Icon);
    SetParentShown(mCountText, main);
    if (main && mCountText) {
        const auto* car = StaticDataInterface::Car().GetCarData(carID);
        // The uses shown are the car's own count plus what its entries add at this level: 3 and 1
        // give "4". A missing car row counts as 0.
        const float extra =
            StaticDataInterface::CarEntry().GetCarEntryAttr(carID, carLv).Get(AttributeType::ReleaseSkillCountBase);
        mCountText->SetText(std::to_string(TruncToInt((car ? car->SkillUseCount : 0) + extra)));
    }
    if (!mLockObj) return;
    // An entry that unlocks at level 5 is locked at car level 4 and open at 5.
    SetShown(mLockObj, carLv < entry->UnlockCarLv);
    if (mUnlcokTxt) SetNumberText(*mUnlcokTxt, "Lv.<number>", entry->UnlockCarLv);
}

void CarSkillItem::ButtonClick() {
    PlayClickSound();
    GameFunction::OpenScreen(Constant::CarSkillMsgDialog, {{"carEntryID", mEntryID}, {"carLv", mCarLv}});
}

REGISTER_CLASS(CarSkillItem);

}  // namespace keld
