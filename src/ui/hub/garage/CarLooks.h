#pragma once

// What the garage's screens show alike of a car: its stats, its pull bonus, its entries, its look and its prices.

#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace keld {

class CarSkillItem;
class Label;
class RigView;
struct Static_Car_t;

namespace CarLooks {

/// A price that cannot be paid, or a condition not met.
inline constexpr Color kShortColor = Color::Hex(0xF46756);
/// A price that can be paid, or a car that can be bought.
inline constexpr Color kEnoughColor = Color::Hex(0x77ED72);

/// The owned level of a car, or 1 for a car not owned.
int ShownLevel(const std::string& carID);
bool IsOwned(const std::string& carID);

/// The name, chain count and start pull of a car, each label when the template has it.
void ShowStats(const Static_Car_t& car, Label* name, Label* chains, Label* startPull);
/// What the car adds to the pull of all cars: the next level's share once owned, else what unlocking brings.
void ShowBonus(const Static_Car_t& car, Label& label);
/// The car's skill in `main`, its other entries in `cells`; a car without a skill hides `main`.
void ShowEntries(const std::string& carID, int level, CarSkillItem* main, const std::vector<Ref<CarSkillItem>>& cells);
/// Plays the car's look, picked by its `SkeletonIndex`, in a loop.
void ShowLook(const Static_Car_t& car, RigView& view, const std::vector<Template>& looks);
/// Writes "held/price" in the colour that says whether it can be paid; true when it can.
bool ShowPrice(Label& label, const std::string& propID, int64_t price);

}  // namespace CarLooks

}  // namespace keld
