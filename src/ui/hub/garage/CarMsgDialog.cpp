/*
 * Shows one car in a dialog, chosen by the "carID" parameter that the opener passes. OnStart looks
 * up the car's row once and hands it to the CarLooks functions, which fill the labels, the entry
 * cells and the animated view. Nothing is refreshed afterwards.
 */
#include "app/dialog/BaseDialog.h"
#include "cells/ScreenHelpers.h"
#include "config/CarTables.h"
#include "engine/animation/RigView.h"
#include "engine/ui/Label.h"
#include "ui/hub/garage/CarLooks.h"
#include "ui/hub/garage/CarSkillItem.h"

namespace keld {

/// A car offered as a reward, shown as the garage shows it, without a price or an action.
class CarMsgDialog : public BaseDialog {
    void Describe(Fields& fields) override {
        BaseDialog::Describe(fields);
        FIELD(mCarNameTxt), FIELD(mCarSkeletonG), FIELD(mSkeletonDataAsset), FIELD(mAllOilTxt), FIELD(mStartForceTxt);
        FIELD(mCarAddFrocePctTxt), FIELD(mMainCarSkillItem), FIELD(mCarSkillItems);
        CloseOnAction(fields, "ButtonClick", *this);
    }

    void OnStart() override {
        const std::string carID = GetParameter("carID").ToString();
        const auto* car = StaticDataInterface::Car().GetCarData(carID);
        // An unknown ID is reported and ends the setup before any widget is touched, since all the
        // calls below need the row.
        if (!car) return ReportMissingRow("Car", carID);
        CarLooks::ShowStats(*car, mCarNameTxt, mAllOilTxt, mStartForceTxt);
        CarLooks::ShowBonus(*car, *mCarAddFrocePctTxt);
        // For a car that the player does not own, ShownLevel gives 1, so entries with a higher
        // unlock level appear locked.
        CarLooks::ShowEntries(car->ID, CarLooks::ShownLevel(car->ID), mMainCarSkillItem, mCarSkillItems);
        CarLooks::ShowLook(*car, *mCarSkeletonG, mSkeletonDataAsset);
    }

    Ref<Label> mCarNameTxt, mAllOilTxt, mStartForceTxt, mCarAddFrocePctTxt;
    Ref<RigView> mCarSkeletonG;
    std::vector<Template> mSkeletonDataAsset;
    Ref<CarSkillItem> mMainCarSkillItem;
    std::vector<Ref<CarSkillItem>> mCarSkillItems;
};

REGISTER_CLASS(CarMsgDialog);

}  // namespace keld
