/*
 * Names the scenes as constants, so that a misspelt field fails to compile where a misspelt
 * literal would not.
 */
#pragma once

namespace keld::Constant {

using Text = const char*;

// Scene names.
inline constexpr Text TestScene = "TestScene";
inline constexpr Text StartScene = "StartScene";
inline constexpr Text MainScene = "MainScene";
inline constexpr Text BattleScene = "BattleScene";
inline constexpr Text PullBrickScene = "PullBrickScene";

}  // namespace keld::Constant
