/*
 * Gives the shared level controller the main mode's scene name.
 */
#include "level/controller/BattleManager.h"

#include "app/core/ConstantScenes.h"

namespace keld {

std::string BattleManager::SceneName() const { return Constant::BattleScene; }

}  // namespace keld
