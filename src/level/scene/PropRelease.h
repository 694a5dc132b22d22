#pragma once

// What the props of a level are, and what using a held one does.

#include "battle/object/BattleTypes.h"

namespace keld {

class LevelScene;
struct Static_BrickProp_t;
struct Static_Skill_t;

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
