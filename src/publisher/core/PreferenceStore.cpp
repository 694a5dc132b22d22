#include "publisher/core/PreferenceStore.h"

#include "engine/core/Folders.h"
#include "engine/core/Logging.h"
#include "engine/platform/DiskWriter.h"

namespace keld {

PreferenceStore::PreferenceStore() : mFile(Folders::UserData() + "/" + kFileName) {
    // The disk writer is made on the main thread, as the store is, before another thread hands it a change.
    DiskWriter::IsBusy();
    mWritable = Guarded(kFileName, [&] {
        const auto text = mFile.Read();
        if (!text) return;
        Data values = ParseJson(*text, kFileName);
        if (!values.IsMap()) values.Fail("the preferences are not a JSON object");
        mValues = std::move(values);
    });
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    std::lock_guard lock(mMutex);
    const Data* value = mValues.Find(key);
    return value && value->GetKind() == Data::Kind::Int ? static_cast<int>(value->AsInt()) : fallback;
}

void PreferenceStore::SetInt(std::string_view key, int value) { Put(key, Data::OfInt(value)); }

std::optional<std::string> PreferenceStore::GetString(std::string_view key) const {
    std::lock_guard lock(mMutex);
    const Data* value = mValues.Find(key);
    return value && value->IsText() ? std::optional(value->Text()) : std::nullopt;
}

void PreferenceStore::SetString(std::string_view key, const std::string& value) { Put(key, Data::OfText(value)); }

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mMutex);
    return mValues.Find(key);
}

void PreferenceStore::Put(std::string_view key, Data value) {
    std::lock_guard lock(mMutex);
    mValues.Set(key, std::move(value));
    // Handed on under the lock, so that the writer gets the versions in the order in which they were made.
    if (mWritable) DiskWriter::Write(mFile, WriteJson(mValues, true));
}

}  // namespace keld
