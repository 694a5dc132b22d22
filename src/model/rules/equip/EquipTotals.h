#pragma once

// The three headline numbers of the equipment screen.

namespace keld::GameFunction {

float GetHeroHp();

/// The attack that the worn equipment gives.
float GetHeroAttack();

/// The pull force that the worn equipment gives.
float GetCarPull();

}  // namespace keld::GameFunction
