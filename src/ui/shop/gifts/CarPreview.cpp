/*
 * Turns a car prop into its look in the view: the prop's Parameter names the car row, whose
 * SkeletonIndex picks the template.
 */
#include "ui/shop/gifts/CarPreview.h"

#include "cells/ScreenHelpers.h"
#include "config/CarTables.h"
#include "config/GeneralTables.h"
#include "engine/animation/RigView.h"

namespace keld {

bool ShowCarPreview(const Static_Prop_t& prop, RigView& view, const std::vector<Template>& looks) {
    if (prop.Type != kCarPropType) return false;
    const auto* car = StaticDataInterface::Car().GetCarData(prop.Parameter);
    if (!car) {
        ReportMissingRow("Car", prop.Parameter);
        return false;
    }
    const Template* look = EntryAt(looks, car->SkeletonIndex, "car looks");
    if (!look) return false;
    // Each failing case has returned by now, so the view loses its former content only when a new
    // look replaces it.
    view.Clear();
    view.Show(*look, "1");
    return true;
}

}  // namespace keld
