#include "publisher/core/PreferenceStore.h"

#include <algorithm>
#include <filesystem>
#include <numeric>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Folders.h"
#include "engine/core/Logging.h"
#include "engine/platform/DiskWriter.h"

namespace keld {
namespace {

/// Room for the checksum line that the file puts before the values.
constexpr size_t kChecksumRoom = 64;
/// The most that the values may take once written, so that the file can always be read back.
constexpr size_t kMostWritten = DurableFile::kSizeLimit - kChecksumRoom;

/// The values as the file holds them: compact, as an indented value may take several times its bytes.
std::string Written(const Data& values) { return WriteJson(values); }

/// The bytes that a member takes in the written values, comma aside.
size_t WrittenSize(const Data& member) {
    Data alone = Data::Map();
    alone.Set(member.key, member);
    return Written(alone).size() - 2;
}

/// Leaves out the largest values until the rest can be written again, as text may take more bytes once written than
/// it did as read: a value that can never be written would stop every later change from being kept.
void LeaveOutWhatCannotBeWritten(Data& values) {
    std::vector<Data>& members = values.Items();
    std::vector<size_t> sizes(members.size());
    std::ranges::transform(members, sizes.begin(), WrittenSize);
    // The braces, and a comma between two members.
    size_t total = std::accumulate(sizes.begin(), sizes.end(), size_t{2}) + std::max<size_t>(members.size(), 1) - 1;
    while (total > kMostWritten) {
        const auto largest = std::ranges::max_element(sizes) - sizes.begin();
        LogWarn(
            "{}: the value of {} would take {} bytes once written again, more than the file may hold, and is left "
            "out",
            PreferenceStore::kFileName, members[largest].key, sizes[largest]);
        total -= sizes[largest] + (members.size() > 1 ? 1 : 0);
        members.erase(members.begin() + largest);
        sizes.erase(sizes.begin() + largest);
    }
}

/// Reads the values of a version; false, so that it counts as damaged, when it passes its checksum but holds no JSON
/// object: it is set aside and the version before read, rather than every value read as absent.
bool ReadObject(std::string_view content, Data& values) {
    try {
        Data read = ParseJson(content, PreferenceStore::kFileName);
        if (!read.IsMap()) return false;
        values = std::move(read);
        return true;
    } catch (const DataError& error) {
        LogWarn("{}: {}", PreferenceStore::kFileName, error.what());
        return false;
    }
}

bool IsObject(std::string_view content) {
    Data ignored;
    return ReadObject(content, ignored);
}

/// Whether a version can be written beside the file, as none can in a read-only folder.
bool CanWriteBeside(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path();
    return faccessat(AT_FDCWD, folder.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

PreferenceStore::PreferenceStore() : mFile(Folders::UserData() + "/" + kFileName) {
    // The disk writer is made on the main thread, as the store is, before another thread hands it a change.
    DiskWriter::IsBusy();
    bool hasVersionBefore = true;
    mWritable = Guarded(kFileName, [&] {
        Data values = Data::Map();
        if (!mFile.Read([&](std::string_view content) { return ReadObject(content, values); })) return;
        LeaveOutWhatCannotBeWritten(values);
        mValues = std::move(values);
        // Where the newest version was damaged and set aside, what was read is the version before, and alone.
        std::error_code error;
        hasVersionBefore = std::filesystem::exists(std::filesystem::symlink_status(mFile.Path(), error)) &&
                           mFile.ReadPrevious(IsObject).has_value();
    });
    // Not asked for by any change, so not tried where it cannot be made.
    if (mWritable && !hasVersionBefore && CanWriteBeside(mFile.Path())) Write(1);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    std::lock_guard lock(mMutex);
    const Data* value = mValues.Find(key);
    return value && value->GetKind() == Data::Kind::Int ? static_cast<int>(value->AsInt()) : fallback;
}

void PreferenceStore::SetInt(std::string_view key, int value) { Put(key, Data::OfInt(value), 1); }

std::optional<std::string> PreferenceStore::GetString(std::string_view key) const {
    std::lock_guard lock(mMutex);
    const Data* value = mValues.Find(key);
    return value && value->IsText() ? std::optional(value->Text()) : std::nullopt;
}

void PreferenceStore::SetString(std::string_view key, const std::string& value) { Put(key, Data::OfText(value), 1); }

void PreferenceStore::KeepString(std::string_view key, const std::string& value) { Put(key, Data::OfText(value), 2); }

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mMutex);
    return mValues.Find(key);
}

void PreferenceStore::Put(std::string_view key, Data value, int versions) {
    std::lock_guard lock(mMutex);
    const Data* found = mValues.Find(key);
    const std::optional<Data> before = found ? std::optional(*found) : std::nullopt;
    mValues.Set(key, std::move(value));
    if (!mWritable || Write(versions)) return;
    // Kept in memory, it would be in every later version, and stop each from being written.
    if (before) {
        mValues.Set(key, *before);
    } else {
        std::erase_if(mValues.Items(), [&](const Data& member) { return member.key == key; });
    }
}

bool PreferenceStore::Write(int versions) {
    std::string text = Written(mValues);
    if (text.size() > kMostWritten) {
        LogWarn("{}: a change is not kept, as the file would hold {} bytes, more than the {} it may", kFileName,
                text.size(), kMostWritten);
        return false;
    }
    // Handed on under the lock, so that the writer gets the versions in the order in which they were made.
    for (int version = 1; version < versions; ++version) DiskWriter::Write(mFile, text);
    DiskWriter::Write(mFile, std::move(text));
    return true;
}

}  // namespace keld
