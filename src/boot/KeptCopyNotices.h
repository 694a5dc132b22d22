#pragma once

namespace keld {

/// The copies that the services' own files kept of what could not be read (`KeptCopies`), that the player has yet to be
/// told of. The save holds their names until the player has closed the box, so that a start that ends before tells of
/// them again, as it does of the save's own copies; a copy kept later in the run is named there too, and told at the
/// next start.
class KeptCopyNotices {
public:
    /// The save's entry.
    static constexpr const char* kKey = "KeptCopyNotices";

    /// Takes up this start's copies beside those that the save holds and that still stand; whether any is untold.
    /// From then on, each copy kept is named in the save as it comes.
    static bool Load();
    /// The player has been told of those that `Load` found.
    static void Told();
};

}  // namespace keld
