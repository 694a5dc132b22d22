#pragma once

// What the level bot thinks of its choices. Nothing here changes the game.

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace keld {

class AllBrickCtr;
class BrickCtr;
class LevelController;

namespace BotJudgement {

/// The brick whose loss promises to bring most down; null when none is in reach.
const BrickCtr* BestBrick(const AllBrickCtr& wall, const std::vector<Ref<const BrickCtr>>& tried);
/// Any brick in reach, as one who does not think about it would tap; null when none is.
const BrickCtr* AnyBrick(const AllBrickCtr& wall, RandomStream& random);
/// How much an upgrade helps; a run that lasts is worth more than a rich one.
int UpgradeWorth(const LevelController& level, const std::string& intensifyID);
bool WantsPropAtWall(const LevelController& level, const std::string& propID);
bool WantsPropInFight(const LevelController& level, const std::string& propID);

}  // namespace BotJudgement
}  // namespace keld
