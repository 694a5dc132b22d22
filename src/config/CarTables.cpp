/*
 * Answers what a car has gained at a given level by filtering the perk rows, and gives access to
 * the car tables. Each query scans the rows anew and stores nothing.
 */
#include "config/CarTables.h"

#include "config/LevelTables.h"
#include "engine/core/Global.h"

namespace keld {
namespace {

constexpr int kSkillEntry = 1;
constexpr int kAttributeEntry = 2;

}  // namespace

Rows<Static_CarEntry_t> StaticCarEntry::GetAllCarEntryList(const std::string& carID) const {
    return Where([&](const auto& row) { return row.CarID == carID; });
}

Rows<Static_CarEntry_t> StaticCarEntry::GetHaveUnlockCarEntryList(const std::string& carID, int level) const {
    return Where([&](const auto& row) { return row.CarID == carID && row.UnlockCarLv <= level; });
}

AttributeMap StaticCarEntry::GetCarEntryAttr(const std::string& carID, int level) const {
    AttributeMap sums;
    for (const Static_CarEntry_t* entry : GetHaveUnlockCarEntryList(carID, level)) {
        if (entry->EntryType != kAttributeEntry) continue;
        // An EffectID that gives no number is left out of the sums. Perks on the same attribute
        // add up: 5 and 10 give 15.
        if (const auto id = NumberIn<int>(*entry, "EffectID", entry->EffectID))
            sums[AttributeType{*id}] += entry->EffectValue;
    }
    return sums;
}

// The prop's Parameter is the skill until a perk replaces it. An unknown car or prop gives an
// empty result even if a perk would match.
std::string StaticCarEntry::GetUnlockSkillID(const std::string& carID, int level) const {
    const Static_Car_t* car = StaticDataInterface::Car().GetCarData(carID);
    const Static_BrickProp_t* prop =
        car ? StaticDataInterface::BrickProp().GetBrickPropData(car->BrickPropID) : nullptr;
    if (!prop) return {};
    // The last match in table order wins, not the highest level, so a car's skill perks should be
    // listed by rising UnlockCarLv.
    const auto* swap = LastWhere([&](const auto& row) {
        return row.CarID == carID && row.UnlockCarLv <= level && row.EntryType == kSkillEntry;
    });
    return swap ? swap->EffectID : prop->Parameter;
}

bool StaticCarEntry::JudgeIsCarMainSkill(const std::string& skillID) const {
    return !skillID.empty() &&
           FirstWhere([&](const auto& row) { return row.EntryType == kSkillEntry && row.EffectID == skillID; });
}

// Each container is made here, on first use, so that only this file compiles its code.
const StaticCar& StaticDataInterface::Car() { return Global<StaticCar>(); }
const StaticCarUpLv& StaticDataInterface::CarUpLv() { return Global<StaticCarUpLv>(); }
const StaticCarEntry& StaticDataInterface::CarEntry() { return Global<StaticCarEntry>(); }
const StaticCarEvent& StaticDataInterface::CarEvent() { return Global<StaticCarEvent>(); }

}  // namespace keld
