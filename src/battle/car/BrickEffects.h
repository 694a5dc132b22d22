#pragma once

// What the car's skills do to bricks.

#include <vector>

#include "battle/level/WallInterfaces.h"

namespace keld {

class Collider2D;

using BrickList = std::vector<Ref<IBrick>>;

/// The bricks that these colliders belong to.
BrickList BricksAmong(const std::vector<Ref<Collider2D>>& colliders);
BrickList BricksInCircle(Vec2 center, float radius);

void KnockLoose(IBrick& brick);
/// Makes the brick slippery, and look it.
void TurnToIce(IBrick& brick);
void ForBricksInCircle(Vec2 center, float radius, void (*effect)(IBrick&));

}  // namespace keld
