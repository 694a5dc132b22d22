/*
 * Owns the battle objects of a level and advances them frame by frame. `AddBattleObjectData`
 * registers an object, `UpdateObjects` steps all of them in order of registration, and
 * `SweepObjects` then drops the ended ones and sets the depth of the rest. Units are also listed
 * in `mUnits`, with their boxes at the same index in `mUnitBounds`, and hit tests during the pass
 * depend on that order staying equal in all the lists. Objects may be added in the middle of a
 * pass, but are taken out only by the sweep or a reset.
 */
#include "battle/level/BattleController.h"

#include <stdexcept>

#include "app/core/ConstantProps.h"
#include "battle/level/Prefetch.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "config/GeneralTables.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

// The z of each layer at height 0, before the height and the object's own `mAdditionalPosZ` are
// added.
constexpr float kGroundDepth = 0;
constexpr float kUnitDepth = -5;
constexpr float kBulletDepth = -20;
constexpr float kEffectDepth = -22;
/// Higher objects stand further back.
constexpr float kHeightPerDepth = 1000;
/// What an object's update reads first: the common fields and the first of its own, which for a bullet are all that
/// a frame reads of it.
constexpr size_t kObjectLines = 4;

/// None for an object that keeps the depth it was given.
std::optional<float> LayerDepth(const BattleBaseObjectData& object) {
    using enum BattleBaseObjectType;
    using enum BattleObjectHierarchyType;
    // The order of the tests decides: a particle ignores its layer, and a bullet or an effect on
    // the `COMMON_UNIT` layer sorts among the units.
    const BattleObjectHierarchyType layer = object.mBattleObjectHierarchyType;
    if (object.mBaseType == PARTICLE) return kEffectDepth;
    if (object.mBaseType == ORNAMENT || (object.mBaseType == EFFECT && layer == TOP_LAYER)) return {};
    if (layer == BOTTOM_LAYER) return kGroundDepth;
    if (layer == COMMON_UNIT || object.mBaseType == UNIT) return kUnitDepth;
    return object.mBaseType == BULLET ? kBulletDepth : kEffectDepth;
}

// A unit at y 500 with no additional depth gets 500 / 1000 - 5 = -4.5, and one at y 200 gets -4.8.
void PlaceInDepth(BattleBaseObjectData& object) {
    if (const auto depth = LayerDepth(object))
        object.SetPosZ(object.mPos.y / kHeightPerDepth + *depth + object.mAdditionalPosZ);
}

// The hero stays listed even when inactive, so the sweep never takes him out of a running level.
bool HasEnded(const BattleBaseObjectData& object) {
    return !object.mIsActive && !(object.IsUnit() && static_cast<const BattleUnitObjectData&>(object).IsHero());
}

// A list with fewer than two numbers is replaced by {1, 1}, so that readers can rely on a least
// and a greatest factor.
std::vector<float> FloatingRange(const std::string& key) {
    std::vector<float> range = StaticDataInterface::Configs().GetFloatArrayDataById(key);
    if (range.size() >= 2) return range;
    LogWarn("\"{}\" needs two numbers; damage will not vary", key);
    return {1, 1};
}

}  // namespace

BattleController::~BattleController() {
    for (const ObjectPtr& object : mBattleObjectList) object->OnRemoved();
}

float BattleController::PlayerAttackSpeedPct() const {
    return mBattlePlayerObjectData
               ? mBattlePlayerObjectData->mAttributeComponent.GetPrefectValue(AttributeType::AttackSpeed)
               : 0;
}

// `OnRemoved` runs on every object before the lists let go of them. Keys start again from 1, so a
// key kept from the old scene may name another object in the new one.
void BattleController::ResetObjects() {
    for (const ObjectPtr& object : mBattleObjectList) object->OnRemoved();
    mBattleObjectList.clear();
    mUnits.clear();
    mUnitBounds.clear();
    ClearUnitGrid();
    mBattlePlayerObjectData = mBossData = mDianCiHuZhaoRoleObj = nullptr;
    mEmptyObjectList.clear();
    mDpsParameters.Clear();
    mDpsParameters_Enemy.Clear();
    uniqueObjectKey = uniqueSkillKey = 1;
    mMyDemageFloatingRangeList = FloatingRange("MyDemageFloatingRange");
    mEnemyDemageFloatingRangeList = FloatingRange("EnemyDemageFloatingRange");
}

ObjectPtr BattleController::AddBattleObjectData(const ObjectPtr& object) {
    object->mUniqueKey = uniqueObjectKey++;
    mBattleObjectList.push_back(object);
    if (UnitPtr unit = AsUnit(object)) {
        mUnits.push_back(std::move(unit));
        // Keeps the boxes in step with `mUnits`. A new unit's box holds everything until the
        // unit's own step, so a bullet updated before then does not rule it out by its box.
        mUnitBounds.emplace_back();
    }
    return object;
}

UnitPtr BattleController::CreateUnitData(BattleObjectCampType camp) {
    const auto unit = std::make_shared<BattleUnitObjectData>();
    unit->Init();
    unit->mCampType = camp;
    AddBattleObjectData(unit);
    return unit;
}

