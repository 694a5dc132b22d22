#pragma once

// The names that all battle code shares.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/CombatTypes.h"
#include "engine/core/Math.h"
#include "engine/core/Value.h"

namespace keld {

class BattleBaseObjectData;
class BattleBaseObjectUnit;
class BattleExecution;
class BattleSkillData;
class BattleUnitObjectData;

/// Data halves, skills and executions are shared, because they are still read after they have ended.
using ObjectPtr = std::shared_ptr<BattleBaseObjectData>;
using UnitPtr = std::shared_ptr<BattleUnitObjectData>;
using UnitList = std::vector<UnitPtr>;
using ViewPtr = std::shared_ptr<BattleBaseObjectUnit>;
using SkillPtr = std::shared_ptr<BattleSkillData>;
using ExecutionPtr = std::shared_ptr<BattleExecution>;

enum class BattleBaseObjectType { UNIT = 1, BULLET, EFFECT, ORNAMENT, PARTICLE };
enum class BattleObjectCampType { PLAYER = 1, ENEMY, NONE };
enum class BattleObjectDirectionType { UP = 1, DOWN, LEFT, RIGHT };

/// The layer in which an object is drawn.
enum class BattleObjectHierarchyType { DEFAULT = 1, TOP_LAYER, BOTTOM_LAYER, COMMON_UNIT };
DESCRIBE_ENUM(BattleObjectHierarchyType, DEFAULT, TOP_LAYER, BOTTOM_LAYER, COMMON_UNIT)

enum class BattleBodyType { None, Point, Circular, Square, Rectangle, Max = 10000 };
DESCRIBE_ENUM(BattleBodyType, None, Point, Circular, Square, Rectangle)

/// The side that `camp` fights: only the player's side fights the enemies.
constexpr BattleObjectCampType GetEnemyCampType(BattleObjectCampType camp) {
    return camp == BattleObjectCampType::PLAYER ? BattleObjectCampType::ENEMY : BattleObjectCampType::PLAYER;
}

/// The direction from one point to another in degrees, above 0 and up to 360.
float Heading(Vec3 from, Vec3 to);
inline float PlanarDistance(Vec3 a, Vec3 b) { return Distance(a.XY(), b.XY()); }

/// Null unless the object is a unit.
UnitPtr AsUnit(const ObjectPtr& object);

/// The asset path of the battle template with this name.
std::string BattleTemplatePath(std::string_view name);

}  // namespace keld
