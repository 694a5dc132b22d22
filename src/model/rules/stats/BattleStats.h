#pragma once

#include <string>

#include "config/AttributeType.h"
#include "model/record/BattleRecords.h"

namespace keld::GameFunction {

/// The normal-attack bonus from the entries of the skills on the field.
float GetAllSkillEntryNormalAttack();
/// The damage of the hero's normal attack, with every bonus from outside the level.
float GetPlayBaseAttack();
/// The full map from which the hero starts a run.
AttributeMap GetPlayerAttr(const std::string& heroID);
/// The pull-force bonus that all owned cars give together.
float GetAllCarForceAddPct();
/// A car's full map; with `isNeedThree` it includes the upgrades picked in the active run.
AttributeMap GetCarAttr(const std::string& carID, bool isNeedThree = false);
/// A copy of the player's set-up for a run of the chapter.
BattleChapterData GetBattleLevelData(int chapterID);

}  // namespace keld::GameFunction
