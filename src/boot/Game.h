#pragma once

#include <cstdint>
#include <string>

namespace keld {

/// What a run of the game is started with.
struct GameOptions {
    /// Empty for the player's usual folder.
    std::string dataFolder;
    uint64_t seed = 0;
};

/// One run of the game, from its start scene to its last save. The window, the driver and the benchmarks each make
/// one and then tick the world.
class Game {
public:
    /// Throws, with a line for the player, when the game cannot start.
    explicit Game(const GameOptions& options);
    /// Takes the data folder and reads the save; throws when another game holds the folder. A window opens only
    /// after this, so that a second game is refused before it shows anything.
    static void OpenSave(const GameOptions& options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
};

}  // namespace keld
