#pragma once

#include "battle/bullet/SkillConfig_Common.h"

namespace keld {

/// The record of each bullet of one volley, multiplied and spread as the skill says. `addition` is the skill's
/// bullet-count bonus; `enemiesInRange` is the count for a skill that fires one bullet at each.
std::vector<BulletConfigPtr> PlanVolley(const SkillConfig_Common& skill, float addition, int enemiesInRange);

}  // namespace keld
