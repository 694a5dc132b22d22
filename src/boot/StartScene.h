#pragma once

#include "app/core/ConstantScenes.h"
#include "app/core/CustomBehaviour.h"

namespace keld {

/// The way into the game. Behind the loading screen it brings every service up in order, and then opens the first
/// playable scene: the first level for a new player, and the main scene for everyone else.
class StartScene : public CustomBehaviour {
public:
    /// Launches the game. A demo scene opens as it is, and a test scene once start-up is done; any other name just
    /// starts the game. Throws, with a line for the player, when the assets or the save cannot be used.
    static void Initialize(const std::string& launchScene = Constant::StartScene);

private:
    void OnStart() override;

    Routine StartInit();
    static Routine PreloadRes();
    static void LoadPlayer();
    static void InitLanguag();
    void EntryGame();

    /// The test scene that the game was launched with, if any.
    std::string EnterScene;
};

}  // namespace keld
