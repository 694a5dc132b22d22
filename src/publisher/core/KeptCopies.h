#pragma once

#include <string>
#include <vector>

#include "engine/platform/DurableFile.h"

namespace keld {

/// What reading the services' own files (the store's ledger, `services.json`) left beside them at this start, for the
/// game to tell the player of as it tells of the save's: a damaged version set aside, or passed over where it could not
/// be, and a version that reading left a part of, kept as it was read.
class KeptCopies {
public:
    /// Takes up what the reads of the file found damaged.
    static void AddDamages(const DurableFile& file);
    /// The copies and passed-over versions that the player has yet to be told of, oldest first.
    static const std::vector<std::string>& Untold();
    /// The player has been told of every one of them.
    static void Told();

    /// Keeps `asRead`, the newest version of the file as it was read, as its next copy, before any write can lose what
    /// reading left out of it, and has the player told. A copy that stands and holds it already, as an earlier start
    /// kept, is enough. False, logged, where the copy cannot be written, as on a full disk.
    static bool KeepAsRead(const DurableFile& file, const std::string& asRead);
};

}  // namespace keld