BattleUnitObjectData& BattleController::Hero() const {
    if (!mBattlePlayerObjectData) throw std::logic_error("the level has no hero");
    return *mBattlePlayerObjectData;
}

// Takes out one entry, the first; a prop listed twice still counts as on the field afterwards.
void BattleController::RemoveSummonOnField(const std::string& propId) {
    const auto listed = std::ranges::find(mEmptyObjectList, propId);
    if (listed != mEmptyObjectList.end()) mEmptyObjectList.erase(listed);
}

UnitPtr BattleController::CreatePlayerData() {
    mBattlePlayerObjectData = CreateUnitData(BattleObjectCampType::PLAYER);
    mBattlePlayerObjectData->mIsPlayer = true;
    return mBattlePlayerObjectData;
}

void BattleController::UpdateObjects(float dt) {
    // All boxes are renewed before the first step, because objects that step early also test
    // against units that step later.
    for (size_t i = 0; i < mUnits.size(); ++i) mUnitBounds[i] = BoundsOf(mUnits[i]->mBattleBodyComponent);
    mUnitGrid.Build(mUnitBounds);
    for (size_t i = 0; i < mUnits.size(); ++i) {
        if (BoxExtent* extent = CampExtent(mUnits[i]->mCampType)) extent->Add(mUnitBounds[i]);
    }
    // Counts the units passed so far, which is the index in `mUnits`: for a unit, a bullet and a
    // unit, the second unit has index 1.
    size_t unitIndex = 0;
    // The size is read again on each turn, so objects added by a step are advanced in this same
    // pass.
    for (size_t i = 0; i < mBattleObjectList.size(); ++i) {
        if (i + kPrefetchAhead < mBattleObjectList.size())
            Prefetch(mBattleObjectList[i + kPrefetchAhead].get(), kObjectLines);
        BattleBaseObjectData& object = *mBattleObjectList[i];
        object.BattleUpdate(dt);
        if (!object.IsUnit()) continue;
        // Renewed straight after the unit's step, so that the objects after it meet it where it
        // now stands.
        mUnitBounds[unitIndex] = BoundsOf(object.mBattleBodyComponent);
        mUnitGrid.Moved(unitIndex, mUnitBounds[unitIndex]);
        // The extent only grows during a pass, so it covers the old and the new place. Units added
        // since the grid was built lie past its size and are left out, as they are in the grid.
        if (BoxExtent* extent = CampExtent(object.mCampType); extent && unitIndex < mUnitGrid.Size())
            extent->Add(mUnitBounds[unitIndex]);
        ++unitIndex;
    }
    SweepObjects();
}

// One walk over the objects, which a crowd makes thousands: it drops those that ended and places the rest in depth,
// as `BattleHierarchyUpdate` would.
void BattleController::SweepObjects() {
    // Uses the same test as the walk below, and runs before any `OnRemoved`, so both lists drop
    // the same units and keep the same order.
    std::erase_if(mUnits, [](const UnitPtr& unit) { return HasEnded(*unit); });
    // Cuts the boxes to the new number of units and opens them all, as units may now move outside
    // their own step.
    mUnitBounds.assign(mUnits.size(), {});
    ClearUnitGrid();
    std::erase_if(mBattleObjectList, [](const ObjectPtr& object) {
        if (HasEnded(*object)) {
            object->OnRemoved();
            return true;
        }
        PlaceInDepth(*object);
        return false;
    });
}

void BattleController::ClearUnitGrid() {
    mUnitGrid.Clear();
    for (BoxExtent& extent : mCampExtents) extent.Clear();
}

BoxExtent* BattleController::CampExtent(BattleObjectCampType camp) {
    return const_cast<BoxExtent*>(std::as_const(*this).CampExtent(camp));
}

const BoxExtent* BattleController::CampExtent(BattleObjectCampType camp) const {
    // The subtraction is unsigned, so a camp numbered below `PLAYER` wraps to a huge index and the
    // one test against the size turns it away too.
    const auto index = static_cast<size_t>(camp) - static_cast<size_t>(BattleObjectCampType::PLAYER);
    return index < mCampExtents.size() ? &mCampExtents[index] : nullptr;
}

void BattleController::BattleHierarchyUpdate() {
    for (const ObjectPtr& object : mBattleObjectList) PlaceInDepth(*object);
}

// Ends the object but leaves it in the list, so this may be called while the objects are being
// advanced.
void BattleController::DestroyUnitByKey(int key) {
    for (const ObjectPtr& object : mBattleObjectList) {
        if (object->mUniqueKey == key) object->End();
    }
}

std::string BattleController::GetFirstBrickID() { return Constant::NormalProp_ID; }

// Every camp but the player's counts as the enemy's. Hits of 30 and 20 bring `mNum` to 50, while a
// use adds 1 to `mUseNum` and ignores the amount.
void BattleController::AddDpsParameter(const std::string& name, int amount, BattleObjectCampType camp,
                                       StatisticKind kind) {
    if (name.empty()) return;
    BattleStatisticsData& statistic =
        (camp == BattleObjectCampType::PLAYER ? mDpsParameters : mDpsParameters_Enemy)[name];
    if (kind == StatisticKind::Damage) {
        statistic.mNum += static_cast<float>(amount);
    } else {
        statistic.mUseNum += 1;
    }
}

}  // namespace keld
