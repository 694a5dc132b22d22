/*
 * Answers questions about a level's units and objects and gives orders to many of them at once. It
 * keeps no state but a reference to the level, which must outlive it, and works out each answer
 * afresh from what the level holds at the call. The orders to freeze share one filter, which first
 * gathers the matching objects and then acts on them.
 */
#include "battle/level/FieldSurvey.h"

#include "battle/level/BattleStage.h"
#include "battle/object/BattleEffectObject.h"
#include "battle/unit/BattleUnitObjectData.h"

namespace keld {
namespace {

// Searches from the back, so when several units share a key the one added last wins. The field is
// read through the shared pointer, so the list must hold no null.
template <class Key>
UnitPtr LastWith(const UnitList& units, Key BattleUnitObjectData::*field, Key key) {
    const auto found = std::ranges::find(units.rbegin(), units.rend(), key, field);
    return found == units.rend() ? nullptr : *found;
}

}  // namespace

float FieldSurvey::GetNearestEnemyDis(Vec3 pos, Camp camp) const {
    const UnitPtr nearest = mLevel.GetOneNearestEnemyByPos(pos, camp);
    return nearest ? PlanarDistance(pos, nearest->mPos) : kNoDistance;
}

// Multiplying by the side lets one test serve both directions: from y 2, a unit at y 5 gives 3 for
// `UP` and stays, but -3 otherwise and goes. A unit at exactly the point's height gives 0 and is
// dropped either way.
UnitPtr FieldSurvey::GetOneNearestEnemyByPosAndDir(Vec3 pos, Camp camp, BattleObjectDirectionType direction) const {
    UnitList units = mLevel.GetCanAttackBattleEnemyListInRangeWithoutTarget(pos, kNoDistance, {}, camp);
    const float side = direction == BattleObjectDirectionType::UP ? 1 : -1;
    std::erase_if(units, [&](const UnitPtr& unit) { return (unit->mPos.y - pos.y) * side <= 0; });
    // `std::ranges::min` must not be given an empty range.
    if (units.empty()) return nullptr;
    return std::ranges::min(units, {}, [&](const UnitPtr& unit) { return PlanarDistance(pos, unit->mPos); });
}

int FieldSurvey::GetNotDeadBattlePlayerNum() const {
    return static_cast<int>(std::ranges::count(ActivePlayerUnits(), false, &BattleUnitObjectData::mIsDead));
}

UnitPtr FieldSurvey::GetUnitDataBySlotIndex(int slot) const {
    return LastWith(ActivePlayerUnits(), &BattleUnitObjectData::mPosId, slot);
}

UnitPtr FieldSurvey::GetUnitDataByUid(int64_t uid) const {
    return LastWith(ActivePlayerUnits(), &BattleUnitObjectData::mUid, uid);
}

std::vector<ObjectPtr> FieldSurvey::GetAppointCampBulletList(Camp camp) const {
    return ObjectsWhere(
        [&](auto& object) { return object.mBaseType == BattleBaseObjectType::BULLET && object.mCampType == camp; });
}

// A point inside is one that clamping leaves unchanged. Needs the level's scene to be set.
bool FieldSurvey::IsInBoundary(Vec2 pos) const { return mLevel.mScene->ClampToField(pos) == pos; }

void FieldSurvey::CleanAllFloater() const { EndEffects(EffectUnitType::TURRET); }

void FieldSurvey::CleanAllEvent() const { EndEffects(EffectUnitType::REWARD_ITEM); }

// Spares only units of the player's side; its bullets and effects freeze with everything else.
void FieldSurvey::SetAllUnitEnterStaticStateExceptPlayer() const {
    EnterStaticStateWhere([](auto& object) { return !object.IsUnit() || object.mCampType != Camp::PLAYER; });
}

void FieldSurvey::SetTargetCampUnitEnterStaticStateExceptPlayer(Camp camp) const {
    EnterStaticStateWhere([&](auto& object) { return object.mCampType == camp; });
}

// Compares addresses, so exactly this one object is spared, whatever its kind or camp.
void FieldSurvey::SetAllUnitEnterStaticExceptTarget(const BattleBaseObjectData& target) const {
    EnterStaticStateWhere([&](auto& object) { return &object != &target; });
}

void FieldSurvey::SetAllUnitCancelStaticState() const {
    for (const ObjectPtr& object : mLevel.Objects()) object->CancelStaticState();
}

// Filters a copy, so the level's own list keeps its entries and order, and the caller's loop does
// not run over that list.
std::vector<ObjectPtr> FieldSurvey::ObjectsWhere(const Condition& condition) const {
    std::vector<ObjectPtr> objects = mLevel.Objects();
    std::erase_if(objects, [&](const ObjectPtr& object) { return !condition(*object); });
    return objects;
}

void FieldSurvey::EnterStaticStateWhere(const Condition& condition) const {
    for (const ObjectPtr& object : ObjectsWhere(condition)) object->EnterStaticState();
}

void FieldSurvey::EndEffects(EffectUnitType type) const {
    for (const ObjectPtr& object : mLevel.Objects()) {
        // Gives null for any object that is not an effect, which is then skipped. The cast is to
        // const, so `End` is called through the object itself.
        const auto* effect = dynamic_cast<const BattleEffectObjectData*>(object.get());
        if (effect && effect->mEffectType == type) object->End();
    }
}

}  // namespace keld
