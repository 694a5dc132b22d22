#pragma once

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
/// make the file so is not kept, and a value read that could not be written again is left out, with a warning each.
class PreferenceStore : public Singleton<PreferenceStore> {
public:
    static constexpr const char* kFileName = "ad-network.json";

    PreferenceStore();

    /// `fallback` when the key is missing or holds no integer.
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetInt(std::string_view key, int value);
    /// Nothing when the key is missing or holds no text.
    std::optional<std::string> GetString(std::string_view key) const;
    void SetString(std::string_view key, const std::string& value);
    /// As `SetString`, for a value that must survive a damaged version from the first: it is written twice, so that
    /// the version before holds it too.
    void KeepString(std::string_view key, const std::string& value);
    bool HasKey(std::string_view key) const;

private:
    /// Sets the value and has it written as the newest of `versions` versions; a change that cannot be written is
    /// taken back.
    void Put(std::string_view key, Data value, int versions);
    /// Hands the values to the disk writer `versions` times; false, with a warning, when they would not fit the file.
    bool Write(int versions);

    mutable std::mutex mMutex;
    DurableFile mFile;
    Data mValues = Data::Map();
    /// A file that cannot be read is never overwritten.
    bool mWritable = false;
};

}  // namespace keld
