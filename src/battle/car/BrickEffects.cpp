/*
 * Collects the bricks behind the colliders in an area and hands them one by one to a plain
 * function, so that a skill chooses its effect by passing `KnockLoose` or `TurnToIce`.
 */
#include "battle/car/BrickEffects.h"

#include "engine/physics/Physics2D.h"

namespace keld {

BrickList BricksAmong(const std::vector<Ref<Collider2D>>& colliders) {
    BrickList bricks;
    for (const Collider2D* collider : colliders) {
        // A null collider, or one without an `IBrick`, adds nothing, so the result can be shorter
        // than the input or empty.
        if (IBrick* brick = collider ? collider->Sibling<IBrick>() : nullptr) bricks.emplace_back(brick);
    }
    return bricks;
}

BrickList BricksInCircle(Vec2 center, float radius) { return BricksAmong(Physics2D::OverlapCircle(center, radius)); }

void KnockLoose(IBrick& brick) { brick.ChangeLayer("Brick2"); }

void TurnToIce(IBrick& brick) {
    brick.SetPhysicsMaterial("IceBrickPhysicsMatrial2D");
    brick.SetIceSpriteRender();
}

void ForBricksInCircle(Vec2 center, float radius, void (*effect)(IBrick&)) {
    for (IBrick* brick : BricksInCircle(center, radius)) {
        if (brick) effect(*brick);
    }
}

}  // namespace keld
