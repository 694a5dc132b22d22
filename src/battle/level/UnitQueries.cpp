/*
 * Walks `mUnits` to answer with a count, a list, one best unit, or the units around a point one at
 * a time. The list queries go through `Select` and share the scratch list `mFound`, so a condition
 * must not start another list query. `NextUnitInReach` narrows its walk with `mUnitBounds` and
 * `mUnitGrid`, whose indices must match those of `mUnits`. `GetMaxHpEnemy` differs from the rest
 * in that it marks the unit it returns.
 */
#include "battle/level/BattleController.h"
#include "battle/unit/BattleUnitObjectData.h"

namespace keld {
namespace {

using Camp = BattleObjectCampType;

/// Widens the packed boxes, so that rounding never hides a unit that the exact test would find.
constexpr float kBoundsMargin = 0.01f;

/// The units that meet the condition, in their order. `found` keeps its storage from one query to the next, so that
/// the list returned is allocated once, at its size, however many units the walk meets.
template <class Condition>
UnitList Select(const UnitList& units, std::vector<const UnitPtr*>& found, Condition condition) {
    found.clear();
    for (const UnitPtr& unit : units) {
        if (condition(*unit)) found.push_back(&unit);
    }
    UnitList selected;
    selected.reserve(found.size());
    // `found` points at the elements of `units` itself, so that list must not change before this
    // copy is done.
    for (const UnitPtr* unit : found) selected.push_back(*unit);
    return selected;
}

bool IsTarget(const BattleUnitObjectData& unit, Camp camp) { return unit.mCampType == camp && unit.IsEnableAttacked(); }

bool IsUnitInList(const BattleUnitObjectData& unit, const UnitList& list) {
    return std::ranges::any_of(list, [&](const UnitPtr& listed) { return listed.get() == &unit; });
}

}  // namespace

int BattleController::GetNotDeadBattleEnemyNum() const {
    return static_cast<int>(std::ranges::count_if(
        mUnits, [](const UnitPtr& unit) { return unit->mCampType == Camp::ENEMY && !unit->mIsDead; }));
}

int BattleController::GetCanAttackBattleEnemyNum() const {
    return static_cast<int>(
        std::ranges::count_if(mUnits, [](const UnitPtr& unit) { return IsTarget(*unit, Camp::ENEMY); }));
}

UnitList BattleController::GetAppointCampUnitList(Camp camp) const {
    return Select(mUnits, mFound, [camp](const BattleUnitObjectData& unit) { return unit.mCampType == camp; });
}

// Equals the size of `GetAppointCampUnitList` without building the list; dead and inactive units
// count too.
int BattleController::CountCampUnits(Camp camp) const {
    return static_cast<int>(std::ranges::count(mUnits, camp, [](const UnitPtr& unit) { return unit->mCampType; }));
}

UnitList BattleController::GetAppointCampUnitListWithoutTarget(Camp camp, const BattleBaseObjectData* excluded) const {
    return Select(mUnits, mFound, [&](const BattleUnitObjectData& unit) {
        // `Camp::NONE` stands for every camp here, and a null `excluded` leaves no unit out.
        return unit.mIsActive && &unit != excluded && (camp == Camp::NONE || unit.mCampType == camp);
    });
}

UnitList BattleController::GetCanAttackBattleEnemyListInRangeWithoutTarget(Vec3 pos, float range,
                                                                           const UnitList& excluded, Camp camp) const {
    return Select(mUnits, mFound, [&](const BattleUnitObjectData& unit) {
        return PlanarDistance(pos, unit.mPos) < range && IsTarget(unit, camp) && !IsUnitInList(unit, excluded);
    });
}

UnitList BattleController::GetCanAttackBattleEnemyListInRangeWithoutTarget(const BattleBaseObjectData& self,
                                                                           float range, const UnitList& excluded,
                                                                           Camp camp) const {
    return Select(mUnits, mFound, [&](const BattleUnitObjectData& unit) {
        // The distance is negative when a point body lies inside a rectangle, so such a unit is
        // found even with a range of 0.
        return GetDisByBodyComponent(self.mBattleBodyComponent, unit.mBattleBodyComponent) < range &&
               IsTarget(unit, camp) && !IsUnitInList(unit, excluded);
    });
}

UnitPtr BattleController::GetOneNearestEnemyByPos(Vec3 pos, Camp camp) const {
    UnitPtr nearest;
    float shortest = std::numeric_limits<float>::max();
    for (const UnitPtr& unit : mUnits) {
        const float distance = PlanarDistance(pos, unit->mPos);
        // Of two units equally near, the earlier in `mUnits` wins. The result stays null when no
        // unit qualifies.
        if (distance >= shortest || !IsTarget(*unit, camp)) continue;
        nearest = unit;
        shortest = distance;
    }
    return nearest;
}

UnitPtr BattleController::GetMaxHpEnemy(Camp camp) {
    UnitPtr strongest;
    for (const UnitPtr& unit : mUnits) {
        if (unit->mLineChooseState || !IsTarget(*unit, camp)) continue;
        if (!strongest || unit->GetCurHp() > strongest->GetCurHp()) strongest = unit;
    }
    // The mark makes later calls pass over this unit until it is cleared. With hit points 50, 80
    // and 80, successive calls give the second unit, the third, the first, then null.
    if (strongest) strongest->mLineChooseState = true;
    return strongest;
}

BattleController::Bounds BattleController::BoundsOf(const BattleBodyComponent& body) {
    if (body.mBattleBodyType == BattleBodyType::Point) return {body.GetCenterPos(), {}};
    if (body.mBattleBodyType == BattleBodyType::Rectangle)
        return {body.GetCenterPos(), {body.mWidth / 2, body.mHeight / 2}};
    // `DistanceTo` measures 0 to any other shape wherever the point is, so its box must not rule
    // the unit out.
    return {};
}

// Start with `next` at 0 and pass it back unchanged; each call returns the following hit in index
// order, and null ends the walk. Removing or reordering units in between would make the index
// point elsewhere.
BattleUnitObjectData* BattleController::NextUnitInReach(Vec2 point, float reach, Camp camp, size_t& next) const {
    // A point inside a rectangle measures -10 and so hits even at a reach of -5. Without the clamp
    // the margin would be -4.99, and a gap of -1 at the centre of a box 2 wide and high would
    // wrongly fail the box test.
    const float margin = std::max(reach, 0.0f) + kBoundsMargin;
    const auto isHit = [&](size_t i) {
        const Bounds& bounds = mUnitBounds[i];
        // The larger of the two axis gaps never exceeds the true distance, so this drops no real
        // hit. Gaps of 3 and 4 give 4, which passes at a reach of 4.5; `DistanceTo` then measures
        // 5 and rejects the unit.
        const float gap = std::max(std::abs(point.x - bounds.center.x) - bounds.halfSize.x,
                                   std::abs(point.y - bounds.center.y) - bounds.halfSize.y);
        if (gap > margin) return false;
        const BattleUnitObjectData& unit = *mUnits[i];
        return unit.mCampType == camp && !(unit.mBattleBodyComponent.DistanceTo(point) >= reach);
    };
    size_t i = next;
    // The grid answers for the units that it holds, none of them when the point lies away from all of the camp's;
    // those added since are measured one by one.
    if (mUnitGrid.IsBuilt() && i < mUnitGrid.Size()) {
        const BoxExtent* extent = CampExtent(camp);
        if (extent && extent->Misses(point, margin)) {
            // Skips just the units in the grid; the loop below still tests those added later.
            i = mUnitGrid.Size();
        } else if (const auto cells = mUnitGrid.CellsNear(point, margin)) {
            i = mUnitGrid.First(*cells, i, isHit);
            if (i < mUnitGrid.Size()) {
                next = i + 1;
                return mUnits[i].get();
            }
        }
    }
    // Starts after the grid's units if the grid was searched in vain, or at `next` itself if
    // `CellsNear` gave nothing.
    for (; i < mUnits.size(); ++i) {
        if (!isHit(i)) continue;
        next = i + 1;
        return mUnits[i].get();
    }
    next = mUnits.size();
    return nullptr;
}

}  // namespace keld
