#pragma once

// What the controller and the scene both need to know of brick props.

#include <utility>

#include "app/core/ConstantProps.h"

namespace keld {

/// The `Type` of a brick prop's row. Any other is a skill that the hero aims himself.
namespace PropKind {
inline constexpr int kScore = 1;
/// Used on the wall or the car, in the pull phase.
inline constexpr int kWall = 2;
/// A skill that starts at once.
inline constexpr int kCast = 3;
/// A robot, a summon or another special.
inline constexpr int kSupport = 4;
}  // namespace PropKind

/// The props whose pickups charge a summon, each with the prop that the summon is made from and saved under.
inline constexpr std::pair<const char*, const char*> kChargedSummons[] = {
    {Constant::FanTanDuZen, Constant::FanTanDuZen_1},
    {Constant::FangWeiCar, Constant::FangWeiCar_1},
};

}  // namespace keld
