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
    /// Starts from defaults when the file is absent. One that cannot be read is logged and never overwritten.
    explicit StoredRecord(const std::string& fileName) : mFile(Folders::UserData() + "/" + fileName) {
        mWritable = Guarded(fileName, [&] {
            if (const auto text = mFile.Read()) FromData(mValue, ParseJson(*text, fileName), {.strict = false});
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
