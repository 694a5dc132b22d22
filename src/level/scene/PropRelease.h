#pragma once

// What the props of a level are, and what using a held one does.

#include "battle/object/BattleTypes.h"
#include "level/controller/PropKinds.h"

namespace keld {

class LevelScene;
struct Static_BrickProp_t;
struct Static_Skill_t;

/// The row of the skill that the prop names, or null.
const Static_Skill_t* SkillOf(const Static_BrickProp_t& prop);
/// An equipment skill that the player fires, and one that works by itself. Both are false for null.
bool IsActiveEquipSkill(const Static_Skill_t* skill);
bool IsPassiveSkill(const Static_Skill_t* skill);
/// A passive skill that has a button, which only tells about it.
bool IsShownPassiveSkill(const Static_Skill_t* skill);

/// Uses a held prop. False, with a tip shown, when it cannot be used just now.
bool ReleaseProp(LevelScene& scene, const UnitPtr& hero, const Static_BrickProp_t& prop);

}  // namespace keld
