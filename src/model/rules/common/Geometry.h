#pragma once

#include "engine/core/Math.h"

namespace keld::GameFunction {

/// The distance in the x-y plane.
float getDistanceByPoint(Vec3 pos1, Vec3 pos2);
/// The direction from `pos2` to `pos1` in degrees, counter-clockwise from the x axis, in (-180, 180].
/// Equal points give 90.
float GetAngleByPoint(Vec3 pos1, Vec3 pos2);

}  // namespace keld::GameFunction
