#pragma once

#include <vector>

#include "engine/assets/Template.h"

namespace keld {

class RigView;
struct Static_Prop_t;

/// The prop type of a car.
inline constexpr int kCarPropType = 8;

/// Shows the car that a prop unlocks, driving in place, in `view`; the looks are by the car's `SkeletonIndex`.
/// False, and nothing shown, when the prop is no car or the car has no row or look.
bool ShowCarPreview(const Static_Prop_t& prop, RigView& view, const std::vector<Template>& looks);

}  // namespace keld
