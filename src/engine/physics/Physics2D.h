#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"

namespace keld {

/// What a query found, and the point of it that is nearest to the query's centre.
struct Hit2D {
    Ref<Collider2D> collider;
    Vec2 point;
};

/// Queries and settings of the physics world. Queries find triggers too, on every layer, the nearest first.
/// Gravity and the layers that ignore each other are first read from "Physics.asset".
namespace Physics2D {

/// Each fixed step is solved in this many parts; with fewer, a tall wall falls over by itself.
inline constexpr int kSubSteps = 4;
inline constexpr int kVelocityIterations = 8;
inline constexpr int kPositionIterations = 3;

std::vector<Ref<Collider2D>> OverlapCircle(Vec2 center, float radius);
/// Fills `hits` as far as they reach, and returns how many it filled.
int OverlapCircle(Vec2 center, float radius, std::span<Hit2D> hits);
/// Everything that an upright box meets on its way along `direction`, however far.
std::vector<Ref<Collider2D>> BoxCast(Vec2 center, Vec2 size, Vec2 direction);

Vec2 Gravity();
void IgnoreLayerCollision(const std::string& first, const std::string& second);
bool GetIgnoreLayerCollision(const std::string& first, const std::string& second);

}  // namespace Physics2D

}  // namespace keld
