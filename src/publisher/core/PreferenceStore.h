#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Data.h"
#include "engine/core/Global.h"
#include "engine/platform/DurableFile.h"

namespace keld {

/// The platform's own store of integers and texts by key, which the ad network's plugin uses, in a file of its own
/// beside the game's save. Any thread may use it. Each change is handed to the disk writer, which writes the versions
/// in turn off the main thread; quitting waits for them.
///
/// The file always has a version before the newest where it can be written: a start that finds only one writes it
/// again, so that a damaged version, set aside, loses nothing that was kept. A version that passes its checksum but
/// holds no JSON object is damaged too. Nothing is written that would be too large to read back: a change that would
/// make the file so is not kept, and a value read that could not be written again is left out, the largest first and
/// the game's own values last. A change of one of the game's own values leaves out the largest of the others to make
/// room. Before a write loses anything that the version read held (a value left out, one that could not be read, or
/// one of another kind written over), that version is kept as a copy beside the file, unless a copy holds it already.
/// That copy, and a damaged version set aside, are told to the player (`KeptCopies`).
class PreferenceStore : public Singleton<PreferenceStore> {
public:
    static constexpr const char* kFileName = "ad-network.json";
    /// What the key of each experiment's variant begins with.
    static constexpr std::string_view kVariantPrefix = "remote-variant.";

    PreferenceStore();

    /// The key that keeps the install's variant of an experiment.
    static std::string VariantKey(std::string_view experiment);
    /// Whether the key is one of the values that the game keeps here, rather than one that it does not know.
    static bool IsOwn(std::string_view key);

    /// `fallback` when the key is missing or holds no integer.
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    /// Nothing when the key is missing or holds no text.
    std::optional<std::string> GetString(std::string_view key) const;
    void SetString(std::string_view key, const std::string& value);
    /// As `SetString`, for a value that must survive a damaged version from the first: it is written twice, so that
    /// the version before holds it too.
    void KeepString(std::string_view key, const std::string& value);
    /// The text of the key that `accepts`, from the newest version that holds one, as read at the start or changed
    /// since, then the version before as read; nothing when neither does. For one of the game's own keys.
    std::optional<std::string> GetKeptString(std::string_view key,
                                             const std::function<bool(const std::string&)>& accepts) const;
    bool HasKey(std::string_view key) const;

private:
    /// Sets the value and has it written as the newest of `versions` versions; a change that cannot be written is
    /// taken back.
    void Put(std::string_view key, Data value, int versions);
    /// Hands the values to the disk writer `versions` times; false, with a warning, when they would not fit the file,
    /// even with the values that are not the game's own left out where `mayMakeRoom`. Where the write `losesPart` of
    /// what was read, or leaves a value out, the file as read is kept first.
    bool Write(int versions, bool mayMakeRoom, bool losesPart);
    /// Writes the copy of the version as read, where a write is about to lose a part of it and none is kept yet;
    /// false when it cannot be written, so that nothing is lost.
    bool KeepAsRead();

    mutable std::mutex mMutex;
    DurableFile mFile;
    Data mValues = Data::Map();
    /// The game's own values of the version before the one read, as read.
    Data mOwnBefore = Data::Map();
    /// The content of the version read, while no copy of it is kept.
    std::optional<std::string> mAsRead;
    /// The values differ from what was read in a way that loses a part of it.
    bool mIsPartLost = false;
    /// A file that cannot be read is never overwritten.
    bool mWritable = false;
};

}  // namespace keld
