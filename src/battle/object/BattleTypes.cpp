#include "battle/object/BattleTypes.h"

#include "battle/unit/BattleUnitObjectData.h"
#include "model/rules/Geometry.h"

namespace keld {

float Heading(Vec3 from, Vec3 to) { return GameFunction::GetAngleByPoint(from, to) + 180; }

ObjectPtr ObjectIn(const Bag& bag, std::string_view key) {
    const Value* value = bag.Find(key);
    if (!value) return nullptr;
    if (const UnitPtr* unit = value->As<UnitPtr>()) return *unit;
    return value->To<ObjectPtr>();
}

UnitPtr UnitIn(const Bag& bag, std::string_view key) { return AsUnit(ObjectIn(bag, key)); }

UnitPtr AsUnit(const ObjectPtr& object) {
    return object && object->IsUnit() ? std::static_pointer_cast<BattleUnitObjectData>(object) : nullptr;
}

void InvokeIn(const Bag& bag, std::string_view key) {
    if (const auto callback = bag.Get(key).To<std::function<void()>>()) callback();
}

std::string BattleTemplatePath(std::string_view name) {
    return "Common/Battle/Prefab/" + std::string(name) + ".prefab";
}

}  // namespace keld
