#pragma once

#include <string>

#include "battle/object/BattleTypes.h"

namespace keld {

/// Has the unit use a skill at level 1, beside whatever it is doing. An empty id does nothing.
void FireSkill(BattleUnitObjectData& unit, const std::string& skillID, Bag parameters = {});
/// The parameters of a skill that flies from the unit's body to `target`.
Bag AimedAt(const BattleUnitObjectData& unit, Vec2 target);
/// The parameters of a skill that appears at `place`.
Bag PlacedAt(Vec2 place);

}  // namespace keld
