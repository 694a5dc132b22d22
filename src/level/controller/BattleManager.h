#pragma once

#include "engine/core/Global.h"
#include "level/controller/LevelController.h"

namespace keld {

/// The controller of the main mode, in which the hero fights. Only what starts a run names it.
class BattleManager final : public LevelController, public Singleton<BattleManager> {
private:
    std::string SceneName() const override;
};

}  // namespace keld
