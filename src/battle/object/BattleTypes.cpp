/*
 * Reads objects, units, text and callbacks out of a parameter bag, giving null or doing nothing
 * when the entry is missing, and adds small helpers for angles, casts and asset paths.
 */
#include "battle/object/BattleTypes.h"

#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "model/rules/common/Geometry.h"

namespace keld {

float Heading(Vec3 from, Vec3 to) { return GameFunction::GetAngleByPoint(from, to) + 180; }

namespace {

ObjectPtr ObjectNamed(const Bag& bag, Bag::HashedKey key) {
    const Value* value = bag.Find(key);
    if (!value) return nullptr;
    // An entry may hold either pointer type, so the unit pointer is tried first and widened to an
    // object.
    if (const UnitPtr* unit = value->As<UnitPtr>()) return *unit;
    return value->To<ObjectPtr>();
}

}  // namespace

// Units and other objects stand in for each other here, as a unit is an object.
ObjectPtr ObjectIn(const Bag& bag, const BagKey<ObjectPtr>& key) { return ObjectNamed(bag, key.Hashed()); }

UnitPtr UnitIn(const Bag& bag, const BagKey<UnitPtr>& key) { return AsUnit(ObjectNamed(bag, key.Hashed())); }

// A missing or absent value gives null silently, while a value of another kind is also reported
// under the key's name.
const std::string* TextIn(const Bag& bag, const BagKey<std::string>& key) {
    const Value* value = bag.Find(key.Hashed());
    if (!value || value->IsAbsent()) return nullptr;
    if (value->GetKind() == Value::Kind::Text) return value->As<std::string>();
    ReportMistypedEntry(key.Name());
    return nullptr;
}

UnitPtr AsUnit(const ObjectPtr& object) {
    // The cast is unchecked, so `IsUnit` must be true of nothing but a `BattleUnitObjectData`.
    return object && object->IsUnit() ? std::static_pointer_cast<BattleUnitObjectData>(object) : nullptr;
}

void InvokeIn(const Bag& bag, const BagKey<std::function<void()>>& key) {
    if (const auto callback = key.Get(bag)) callback();
}

std::string BattleTemplatePath(std::string_view name) {
    return "Common/Battle/Prefab/" + std::string(name) + ".prefab";
}

}  // namespace keld
