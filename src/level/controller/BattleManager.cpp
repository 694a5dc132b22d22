#include "level/controller/BattleManager.h"

#include "app/core/Constant.h"

namespace keld {

std::string BattleManager::SceneName() const { return Constant::BattleScene; }

}  // namespace keld
