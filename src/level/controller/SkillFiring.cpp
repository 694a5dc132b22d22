#include "level/controller/SkillFiring.h"

#include "battle/unit/BattleUnitObjectData.h"

namespace keld {

void FireSkill(BattleUnitObjectData& unit, const std::string& skillID, Bag parameters) {
    if (!skillID.empty()) unit.StartAttack(unit.CreateBattleSkillData(skillID), false, std::move(parameters));
}

Bag AimedAt(const BattleUnitObjectData& unit, Vec2 target) {
    return {{"MoveTargetPos", target}, {"MoveDir", Heading(unit.BodyPos(), target)}, {"TargetPos", target}};
}

Bag PlacedAt(Vec2 place) { return {{"MoveDir", 0}, {"TargetPos", place}}; }

}  // namespace keld
