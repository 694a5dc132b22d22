/*
 * Works out affect groups, distances, positions and headings from units and finder objects.
 * GetDirectionRotation resolves its points through GetPosition, which asks GetUnitWithSkillRelease
 * for a unit when the position hangs on one. Each step has a fallback, so a missing finder or unit
 * gives a default value and not a failure the caller must catch. Unit finders are resolved for the
 * SkillRelease reason only, and no state is kept between calls.
 */
#include "combat/context/GameFunction.h"

#include <algorithm>
#include <limits>

#include "app/util/MathHelper.h"
#include "combat/actions/ActionRecords.h"
#include "engine/core/Logging.h"

namespace QV::Combat::GameFunction {
namespace {

// Equals the end of Range::Max(), so that range still contains the distance to a missing unit,
// while a range with a smaller end rejects it.
constexpr float kFar = std::numeric_limits<float>::max();

}  // namespace

GroupType ConverGroup(GroupType unitGroup, GroupType affectGroup) {
    // A unit of no team is treated like one of the self team: the flags pass through unchanged.
    if (unitGroup != GroupType::EnemyTeam) return affectGroup;
    int flags = static_cast<int>(affectGroup);
    constexpr int self = static_cast<int>(GroupType::SelfTeam), enemy = static_cast<int>(GroupType::EnemyTeam);
    // The branches must exclude each other: run in turn, the second would swap back the bit the
    // first had just set. Bits other than the two teams are kept.
    if (flags & enemy) {
        flags = (flags & ~enemy) | self;
    } else if (flags & self) {
        flags = (flags & ~self) | enemy;
    }
    return static_cast<GroupType>(flags);
}

float UnitDistance(const UnitEntity* unitEntity, const UnitEntity* unitEntity2) {
    if (!unitEntity || !unitEntity2) return kFar;
    // Not clamped, unlike DistancePointToUnitBorder: centres 3 apart with radii 2 and 1.5 give
    // -0.5, which marks an overlap.
    return keld::MathHelper::Vector3DistanceXZ(unitEntity->mPosition(), unitEntity2->mPosition()) -
           unitEntity->Radius() - unitEntity2->Radius();
}

float DistancePointToUnitBorder(keld::Vec3 position, const UnitEntity* unitEntity2) {
    if (!unitEntity2) return kFar;
    return std::max(0.f,
                    keld::MathHelper::Vector3DistanceXZ(position, unitEntity2->mPosition()) - unitEntity2->Radius());
}

std::shared_ptr<UnitEntity> GetUnitWithSkillRelease(const UnitFinder* unitFinder,
                                                    const std::shared_ptr<UnitEntity>& attackUnit,
                                                    const std::shared_ptr<UnitEntity>& attackedUnit) {
    if (!unitFinder || unitFinder->mReason != ActionExcutionReason::SkillRelease) return nullptr;
    // A skill released without an attacked unit falls through to the attacker, even when the
    // finder asks for the attacked one.
    if (attackedUnit && unitFinder->mSkillReleaseSelectUnitType == SkillReleaseSelectUnitType::AttackedUnit) {
        return attackedUnit;
    }
    return attackUnit;
}

keld::Vec3 GetPosition(const PositionFinder* positionFinder, const std::shared_ptr<UnitEntity>& attackUnit,
                       const std::shared_ptr<UnitEntity>& attackedUnit, keld::Vec3 inputPos) {
    // The input position is the answer whenever the finder is missing, is of another kind or
    // reason, or finds no unit.
    if (!positionFinder) return inputPos;
    if (positionFinder->mPositionFinderType == PositionFinderType::Custom) return positionFinder->mCustomPosition;
    if (positionFinder->mPositionFinderType == PositionFinderType::UnitPosition && positionFinder->mUnitFinder &&
        positionFinder->mUnitFinder->mReason == ActionExcutionReason::SkillRelease) {
        const auto unit = GetUnitWithSkillRelease(positionFinder->mUnitFinder.get(), attackUnit, attackedUnit);
        return unit ? unit->mPosition() : inputPos;
    }
    return inputPos;
}

float GetDirectionRotation(const DirectionFinder& directionFinder, const std::shared_ptr<UnitEntity>& attackUnit,
                           const std::shared_ptr<UnitEntity>& targetUnit, keld::Vec3 point) {
    float rotation = 0;
    switch (directionFinder.mDirectionType) {
        case DirectionType::TwoDotDirection: {
            const keld::Vec3 end = GetPosition(directionFinder.mPositionFinderEnd.get(), attackUnit, targetUnit, point);
            const keld::Vec3 start =
                GetPosition(directionFinder.mPositionFinderStart.get(), attackUnit, targetUnit, point);
            rotation = keld::MathHelper::GetRotationByDirection(end - start);
            break;
        }
        case DirectionType::UnitDirection: {
            const UnitFinder* finder = directionFinder.mUnitFinder.get();
            if (!finder || finder->mReason != ActionExcutionReason::SkillRelease) {
                // Leaving the switch here keeps rotation at 0, so the caller gets the offset
                // alone.
                keld::LogError("GetDirectionRotation: a unit direction needs a finder for a skill release");
                break;
            }
            if (const auto unit = GetUnitWithSkillRelease(finder, attackUnit, targetUnit)) rotation = unit->mRotation();
            break;
        }
        case DirectionType::InputDirection:
            if (!attackUnit) {
                keld::LogWarn("GetDirectionRotation: an input direction needs an attacking unit");
                break;
            }
            // A point on the attacker itself gives no direction to measure, so the attacker's
            // present heading stands in.
            rotation = keld::MathHelper::IsVectorEqual(point, attackUnit->mPosition())
                           ? attackUnit->mRotation()
                           : keld::MathHelper::GetRotationByDirection(point - attackUnit->mPosition());
            break;
    }
    return rotation + directionFinder.mAngelOffset;
}

}  // namespace QV::Combat::GameFunction
