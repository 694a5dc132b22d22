#pragma once

#include <string>

#include "config/AttributeType.h"

namespace keld::GameFunction {

/// What talents and upgrades apply to.
inline const std::string kHeroArea = "Self";
inline const std::string kCarArea = "Car";
/// What a manor entry applies to.
inline constexpr int kManorHeroArea = 1;
inline constexpr int kManorCarArea = 2;

/// Whether the player grows through the talent tree; otherwise the manor takes its place.
bool IsTalentTreeInUse();
/// The bonuses of the talent tree or of the manor's strengths, whichever is in use.
AttributeMap GetTalentTreeAttr(const std::string& area);
AttributeMap GetDrillAttrDataByEffectArea(const std::string& area);
AttributeMap GetManorStrengthAttr(const std::string& area);
/// The entries that the manor's total level has unlocked; none while the talent tree is in use.
AttributeMap GetManorUnlockAttr(int areaType);

}  // namespace keld::GameFunction
