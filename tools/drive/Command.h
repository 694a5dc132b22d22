#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Driver.h"

namespace keld {

/// The words after a command's name. Asking for one that is absent or of the wrong kind fails the command.
class Arguments {
public:
    explicit Arguments(std::string_view text);

    int Count() const { return static_cast<int>(mWords.size()); }
    const std::string& Word(int index) const;
    /// The words from `index` on, joined by blanks.
    std::string Rest(int index = 0) const;
    float Number(int index) const;
    int64_t Integer(int index) const;
    /// Two numbers that count from the top left of the screen, as a point of the game's screen.
    Vec2 Point(int index) const;

private:
    std::vector<std::string> mWords;
};

using CommandFunction = void (*)(Driver& driver, const Arguments& arguments);

/// `usage` is the command's name, which may be several lower-case words, and then its arguments in capitals.
bool AddCommand(const char* usage, const char* help, CommandFunction run);
/// Runs the command with the longest name that the line starts with.
void RunCommand(Driver& driver, std::string_view line);
/// A line for each command.
std::string CommandHelp();

/// Defines a command; its body has `driver` and `arguments`: `DRIVE_COMMAND(Wait, "wait SECONDS", "lets time pass") {`
#define DRIVE_COMMAND(Name, usage, help)                                                      \
    static void Name##Command(Driver&, const Arguments&);                                     \
    [[maybe_unused]] static const bool kAdded##Name = AddCommand(usage, help, Name##Command); \
    static void Name##Command([[maybe_unused]] Driver& driver, [[maybe_unused]] const Arguments& arguments)

}  // namespace keld
