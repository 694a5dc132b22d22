#include <cstdlib>
#include <fstream>
#include <iostream>

#include "drive/Command.h"
#include "engine/core/Text.h"

namespace {

constexpr const char* kHelp = R"(Usage: keldrimstow-drive [--seed N] [--data-dir DIR] [--verbose] [SCRIPT]

Runs the game without a display, on a virtual clock, and plays the commands of SCRIPT or of standard input, one a
line. Without --data-dir it starts as a new player. Points count from the top left of the 960 x 1920 screen.
A new player speaks English whatever the desktop's language; 'language CODE' switches. --verbose prints the game's
whole log.

)";
constexpr int kUsageError = 2;

void Drive(const keld::GameOptions& options, const std::string& scriptName) {
    std::ifstream file(scriptName);
    if (!scriptName.empty() && !file) throw keld::DriveError("cannot read " + scriptName);
    keld::Driver driver(options, std::cout);
    driver.RunScript(scriptName.empty() ? std::cin : file, scriptName.empty() ? "input" : scriptName);
    driver.Finish();
}

}  // namespace

int main(int argc, char** argv) {
    // A script plays the same whatever language the desktop speaks.
    setenv("LC_ALL", "C.UTF-8", 1);
    unsetenv("LANGUAGE");
    keld::GameOptions options{.seed = 1};
    std::string scriptName;
    keld::Severity least = keld::Severity::Warning;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--seed" && i + 1 < argc && keld::TryParseLong(argv[i + 1])) {
            options.seed = *keld::TryParseLong(argv[++i]);
        } else if (argument == "--data-dir" && i + 1 < argc) {
            options.dataFolder = argv[++i];
        } else if (argument == "--verbose") {
            least = keld::Severity::Debug;
        } else if (!argument.starts_with('-') && scriptName.empty()) {
            scriptName = argument;
        } else {
            (argument == "--help" ? std::cout : std::cerr) << kHelp << keld::CommandHelp();
            return argument == "--help" ? 0 : kUsageError;
        }
    }

    // The driver prints the log itself, whatever the game's settings say.
    const keld::LogListener printer([](keld::Severity, std::string_view text) { std::cerr << "log: " << text << '\n'; },
                                    least);
    keld::MuteLog();
    try {
        Drive(options, scriptName);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
