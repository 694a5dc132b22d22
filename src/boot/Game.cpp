#include "boot/Game.h"

#include <csignal>

#include "app/save/PlayerPrefsEx.h"
#include "battle/execution/RegisterExecutions.h"
#include "boot/StartScene.h"
#include "combat/abilities/SkillActionList.h"
#include "engine/core/Folders.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace keld {

Game::Game(const GameOptions& options) {
    SeedGameRandom(options.seed);
    RegisterExecutions();
    QV::Combat::RegisterFrameworkClasses();
    OpenSave(options);
    StartScene::Initialize();
}

void Game::OpenSave(const GameOptions& options) {
    // A file grown past the size limit then fails to be written, as on a full disk, rather than ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    if (!options.dataFolder.empty()) Folders::SetUserData(options.dataFolder);
    PlayerPrefsEx::Open();
}

Game::~Game() {
    World::Quit();
    World::Reset();
}

}  // namespace keld
