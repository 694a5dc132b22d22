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
    bool HasKey(std::string_view key) const;

private:
    void Put(std::string_view key, Data value);

    mutable std::mutex mMutex;
    DurableFile mFile;
    Data mValues = Data::Map();
    /// A file that cannot be read is never overwritten.
    bool mWritable = false;
};

}  // namespace keld
