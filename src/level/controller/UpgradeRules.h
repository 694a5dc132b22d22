#pragma once

// Look-ups that the controller and the dialogs which offer upgrades share.

#include "config/LevelTables.h"

namespace keld {

/// The `SkillSystemType` of upgrades that belong to no skill system, and of those that suit all.
inline constexpr int kNoSkillSystem = 0;
inline constexpr int kCommonSkillSystem = 7;
/// The tutorial's shop, whose cards are fixed.
inline constexpr const char* kGuidedShopID = "guid10105";

/// Null for an unknown id.
const Static_Intensify_t* FindUpgrade(const std::string& intensifyID);
/// Without those of unknown ids.
Rows<Static_Intensify_t> FindUpgrades(const std::vector<std::string>& intensifyIDs);
/// The prop that fires the skill of the player's car; empty when it has none.
std::string PlayerCarPropID();

}  // namespace keld
