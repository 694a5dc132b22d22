#pragma once

#include <string>
#include <vector>

#include "config/AttributeType.h"
#include "config/ConfigEnums.h"
#include "engine/core/OrderedMap.h"

namespace keld {
struct Static_Skill_t;
}

namespace keld::GameFunction {

/// The bonuses of a skill's level entries at its owned level (1 when it is not owned).
AttributeMap GetSkillEntryAttrDic(const std::string& skillID);
/// The same summed over the skills on the field.
AttributeMap GetAllSkillEntryAttrDic();
/// The bonus in `attributes` for all skills of a damage type.
float GetCommonSystemTypeSkillAddPct(int damageType, const AttributeMap& attributes);
/// The per-skill bonus in `attributes` for a damage type, times the skills of that type on the field.
float GetCommonSystemTypeCountSkillAddPct(int damageType, const AttributeMap& attributes);
/// The per-skill and the common bonus attribute of the skill's damage type.
std::vector<AttributeType> GetCommonSystemAttributeType(const std::string& skillID);
/// The attack bonus that the levels of all owned skills give to every skill.
float GetAllSkillAttackPct();
/// The same as it would be with one skill a level higher.
float GetAllSkillAttackPct(const std::string& skillID);
/// A skill's damage before the upgrades of a run, times `pct`.
float GetSkillNoInBattleAttack(const std::string& skillID, float pct);
float GetSkillBaseAttack(const std::string& skillID, float pct);
/// The damage that the skill's card would show at `level`: the level stands in for the owned one wherever that counts.
float GetSkillNoInBattleAttackPassLv(const std::string& skillID, int level);
/// The values on a skill's card at `level`, which stands in for the owned level wherever that counts; at the owned
/// level they are those of a fight.
OrderedMap<SkillAttrType, float> GetSkillBaseAttr(const std::string& skillID, int level);
/// Seconds that a skill lasts at `level`, before its entries.
float GetSkillDuration(const Static_Skill_t& skill, int level);
/// The fraction by which the skill's level widens its bullets.
float GetSkillBaseDamageScope(const std::string& skillID);

}  // namespace keld::GameFunction
