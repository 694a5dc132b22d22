#include "boot/Game.h"

#include <stdexcept>

#include "engine/assets/Template.h"
#include "engine/core/Folders.h"
#include "engine/core/Random.h"
#include "engine/scene/World.h"

namespace keld {

Game::Game(const GameOptions& options) {
    SeedGameRandom(options.seed);
    if (!options.dataFolder.empty()) Folders::SetUserData(options.dataFolder);
    if (!LoadScene("Scene/StartScene.scene")) throw std::runtime_error("the game's assets are missing or damaged");
}

Game::~Game() {
    World::Quit();
    World::Reset();
}

}  // namespace keld
