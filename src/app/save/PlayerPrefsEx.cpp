#include "app/save/PlayerPrefsEx.h"

#include <filesystem>

#include "app/core/ConstantKeys.h"
#include "app/save/SerializeHelper.h"
#include "app/util/FileHelper.h"
#include "engine/core/Folders.h"
#include "engine/core/Global.h"
#include "engine/core/Logging.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/FolderLock.h"

namespace keld {
namespace {

namespace fs = std::filesystem;

/// A version whose player record is no record cannot be played on. It must never become the version before, over the
/// last one that could.
bool HoldsPlayableRecord(const Data& entries, const std::string& file) {
    const Data* record = entries.Find(Constant::KEY_USER_SAVE_DATA);
    if (!record || record->IsMap()) return true;
    LogWarn("{}: the player record cannot be read, as it is no record", file);
    return false;
}

/// The entries that a version of the save holds; false when it is no JSON object or its player record cannot be read,
/// which makes it count as damaged.
bool ReadEntries(std::string_view content, const std::string& file, Data& entries) {
    try {
        Data read = ParseJson(content, file);
        if (!read.IsMap() || !HoldsPlayableRecord(read, file)) return false;
        entries = std::move(read);
        return true;
    } catch (const DataError& error) {
        LogWarn("{}", error.what());
        return false;
    }
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

/// The open save: one JSON object in a durable file.
struct SaveStore {
    SaveStore() {
        const auto read = [this](std::string_view content) { return ReadEntries(content, file.Path(), entries); };
        // Reading sets a damaged newest version aside, so that no write can make it the version before.
        const bool hadNewest = Exists(file.Path());
        const std::optional<std::string> text = file.Read(read);
        if (text) written = *text;
        if (hadNewest && !Exists(file.Path())) {
            const bool isRecordBack = entries.Find(Constant::KEY_USER_SAVE_DATA) != nullptr;
            restored = isRecordBack ? PlayerPrefsEx::Restore::VersionBefore : PlayerPrefsEx::Restore::Impossible;
        }
    }

    /// Hands the entries to the disk writer unless the file holds them or is about to.
    bool Flush() {
        std::string text = WriteJson(entries);
        if (text == written) return true;
        if (const std::error_code lost = lock.Hold()) {
            return Fail(SaveProblem::Of(lost, Folders::UserData()), lost.message());
        }
        written = text;
        DiskWriter::Write(file, std::move(text), [](std::error_code error) { Global<SaveStore>().Answer(error); });
        return true;
    }

    /// A failed write leaves the file as it was, which is then known no more: the next change writes it again.
    void Answer(std::error_code error) {
        if (!error) {
            problem.reset();
            return;
        }
        written.reset();
        Fail(SaveProblem::Of(error, Folders::UserData()), error.message());
    }

    bool Fail(SaveProblem found, std::string_view reason) {
        LogError("The save cannot be written to {}: {}", found.folder, reason);
        problem = std::move(found);
        return false;
    }

    FolderLock lock{Folders::UserData()};
    DurableFile file{Folders::UserData() + "/save.dat"};
    Data entries = Data::Map();
    /// What the file holds once the writes handed on are made; nothing after one failed.
    std::optional<std::string> written;
    std::optional<SaveProblem> problem;
    PlayerPrefsEx::Restore restored = PlayerPrefsEx::Restore::Unneeded;
};

std::string PreferencesFile() { return Folders::UserData() + "/preferences.json"; }

std::string LegacyText(std::string_view key) {
    const std::string file = PreferencesFile();
    const std::optional<std::string> content = DurableFile::ReadUnchecked(file);
    if (!content) return "";
    const Data preferences = ParseJson(*content, file);
    const Data* text = preferences.Find(key);
    return text ? text->Text() : "";
}

template <class T>
T GetOr(std::string_view key, T value) {
    try {
        if (const Data* stored = Global<SaveStore>().entries.Find(key)) FromData(value, *stored);
    } catch (const DataError& error) {
        LogWarn("The saved value {} is of another type: {}", key, error.what());
    }
    return value;
}

}  // namespace

void PlayerPrefsEx::Open() { Global<SaveStore>(); }

std::string PlayerPrefsEx::GetString(std::string_view key, const std::string& defaultValue) {
    return GetOr(key, defaultValue);
}

int PlayerPrefsEx::GetInt(std::string_view key, int defaultValue) { return GetOr(key, defaultValue); }

float PlayerPrefsEx::GetFloat(std::string_view key, float defaultValue) { return GetOr(key, defaultValue); }

bool PlayerPrefsEx::HasKey(std::string_view key) { return Global<SaveStore>().entries.Find(key) != nullptr; }

bool PlayerPrefsEx::DeleteKey(std::string_view key) {
    SaveStore& store = Global<SaveStore>();
    std::erase_if(store.entries.Items(), [key](const Data& entry) { return entry.key == key; });
    return store.Flush();
}

void PlayerPrefsEx::DeleteAll() {
    SaveStore& store = Global<SaveStore>();
    // A write still on its way would bring the file back.
    DiskWriter::Finish();
    store.entries = Data::Map();
    store.written.reset();
    store.file.Delete();
    Guarded("preferences", [] { fs::remove(PreferencesFile()); });
}

const std::optional<SaveProblem>& PlayerPrefsEx::Problem() { return Global<SaveStore>().problem; }

PlayerPrefsEx::Restore PlayerPrefsEx::Restored() { return Global<SaveStore>().restored; }

void PlayerPrefsEx::WhenWritten(std::function<void(bool)> then) {
    DiskWriter::AfterPending([then = std::move(then)] {
        if (then) then(!Problem());
    });
}

bool PlayerPrefsEx::Read(std::string_view key, const Reader& read) {
    const Data* stored = Global<SaveStore>().entries.Find(key);
    if (stored) read(*stored);
    return stored != nullptr;
}

bool PlayerPrefsEx::ReadPrevious(std::string_view key, const Reader& read) {
    // Each write on its way makes the version before another one.
    DiskWriter::Finish();
    const DurableFile& file = Global<SaveStore>().file;
    Data entries;
    if (!file.ReadPrevious([&](std::string_view content) { return ReadEntries(content, file.Path(), entries); })) {
        return false;
    }
    const Data* stored = entries.Find(key);
    if (stored) read(*stored);
    return stored != nullptr;
}

bool PlayerPrefsEx::ReadLegacy(std::string_view key, const Reader& read, bool isNumber) {
    const std::string text = LegacyText(key);
    if (text.empty()) return false;
    if (!SerializeHelper::ReadBinaryString(text, read) && !isNumber) throw std::runtime_error("存档反序列化失败");
    return true;
}

bool PlayerPrefsEx::Write(std::vector<std::pair<std::string, Data>> values) {
    SaveStore& store = Global<SaveStore>();
    for (auto& [key, value] : values) store.entries.Set(key, std::move(value));
    return store.Flush();
}

}  // namespace keld
