#pragma once

// The one way in which battle code reaches the running level, whichever mode it is in.

#include "battle/level/BattleController.h"
#include "battle/level/BattleStage.h"

namespace keld {

/// The controller of the run being played; null outside a level.
BattleController* ActiveController();
/// Makes `controller` (which may be null) the active one, for the model's rules too. A destroyed controller stops
/// being active by itself.
void SetActiveController(BattleController* controller);

/// Null outside a level, and while the level's scene is not loaded.
BattleStage* ActiveScene();
BattleUnitObjectData* ActiveHero();
/// The wall being pulled at, or null.
IBrickWall* ActiveWall();
ICar* ActiveCar();

/// The bonus that the worn equipment's special entries give in this run.
float EquipEffect(AttributeType type);
/// The bonus that the picked upgrades give to all skills of a damage system.
float SystemEffect(AttackType system, AttributeType type);

}  // namespace keld
