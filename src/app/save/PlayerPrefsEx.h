#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/save/SaveNotices.h"
#include "app/save/SaveProblem.h"
#include "engine/core/Codecs.h"

namespace keld {

/// Everything that the game keeps between runs: typed values by key, in the file "save.dat" of the data folder.
///
/// A version of the file that cannot be read, for whatever reason, or whose player record cannot, or that lacks the
/// record that the version before holds, is set aside beside it as damaged when the save is opened, and the version
/// before is used; so no write can make it the version before, over the last one that could be read. When reading a
/// value of the version in use leaves a part of it out, that version is kept as it was read beside it too, as the first
/// write will lose the part. Either is told to the player until they have seen it (`SaveNotices`).
///
/// Every change is handed to the disk writer when its call returns true, and is on disk when `WhenWritten` answers
/// true; the frame never waits for the disk. After a failed write, which is logged and kept as the `Problem`, the
/// value is kept in memory and goes out with the next write. A write that would change nothing on disk is left out,
/// so that the previous version of the file stays a version of its own.
class PlayerPrefsEx {
public:
    /// Reads the save and locks the data folder; the first use of any key does so too. Throws, with a message for the
    /// player, when another game runs on the folder or the folder itself cannot be used; a file that cannot be read is
    /// damaged, and the version before is tried.
    static void Open();

    /// Each gives the default for a key that is absent or holds something else.
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);

    static bool SetString(std::string_view key, const std::string& value) { return SetObject(key, value); }
    static bool SetInt(std::string_view key, int value) { return SetObject(key, value); }
    static bool SetFloat(std::string_view key, float value) { return SetObject(key, value); }

    /// A copy of the stored value; for a key that the save lacks, the value that an older version of the game left in
    /// "preferences.json"; else nothing. A member that cannot be read is logged and keeps its default. An older value
    /// that cannot be decoded, or an older file that is no JSON object, sets that file aside as damaged, kept and told
    /// as a damaged save is, and reads as nothing; a number that cannot be decoded reads as zero.
    template <class T>
    static std::optional<T> GetObject(std::string_view key) {
        std::optional<T> value(std::in_place);
        const Reader read = [&](const Data& data) { FromData(*value, data, Saved()); };
        const Written written = [&] { return ToData(*value); };
        if (!Read(key, read, written) && !ReadLegacy(key, read, std::is_arithmetic_v<T>)) value.reset();
        return value;
    }
    /// The value under the key in the version of the save before the last write; nothing when that has none. Throws
    /// as `GetObject` does.
    template <class T>
    static std::optional<T> GetPreviousObject(std::string_view key) {
        std::optional<T> value(std::in_place);
        if (!ReadPrevious(key, [&](const Data& data) { FromData(*value, data, Saved()); })) value.reset();
        return value;
    }
    template <class T>
    static bool SetObject(std::string_view key, const T& value) {
        // Moved in, as a list of pairs in braces would copy the whole tree of the value once more.
        std::vector<std::pair<std::string, Data>> values;
        values.emplace_back(std::string(key), ToData(value));
        return Write(std::move(values));
    }
    /// Stores several values in one write, so that no crash can leave some of them stored and the others not.
    static bool SetValues(std::vector<std::pair<std::string, Data>> values) { return Write(std::move(values)); }

    /// Has every later write keep, beside its values, the entry that `provide` gives at that moment.
    static void WriteAlongside(std::string key, std::function<Data()> provide);

    static bool HasKey(std::string_view key);
    static bool DeleteKey(std::string_view key);
    /// Wipes the save, its previous version and the older version's values.
    static void DeleteAll();

    /// Why the last write failed; nothing while the save is on disk.
    static const std::optional<SaveProblem>& Problem();
    /// Has `then` run on the main thread once every change made so far is on disk (true) or could not be written.
    static void WhenWritten(std::function<void(bool onDisk)> then);

    /// What took the place of a newest version that was damaged when the save was opened: the version before with its
    /// player record, or a version without one.
    enum class Restore { Unneeded, VersionBefore, Impossible };
    static Restore Restored();

    /// What the player has not yet been told of, one notice of each kind: a damaged version was set aside, or passed
    /// over where it could not be, and the version before came back, or none did; a part of the version in use could
    /// not be read. A notice stays, across starts, until `Told` is called, so that a start that ends early loses none.
    using Notice = SaveNotice;
    static std::vector<Notice> Untold();
    /// The player has seen every notice of `Untold`.
    static void Told();

private:
    using Reader = std::function<void(const Data&)>;
    /// The value as it was read, as the save would hold it.
    using Written = std::function<Data()>;
    /// Forgiving, and counting what it leaves out.
    static ReadContext Saved();

    static bool Read(std::string_view key, const Reader& read, const Written& written);
    static bool ReadPrevious(std::string_view key, const Reader& read);
    static bool ReadLegacy(std::string_view key, const Reader& read, bool isNumber);
    static bool Write(std::vector<std::pair<std::string, Data>> values);
};

}  // namespace keld
