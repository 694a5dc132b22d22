/*
 * Holds nothing but compile-time strings, so including it costs no state and needs no order of
 * calls. `Text` is a bare pointer: `==` between two of them compares addresses, so compare the
 * characters instead, for example through std::string_view.
 */
#pragma once

namespace keld::Constant {

using Text = const char*;

// Keys under which the unlock tables list each feature.
inline constexpr Text Function_Key_Shop = "FunctionShop";
// The value says Drill where the field says Tree; the string is what a table entry has to match,
// so don't align it with the name.
inline constexpr Text Function_Key_Tree = "FunctionDrill";
inline constexpr Text Function_Key_Car = "FunctionCar";
inline constexpr Text Function_Key_Equip = "FunctionEquip";
inline constexpr Text Function_Key_Skill = "FunctionSkill";
inline constexpr Text Function_Key_Sign = "FunctionSign";
inline constexpr Text Function_Key_Vip = "FunctionVip";
inline constexpr Text Function_Key_SevenDayTask = "FunctionSevenDayTask";
inline constexpr Text Function_Key_HangUp = "FunctionHangUp";
inline constexpr Text Function_Key_NewGift = "FunctionNewGift";
// From here on the field names say `Function` twice, but the strings hold it once.
inline constexpr Text Function_Key_FunctionTalentFund = "FunctionTalentFund";
inline constexpr Text Function_Key_FunctionChapterFund = "FunctionChapterFund";
inline constexpr Text Function_Key_FunctionBattlePass = "FunctionBattlePass";
inline constexpr Text Function_Key_FunctionAdFund = "FunctionAdFund";
inline constexpr Text Function_Key_FunctionEvent = "FunctionEvent";
inline constexpr Text Function_Key_FunctionOpenInorgeAdShow = "FunctionOpenInorgeAdShow";
inline constexpr Text Function_Key_FunctionOpenShopInorgeAdDialog = "FunctionOpenShopInorgeAdDialog";

}  // namespace keld::Constant
