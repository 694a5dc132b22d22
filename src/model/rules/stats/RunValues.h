#pragma once

#include <string>

#include "config/AttributeType.h"
#include "engine/core/OrderedMap.h"
#include "model/ActiveRun.h"

namespace keld::GameFunction {

/// A skill's bonuses in the active run, from its entries and the picked upgrades; empty outside a run.
SharedAttributes GetSkillEffect(const std::string& skillID);
/// One value of GetSkillEffect; 0 when the skill has no such bonus.
float GetSkillEffectValue(const std::string& skillID, AttributeType attribute);
/// Takes over the skill's upgrades after a pick. Emptying the run's cache is left to the caller.
void RefreshSkillEffect(const std::string& skillID);
/// The picked bonuses shared by all skills of a damage type; always the same eight keys.
AttributeMap GetCommonSystemSkillEffect(int damageType);
/// One value of GetCommonSystemSkillEffect, without building the rest; 0 for a key outside the eight.
float GetCommonSystemSkillEffectValue(int damageType, AttributeType attribute);
/// Seconds that a unit summoned by the skill lives.
float GetUnitActiveTime(const std::string& skillID);
/// Seconds between two volleys of the hero.
float GetOnceAttackInterval(const std::string& heroID);
/// The extra throws per volley that the normal attack has gained in the run.
int GetOnceAttackCount(const std::string& heroID);
/// The extra bricks per wall, by brick prop, of the skills on the field.
OrderedMap<std::string, int> GetBrickAdd();
/// The bricks that one normal attack uses up.
float GetConsumeBrick();

}  // namespace keld::GameFunction
