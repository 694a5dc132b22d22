#include "publisher/core/PreferenceStore.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <numeric>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Folders.h"
#include "engine/core/Logging.h"
#include "engine/platform/DiskWriter.h"
#include "publisher/core/KeptCopies.h"
#include "publisher/yolt/YoltPreferences.h"
#include "publisher/yolt/signals/YoltSignalsConstants.h"

namespace keld {
namespace {

/// Room for the checksum line that the file puts before the values.
constexpr size_t kChecksumRoom = 64;
/// The most that the values may take once written, so that the file can always be read back.
constexpr size_t kMostWritten = DurableFile::kSizeLimit - kChecksumRoom;
/// The room that leaving values out makes where it can: enough for the game's own values to grow for a long while, so
/// that not every later change leaves out one more value.
constexpr size_t kRoomToGrow = 64 << 10;
/// The values left out whose lines one leaving out logs; the rest are counted in one line.
constexpr size_t kLoggedLeftOut = 20;

/// What the game keeps in the file besides the variants.
constexpr std::array<std::string_view, 9> kOwnKeys = {
    YoltPreferences::TEST_ADS_KEY,
    YoltPreferences::DEBUG_MODE_KEY,
    YoltSignalsConstants::kFirstAdSessionsKey,
    YoltSignalsConstants::kPrevAdSessionKey,
    YoltSignalsConstants::kTotalAdsRevenueKey,
    YoltSignalsConstants::kFsClickCountKey,
    YoltSignalsConstants::kRvClickCountKey,
    YoltSignalsConstants::kSessionStartDateKey,
    YoltSignalsConstants::kAttributionDataKey,
};

/// The values as the file holds them: compact, as an indented value may take several times its bytes.
std::string Written(const Data& values) { return WriteJson(values); }

/// The bytes that a member takes in the written values, comma aside.
size_t WrittenSize(const Data& member) {
    Data alone = Data::Map();
    alone.Set(member.key, member);
    return Written(alone).size() - 2;
}

/// Whether a value, or one inside it, could not be read: it is written as null.
bool HoldsError(const Data& value) { return value.IsError() || std::ranges::any_of(value.Items(), HoldsError); }

/// The first of the `candidates` to leave out, in their order, until the rest take no more than `most` once written;
/// nothing when leaving out all of them is not enough.
std::optional<std::vector<size_t>> LeaveOutPlan(const std::vector<size_t>& sizes, std::vector<size_t> candidates,
                                                size_t total, size_t most) {
    size_t count = 0;
    for (; count < candidates.size() && total > most; ++count) {
        // With its comma, unless it is the last one.
        total -= sizes[candidates[count]] + (count + 1 < sizes.size() ? 1 : 0);
    }
    if (total > most) return std::nullopt;
    candidates.resize(count);
    return candidates;
}

/// Leaves out values until the rest can be written, where they cannot: the largest of those that are not the game's
/// own, down to room to grow, or else down to the limit, and where `mayLeaveOutOwn` the largest of the game's own once
/// the others are all gone. Each value is measured once, so that the cost is that of writing the values once. False,
/// with nothing left out, when that cannot make them fit.
bool LeaveOutUntilWritable(Data& values, bool mayLeaveOutOwn, std::string_view why) {
    std::vector<Data>& members = values.Items();
    std::vector<size_t> sizes(members.size());
    std::ranges::transform(members, sizes.begin(), WrittenSize);
    // The braces, and a comma between two members.
    const size_t total =
        std::accumulate(sizes.begin(), sizes.end(), size_t{2}) + std::max<size_t>(members.size(), 1) - 1;
    if (total <= kMostWritten) return true;

    std::vector<size_t> others, own;
    for (size_t at = 0; at < members.size(); ++at) {
        (PreferenceStore::IsOwn(members[at].key) ? own : others).push_back(at);
    }
    const auto largestFirst = [&](size_t left, size_t right) { return sizes[left] > sizes[right]; };
    std::ranges::stable_sort(others, largestFirst);
    std::ranges::stable_sort(own, largestFirst);
    std::optional<std::vector<size_t>> plan = LeaveOutPlan(sizes, others, total, kMostWritten - kRoomToGrow);
    if (!plan) {
        if (mayLeaveOutOwn) others.insert(others.end(), own.begin(), own.end());
        plan = LeaveOutPlan(sizes, std::move(others), total, kMostWritten);
    }
    if (!plan) return false;

    std::vector<bool> isLeftOut(members.size());
    for (size_t at = 0; at < plan->size(); ++at) {
        const size_t member = (*plan)[at];
        isLeftOut[member] = true;
        if (at >= kLoggedLeftOut) continue;
        LogWarn("{}: the value of {} would take {} bytes once written, and is left out {}", PreferenceStore::kFileName,
                members[member].key, sizes[member], why);
    }
    if (plan->size() > kLoggedLeftOut) {
        LogWarn("{}: {} more values are left out {}", PreferenceStore::kFileName, plan->size() - kLoggedLeftOut, why);
    }
    std::vector<Data> kept;
    kept.reserve(members.size() - plan->size());
    for (size_t at = 0; at < members.size(); ++at) {
        if (!isLeftOut[at]) kept.push_back(std::move(members[at]));
    }
    members = std::move(kept);
    return true;
}

/// Reads the values of a version; false, so that it counts as damaged, when it passes its checksum but holds no JSON
/// object: it is set aside and the version before read, rather than every value read as absent.
bool ReadObject(std::string_view content, Data& values) {
    try {
        Data read = ParseJson(content, PreferenceStore::kFileName);
        RefuseRepeatedName(read);
        if (!read.IsMap()) return false;
        values = std::move(read);
        return true;
    } catch (const DataError& error) {
        LogWarn("{}: {}", PreferenceStore::kFileName, error.what());
        return false;
    }
}

/// The game's own values of a version.
Data OwnValues(Data values) {
    std::erase_if(values.Items(), [](const Data& member) { return !PreferenceStore::IsOwn(member.key); });
    return values;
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
        mAsRead = mFile.Read([&](std::string_view content) { return ReadObject(content, values); });
        if (!mAsRead) return;
        const size_t read = values.Items().size();
        LeaveOutUntilWritable(values, true, "as the file could not hold it");
        mIsPartLost = values.Items().size() != read || HoldsError(values);
        mValues = std::move(values);
        // Where the newest version was damaged and set aside, what was read is the version before, and alone.
        std::error_code error;
        hasVersionBefore = std::filesystem::exists(std::filesystem::symlink_status(mFile.Path(), error)) &&
                           mFile.ReadPrevious([&](std::string_view content) {
                               Data before;
                               if (!ReadObject(content, before)) return false;
                               mOwnBefore = OwnValues(std::move(before));
                               return true;
                           });
    });
    KeptCopies::AddDamages(mFile);
    // Not asked for by any change, so not tried where it cannot be made.
    if (mWritable && !hasVersionBefore && CanWriteBeside(mFile.Path())) Write(1, false, false);
}

