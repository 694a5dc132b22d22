#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Data.h"

namespace keld {

/// What the player is told of a damaged save, one box of each kind: a damaged version was set aside and the version
/// before came back, or none did; a part of the version in use could not be read, and the file as it was is kept, or
/// could not be kept (`PartNotKept`, which the save never holds: it is a part left out whose copy is not on disk).
enum class SaveNotice { VersionBefore, Impossible, PartLeftOut, PartNotKept };

/// What the player is to be told of each copy kept beside the save, and of a damaged version that could not be set
/// aside, or that they have been told; kept in the save's entry `kKey`. A notice belongs to one file, known by the
/// system's identity of it (device, node and the time its content was made), so that a new copy that takes the name
/// of one that was removed is told as the new copy that it is.
class SaveNotices {
public:
    static constexpr const char* kKey = "SaveNotices";

    /// What a start found of the save.
    struct Found {
        /// The save's entry; null where it holds none.
        const Data* stored = nullptr;
        /// The copies of the save that stand beside it, and those of them that this start set aside.
        std::vector<std::string> copies, setAsideNow;
        /// The copies of an older version's file that stand: told only where the save holds their notices.
        std::vector<std::string> olderCopies;
        /// The damaged versions that this start passed over, as they could not be set aside.
        std::vector<std::string> passedOver;
        /// The content of the version in use as it was read; null when there was none.
        const std::string* asRead = nullptr;
        /// What a damaged version that this start came upon, and a copy that the save holds no notice of and that is
        /// not the version in use as read, is told as: the version before came back, or none did.
        SaveNotice setAside = SaveNotice::VersionBefore;
    };

    /// Takes up the notices of the save for what stands, and one for each copy that it holds none of, as a start
    /// that ended before it could say so may have made it.
    void Load(const Found& found);
    /// A notice for the copy at the path, of what reading left out (`LeftOut`), or of a file set aside, where the
    /// copy keeps the version in use as read.
    void Add(const std::string& copy, SaveNotice notice, std::vector<std::string> leftOut = {}, bool isAsRead = false);
    /// Takes the identity of a copy written since its notice was added. A player who was told that it could not be
    /// kept is to be told that it is.
    void Identify(const std::string& copy);
    /// Whether a copy that stands keeps all that these fingerprints, of `LeftOut`, stand for.
    bool Covers(const std::vector<std::string>& leftOut) const;

    /// Each kind that the player has yet to be told of, once; a new game's says all that the version before's would.
    /// A copy of what reading left out is told as kept only once it is on disk.
    std::vector<SaveNotice> Untold() const;
    /// The player has been told of every notice.
    void Told();
    /// The entry for the save; nothing where it has none to hold and held none.
    std::optional<Data> Stored() const;

    /// Fingerprints of the parts of an entry as it is stored that the value as read lacks or holds otherwise, each
    /// with its place, so that two readings that lose the same parts match though the rest has changed.
    static std::vector<std::string> LeftOut(const Data& stored, const Data& asRead);

private:
    struct Entry {
        /// The copy's file name, or the damaged version's.
        std::string name;
        /// The identity of the file; empty where it was not known, as of a copy that is not yet on disk.
        std::string file;
        /// Nothing once told.
        std::optional<SaveNotice> untold;
        /// For a copy kept of what reading left out, the fingerprints of that.
        std::vector<std::string> leftOut;
        /// The copy holds the version in use as read: it keeps whatever reading leaves out.
        bool isAsRead = false;
        /// The player was told that the copy could not be kept.
        bool isToldUnkept = false;
    };

    /// What the entry is told as while it is untold.
    static std::optional<SaveNotice> TellingOf(const Entry& entry);

    std::vector<Entry> mEntries;
    bool mWasStored = false;
};

}  // namespace keld
