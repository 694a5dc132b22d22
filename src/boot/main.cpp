#include <cstdio>
#include <random>
#include <span>

#include "app/save/PlayerPrefsEx.h"
#include "boot/Game.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/MainLoop.h"
#include "engine/platform/MessageBox.h"
#include "engine/platform/Window.h"

namespace {

constexpr const char* kHelp = R"(Usage: keldrimstow [--data-dir DIR]

Hook bricks out of the wall, arm your hero with what they carry, and hold off the waves.
The mouse is the finger: click to tap, hold and move to drag.

  --data-dir DIR  keep the save in DIR instead of $XDG_DATA_HOME/keldrimstow
  --help          show this text
)";
constexpr int kUsageError = 2;
constexpr int kFailure = 1;

/// Tells the player why the game stops short: on standard error, and in a box when there is a display.
void Tell(const char* title, const std::string& sentence) {
    std::fprintf(stderr, "keldrimstow: %s\n", sentence.c_str());
    keld::ShowMessageBox(title, sentence);
}

int Play(const keld::GameOptions& options) {
    keld::Game::OpenSave(options);
    const auto window = keld::Window::OpenOnDesktop("Keldrimstow");
    const keld::AudioDevice audio;
    const keld::Game game(options);
    const int status = keld::RunMainLoop(*window);
    // The last save is made as the loop ends; progress that it could not keep is lost with the game.
    if (const auto& problem = keld::PlayerPrefsEx::Problem()) {
        Tell("Keldrimstow could not save", problem->Text());
        return kFailure;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    keld::GameOptions options{.seed = std::random_device()()};
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--data-dir" && i + 1 < argc && *argv[i + 1] != '\0') {
            options.dataFolder = argv[++i];
        } else if (argument == "--help" || argument == "-h") {
            std::fputs(kHelp, stdout);
            return 0;
        } else if (argument == "--data-dir" && i + 1 < argc) {
            // An empty name would quietly stand for the usual folder, and the player's own save.
            std::fprintf(stderr, "keldrimstow: the folder after --data-dir has no name\n\n");
            std::fputs(kHelp, stderr);
            return kUsageError;
        } else {
            const bool lacksFolder = argument == "--data-dir";
            std::fprintf(stderr, "keldrimstow: %s %s\n\n", lacksFolder ? "a folder must follow" : "unknown option",
                         argv[i]);
            std::fputs(kHelp, stderr);
            return kUsageError;
        }
    }
    try {
        return Play(options);
    } catch (const std::exception& failure) {
        Tell("Keldrimstow cannot start", failure.what());
        return kFailure;
    }
}