std::string PreferenceStore::VariantKey(std::string_view experiment) {
    return std::string(kVariantPrefix) + std::string(experiment);
}

bool PreferenceStore::IsOwn(std::string_view key) {
    return key.starts_with(kVariantPrefix) || std::ranges::find(kOwnKeys, key) != kOwnKeys.end();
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

std::optional<std::string> PreferenceStore::GetKeptString(
    std::string_view key, const std::function<bool(const std::string&)>& accepts) const {
    std::lock_guard lock(mMutex);
    for (const Data* version : {&mValues, &mOwnBefore}) {
        const Data* value = version->Find(key);
        if (value && value->IsText() && accepts(value->Text())) return value->Text();
    }
    return std::nullopt;
}

bool PreferenceStore::HasKey(std::string_view key) const {
    std::lock_guard lock(mMutex);
    return mValues.Find(key);
}

void PreferenceStore::Put(std::string_view key, Data value, int versions) {
    std::lock_guard lock(mMutex);
    const Data* found = mValues.Find(key);
    const std::optional<Data> before = found ? std::optional(*found) : std::nullopt;
    // A value of another kind is none that the game wrote: written over, it would be gone.
    const bool losesPart = before && before->GetKind() != value.GetKind();
    mValues.Set(key, std::move(value));
    if (!mWritable || Write(versions, IsOwn(key), losesPart)) return;
    // Kept in memory, it would be in every later version, and stop each from being written.
    if (before) {
        mValues.Set(key, *before);
    } else {
        std::erase_if(mValues.Items(), [&](const Data& member) { return member.key == key; });
    }
}

bool PreferenceStore::Write(int versions, bool mayMakeRoom, bool losesPart) {
    std::string text = Written(mValues);
    if (text.size() > kMostWritten && mayMakeRoom &&
        LeaveOutUntilWritable(mValues, false, "to make room for a value of the game's own")) {
        mIsPartLost = true;
        text = Written(mValues);
    }
    if (text.size() > kMostWritten) {
        LogWarn("{}: a change is not kept, as the file would hold {} bytes, more than the {} it may", kFileName,
                text.size(), kMostWritten);
        return false;
    }
    mIsPartLost = mIsPartLost || losesPart;
    if (!KeepAsRead()) return false;
    // Handed on under the lock, so that the writer gets the versions in the order in which they were made.
    for (int version = 1; version < versions; ++version) DiskWriter::Write(mFile, text);
    DiskWriter::Write(mFile, std::move(text));
    return true;
}

bool PreferenceStore::KeepAsRead() {
    if (!mIsPartLost || !mAsRead) return true;
    if (!KeptCopies::KeepAsRead(mFile, *mAsRead)) {
        LogWarn("{}: a change is not kept while the file as it was read cannot be kept beside it", kFileName);
        return false;
    }
    mAsRead.reset();
    return true;
}

}  // namespace keld
