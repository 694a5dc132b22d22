#pragma once

#include <box2d/box2d.h>

#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Joint2D.h"
#include "engine/scene/Node.h"
#include "level/wall/BrickCtr.h"

namespace keld {

/// The steps of a collapse that both sides of the wall benchmarks run.
constexpr int kSteps = 75;
/// Every third brick is shoved towards the pit with this impulse.
constexpr size_t kShoveEvery = 3;
constexpr Vec2 kShove{-9, 0};

/// A joint by the bricks that it ties: its own and the other, by their places in the wall's list.
using JointKey = std::pair<size_t, size_t>;

/// What became of a wall's bricks and joints in the game's collapse, with its bricks by their places in the wall's
/// list.
struct CollapseRecord {
    static constexpr int kNever = std::numeric_limits<int>::max();

    /// For each step, which bricks lie asleep after it.
    std::vector<std::vector<bool>> asleep;
    /// The step after which each brick was collected, or kNever.
    std::vector<int> collected;
    /// The step after which a joint had broken.
    std::map<JointKey, int> broken;
};

/// The game's Box2D body of each node that has one: found through the body's colliders, and for a body without a
/// shape, such as a nail's, through its joints.
std::map<const Node*, b2Body*> GameBodies();
/// Every third brick is shoved towards the pit.
void Shove(const std::vector<BrickCtr*>& bricks);
/// The joints that tie the bricks of a wall to each other, with their keys.
std::vector<std::pair<JointKey, Ref<Joint2D>>> WallJoints(const std::vector<BrickCtr*>& bricks);
/// The game's collapse, noting after each step which bricks Box2D has put to sleep, which the pits have collected
/// and which joints have broken. Each of these turns on a threshold (a wall sleeps once all its bricks have been
/// nearly still for half a second), and the least difference in the order in which two worlds solve their contacts
/// moves it by many steps: the bare copy follows the game's run in them, so that both sides solve the same bodies
/// and joints in every step.
CollapseRecord WatchGameCollapse(const std::vector<BrickCtr*>& bricks);

}  // namespace keld
