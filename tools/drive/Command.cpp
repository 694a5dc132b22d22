/*
 * Keeps a table of commands by name and turns a line of text into a call of one of them.
 * `AddCommand` fills the table during static initialisation, `RunCommand` finds the name there,
 * and the remaining words go to the command as `Arguments`.
 */
#include "drive/Command.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Text.h"
#include "engine/render/Screen.h"

namespace keld {
namespace {

struct Command {
    const char* usage;
    const char* help;
    CommandFunction run;
};

// Made at its first use, so that static initialisers in other files can add commands in whatever
// order they run.
std::map<std::string, Command>& Commands() {
    static std::map<std::string, Command> commands;
    return commands;
}

}  // namespace

Arguments::Arguments(std::string_view text) : mWords(SplitWords(text)) {}

const std::string& Arguments::Word(int index) const {
    if (index >= Count()) throw DriveError("an argument is missing");
    return mWords[index];
}

std::string Arguments::Rest(int index) const {
    // Called for its check alone: with no word at `index` it throws.
    Word(index);
    return fmt::format("{}", fmt::join(mWords.begin() + index, mWords.end(), " "));
}

float Arguments::Number(int index) const {
    if (const auto number = TryParseFloat(Word(index))) return *number;
    throw DriveError(Word(index) + " is not a number");
}

int64_t Arguments::Integer(int index) const {
    if (const auto number = TryParseLong(Word(index))) return *number;
    throw DriveError(Word(index) + " is not a whole number");
}

Vec2 Arguments::Point(int index) const { return {Number(index), Screen::kHeight - Number(index + 1)}; }

bool AddCommand(const char* usage, const char* help, CommandFunction run) {
    const std::string_view text = usage;
    // The name ends before the first character that is no lower-case letter, hyphen or blank:
    // "play until wave N" gives "play until wave".
    const std::string name(TrimSpace(text.substr(0, text.find_first_not_of("abcdefghijklmnopqrstuvwxyz- "))));
    return Commands().emplace(name, Command{usage, help, run}).second;
}

// A name sorts before the longer ones that start with it, so the last match is the longest.
void RunCommand(Driver& driver, std::string_view line) {
    // The blank lets "labels" match a line that holds nothing else, while "key" does not match
    // "keys".
    const std::string padded = std::string(line) + " ";
    for (auto command = Commands().rbegin(); command != Commands().rend(); ++command) {
        if (padded.starts_with(command->first + " ")) {
            return command->second.run(driver, Arguments(line.substr(command->first.size())));
        }
    }
    throw DriveError("unknown command; see --help");
}

std::string CommandHelp() {
    std::string text;
    for (const auto& [name, command] : Commands()) text += fmt::format("  {:<28} {}\n", command.usage, command.help);
    return text;
}

}  // namespace keld
