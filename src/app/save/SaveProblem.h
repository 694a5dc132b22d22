#pragma once

#include <string>
#include <system_error>

namespace keld {

/// Why the player's progress could not be written, and where it was to go.
struct SaveProblem {
    enum class Kind { DiskFull, ReadOnly, Taken, Unwritable, Replaced, TooLarge };

    /// Sorts a failed write by the system's error, or by the folder lock's.
    static SaveProblem Of(std::error_code error, std::string folder);

    /// The sentence for the player, as a translation key.
    const char* Sentence() const;
    /// The sentence translated, with the folder named on a line of its own.
    std::string Text() const;

    bool operator==(const SaveProblem&) const = default;

    Kind kind = Kind::Unwritable;
    std::string folder;
};

}  // namespace keld
