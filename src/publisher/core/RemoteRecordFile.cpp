#include "publisher/core/RemoteRecordFile.h"

#include "engine/assets/AssetFiles.h"
#include "engine/core/Logging.h"

namespace keld {

RemoteRecordFile::RemoteRecordFile() {
    const auto text = AssetFiles::ReadText(kPath);
    if (!text) {
        LogWarn("{} is missing; every remote record has its defaults", kPath);
        return;
    }
    Guarded("remote records", [&] { mRecords = ParseJson(*text, kPath); });
}

std::optional<Data> RemoteRecordFile::Fetch(std::string_view className) const {
    const Data* record = mRecords.Find(className);
    return record && !record->IsNull() ? std::optional(*record) : std::nullopt;
}

}  // namespace keld
