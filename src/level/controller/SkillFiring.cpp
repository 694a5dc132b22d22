/*
 * Starts skills on a unit and builds the parameters that tell a skill where to go.
 */
#include "level/controller/SkillFiring.h"

#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"

namespace keld {

void FireSkill(BattleUnitObjectData& unit, const std::string& skillID, Bag parameters) {
    if (!skillID.empty()) unit.StartAttack(unit.CreateBattleSkillData(skillID), false, std::move(parameters));
}

Bag AimedAt(const BattleUnitObjectData& unit, Vec2 target) {
    // The direction is worked out from where the body is now, so parameters kept while the unit
    // moves no longer point at the target.
    return {Param::MoveTargetPos(target), Param::MoveDir(Heading(unit.BodyPos(), target)), Param::TargetPos(target)};
}

Bag PlacedAt(Vec2 place) { return {Param::MoveDir(0), Param::TargetPos(place)}; }

}  // namespace keld
