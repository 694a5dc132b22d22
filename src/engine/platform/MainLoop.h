#pragma once

namespace keld {

class Window;

/// Runs frames in real time until the window is closed, the game asks to quit, or SIGINT, SIGTERM or SIGHUP comes.
/// Then calls World::Quit and gives the exit status. The caller resets the world.
int RunMainLoop(Window& window);

}  // namespace keld
