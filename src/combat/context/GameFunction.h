#pragma once

#include <memory>

#include "combat/unit/UnitEntity.h"

namespace QV::Combat {

class DirectionFinder;
class PositionFinder;

/// The geometry and finder rules of the combat runtime. Distances are plane distances over x and z of positions
/// whose z is 0, so only x counts; headings are taken over x and y.
namespace GameFunction {

/// Affect groups are written from the self team's side; for an enemy unit the team bits swap, and both bits give
/// the self team.
GroupType ConverGroup(GroupType unitGroup, GroupType affectGroup);
/// Plane distance less both radii; the largest float when either is missing.
float UnitDistance(const UnitEntity* unitEntity, const UnitEntity* unitEntity2);
/// Plane distance to the unit's border, at least 0; the largest float without a unit.
float DistancePointToUnitBorder(keld::Vec3 position, const UnitEntity* unitEntity2);
inline keld::Vec3 ConvertLogicToViewPosition(keld::Vec3 position) { return position; }
inline keld::Vec3 ConvertViewToLogicPosition(keld::Vec3 position) { return {position.x, position.y, 0}; }
std::shared_ptr<UnitEntity> GetUnitWithSkillRelease(const UnitFinder* unitFinder,
                                                    const std::shared_ptr<UnitEntity>& attackUnit,
                                                    const std::shared_ptr<UnitEntity>& attackedUnit);
keld::Vec3 GetPosition(const PositionFinder* positionFinder, const std::shared_ptr<UnitEntity>& attackUnit,
                       const std::shared_ptr<UnitEntity>& attackedUnit, keld::Vec3 inputPos);
/// Degrees, with the finder's offset added; 0 where a needed unit is missing.
float GetDirectionRotation(const DirectionFinder& directionFinder, const std::shared_ptr<UnitEntity>& attackUnit,
                           const std::shared_ptr<UnitEntity>& targetUnit, keld::Vec3 point);

}  // namespace GameFunction
}  // namespace QV::Combat
