#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/DurableFile.h"

namespace keld {

/// What reading the services' own files (the store's ledger, `services.json`, the ad network's `ad-network.json`) left
/// beside them in this run, for the game to tell the player of as it tells of the save's: a damaged version set aside,
/// or passed over where it could not be, and a version that reading left a part of, kept as it was read. Any thread
/// may add to it, as the ad network's file is changed from any.
class KeptCopies {
public:
    /// Takes up what the reads of the file found damaged.
    static void AddDamages(const DurableFile& file);
    /// The copies and passed-over versions that the player has yet to be told of, oldest first.
    static std::vector<std::string> Untold();
    /// Those of `Untold`, which are then no longer untold here: whoever takes them has the player told.
    static std::vector<std::string> TakeUntold();
    /// Has `listener` called, on the thread that adds it, after each copy or passed-over version added from now on.
    static void WhenAdded(std::function<void()> listener);

    /// Keeps `asRead`, the newest version of the file as it was read, as its next copy, before any write can lose what
    /// reading left out of it, and has the player told. A copy that stands and holds it already, as an earlier start
    /// kept, is enough. False, logged, where the copy cannot be written, as on a full disk.
    static bool KeepAsRead(const DurableFile& file, const std::string& asRead);
};

}  // namespace keld
