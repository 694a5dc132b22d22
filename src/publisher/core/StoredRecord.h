#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Folders.h"
#include "engine/core/Logging.h"
#include "engine/platform/DurableFile.h"

namespace keld {

/// A described record in a JSON file of its own in the player's data folder, apart from the game's save.
template <class T>
class StoredRecord {
public:
    /// Starts from defaults when the file is absent. A value that cannot be read keeps its default. A file that holds
    /// no JSON counts as damaged, and its previous version is read; one that cannot be read at all is logged and never
    /// overwritten.
    explicit StoredRecord(const std::string& fileName) : mFile(Folders::UserData() + "/" + fileName) {
        mWritable = Guarded(fileName, [&] {
            Data read;
            const auto isJson = [&](std::string_view content) {
                return Guarded(fileName, [&] { read = ParseJson(content, fileName); });
            };
            if (mFile.Read(isJson)) FromData(mValue, read, {.strict = false, .forgiving = true});
        });
    }

    const T& Get() const { return mValue; }

    /// Applies the change and writes the record; false when it could not be written.
    template <class Change>
    bool Update(Change change) {
        change(mValue);
        return mWritable && mFile.Write(WriteJson(ToData(mValue)));
    }

private:
    DurableFile mFile;
    T mValue;
    bool mWritable = false;
};

}  // namespace keld
