/*
 * Turns the command line into game options, a script name and its words, then plays the script, or
 * standard input when no script is named. The log goes to standard error, while the driver is
 * given standard output. The exit code is 0 when the script ran through, 1 when an exception ended
 * it and 2 when the arguments were not understood.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <vector>

#include "drive/Command.h"
#include "engine/core/Text.h"

namespace {

constexpr const char* kHelp = R"(Usage: keldrimstow-drive [--seed N] [--data-dir DIR] [--verbose] [SCRIPT [WORD...]]

Runs the game without a display, on a virtual clock, and plays the commands of SCRIPT or of standard input, one a
line; $1 to $9 in SCRIPT stand for the WORDs after it. Without --data-dir it starts as a new player. Points count
from the top left of the 960 x 1920 screen. A new player speaks English whatever the desktop's language;
'language CODE' switches. --verbose prints the game's whole log.

)";
constexpr int kUsageError = 2;
constexpr size_t kMostWords = 9;

/// The script with $1 to $9 replaced by the words given after it.
std::string Filled(std::istream& file, const std::vector<std::string>& words) {
    // Stream buffer iterators keep spaces and line breaks, which the commands, one a line, depend
    // on.
    std::string script((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // With the words "a" and "b", "tap $2" becomes "tap b". The marks have one digit, so "$10" is
    // "$1" followed by a zero. Words that no mark asks for are ignored.
    for (size_t i = 0; i < kMostWords; ++i) {
        const std::string mark = "$" + std::to_string(i + 1);
        if (script.find(mark) == script.npos) continue;
        if (i >= words.size()) throw keld::DriveError("the script uses " + mark + ", which was not given");
        script = keld::ReplaceAll(script, mark, words[i]);
    }
    return script;
}

void Drive(const keld::GameOptions& options, const std::string& scriptName, const std::vector<std::string>& words) {
    std::ifstream file(scriptName);
    // An empty name also fails to open, but there it means standard input, so the name is tested
    // first.
    if (!scriptName.empty() && !file) throw keld::DriveError("cannot read " + scriptName);
    std::istringstream filled(scriptName.empty() ? "" : Filled(file, words));
    keld::Driver driver(options, std::cout);
    // Only a named script has its marks filled in; lines from standard input are played as typed.
    driver.RunScript(scriptName.empty() ? std::cin : filled, scriptName.empty() ? "input" : scriptName);
    driver.Finish();
}

}  // namespace

int main(int argc, char** argv) {
    // A script plays the same whatever language the desktop speaks.
    setenv("LC_ALL", "C.UTF-8", 1);
    // LANGUAGE is a separate list of preferred languages that setting LC_ALL leaves in place.
    unsetenv("LANGUAGE");
    keld::GameOptions options{.seed = 1};
    std::string scriptName;
    std::vector<std::string> words;
    keld::Severity least = keld::Severity::Warning;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // An option whose value is missing, or a seed that is no number, matches no branch and
        // ends at the usage text.
        if (argument == "--seed" && i + 1 < argc && keld::TryParseLong(argv[i + 1])) {
            options.seed = *keld::TryParseLong(argv[++i]);
        } else if (argument == "--data-dir" && i + 1 < argc) {
            options.dataFolder = argv[++i];
        } else if (argument == "--verbose") {
            least = keld::Severity::Debug;
        } else if (!argument.starts_with('-') && scriptName.empty()) {
            scriptName = argument;
        } else if (!scriptName.empty() && !argument.starts_with("--") && words.size() < kMostWords) {
            // Words may start with one dash, so "-5" can be passed to a script, but not with two.
            // Options are still recognised after the script's name, and a tenth word is a usage
            // error.
            words.emplace_back(argument);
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
        Drive(options, scriptName, words);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << failure.what() << '\n';
        return 1;
    }
}
