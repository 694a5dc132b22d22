/*
 * Gives goods ids a single spelling as constant C strings, to be compared by their characters and
 * not by pointer.
 */
#pragma once

namespace keld::Constant {

using Text = const char*;

// Currencies, items and boxes.
inline constexpr Text Gold_ID = "Gold";
inline constexpr Text RandomSkill_ID = "P111SSS";
inline constexpr Text Diamond_ID = "Diamond";
// The value is the `RandomSkill_ID` string plus "Time_1", so a prefix test for the shorter id
// matches this one too.
inline constexpr Text XMinRandomSkill_ID = "P111SSSTime_1";
inline constexpr Text Physical_ID = "Physical";
inline constexpr Text AdFreeCoupons = "AdFreeCoupons";
inline constexpr Text Car_ID = "CarPiece";
inline constexpr Text EquipUpgradDrawing = "EquipUpgradDrawing";
inline constexpr Text CarGold_ID = "CarGold";
inline constexpr Text OneBox_ID = "1";
inline constexpr Text EquipStrength_ID = "EquipStrength";
// The id is "2", not "10": the digits in the box ids are labels, not amounts.
inline constexpr Text TenBox_ID = "2";
inline constexpr Text ChallengeTaskRewardPoint = "ChallengeRewardPoint";
inline constexpr Text TaskScore = "TaskScore";
inline constexpr Text Skill_Prop_Not_Enough = "Skill_Prop_Not_Enough";

}  // namespace keld::Constant
