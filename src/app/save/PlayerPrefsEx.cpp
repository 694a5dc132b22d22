#include "app/save/PlayerPrefsEx.h"

#include <filesystem>
#include <map>
#include <set>

#include "app/core/ConstantKeys.h"
#include "app/save/SerializeHelper.h"
#include "app/util/FileHelper.h"
#include "engine/core/Folders.h"
#include "engine/core/Global.h"
#include "engine/core/Logging.h"
#include "engine/core/Text.h"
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

/// The save's entry that says, for each copy kept beside the save, what the player is to be told of it or that they
/// have been: a map from the copy's file name to one of the states below.
constexpr const char* kNoticesKey = "SaveNotices";
constexpr const char* kToldState = "told";
constexpr std::pair<PlayerPrefsEx::Notice, const char*> kNoticeStates[] = {
    {PlayerPrefsEx::Notice::VersionBefore, "version before"},
    {PlayerPrefsEx::Notice::Impossible, "new game"},
    {PlayerPrefsEx::Notice::PartLeftOut, "part left out"},
};
/// The first line of a durable file, which the content follows.
constexpr size_t kChecksumLineLength = std::string_view("crc32 01234567\n").size();

const char* StateOf(PlayerPrefsEx::Notice notice) {
    return std::ranges::find(kNoticeStates, notice, &std::pair<PlayerPrefsEx::Notice, const char*>::first)->second;
}

/// The name of each copy kept beside the save: set aside as damaged, or kept as it was read.
std::set<std::string> CopiesBeside(const std::string& save) {
    const std::string prefix = fs::path(save).filename().string() + ".damaged-";
    std::set<std::string> copies;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(save).parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && TryParseLong(std::string_view(name).substr(prefix.size()))) copies.insert(name);
    }
    return copies;
}

/// Whether the copy is a regular file that holds this content after its checksum line.
bool Holds(const fs::path& copy, std::string_view content) {
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(copy, error))) return false;
    if (fs::file_size(copy, error) != kChecksumLineLength + content.size() || error) return false;
    const std::string text = FileHelper::ReadAll(copy.string());
    return std::string_view(text).substr(std::min(text.size(), kChecksumLineLength)) == content;
}

/// Whether the copy is a regular file of a readable size whose entry under the key is this value.
bool KeepsEntry(const fs::path& copy, std::string_view key, const Data& value) {
    constexpr uintmax_t kLargestCopy = 64 << 20;
    std::error_code error;
    if (!fs::is_regular_file(fs::symlink_status(copy, error)) || fs::file_size(copy, error) > kLargestCopy)
        return false;
    try {
        const std::string text = FileHelper::ReadAll(copy.string());
        const Data kept = ParseJson(std::string_view(text).substr(std::min(text.size(), kChecksumLineLength)));
        const Data* entry = kept.Find(key);
        return entry && *entry == value;
    } catch (const std::exception&) {
        return false;
    }
}

/// The open save: one JSON object in a durable file.
struct SaveStore {
    SaveStore() {
        const auto read = [this](std::string_view content) { return ReadEntries(content, file.Path(), entries); };
        // Reading sets a damaged newest version aside, so that no write can make it the version before.
        const bool hadNewest = Exists(file.Path());
        const std::optional<std::string> text = file.Read(read);
        if (text) written = *text;
        asRead = text;
        const bool isRecordBack = entries.Find(Constant::KEY_USER_SAVE_DATA) != nullptr;
        if (hadNewest && !Exists(file.Path())) {
            restored = isRecordBack ? PlayerPrefsEx::Restore::VersionBefore : PlayerPrefsEx::Restore::Impossible;
        }
        FindNotices(isRecordBack ? PlayerPrefsEx::Notice::VersionBefore : PlayerPrefsEx::Notice::Impossible);
    }

    /// Takes up the notices that the save holds, and one for each copy that it holds none for: a version set aside
    /// by this start, or by one that ended before it could say so, is told as what came back now; a copy that holds
    /// what was read now was kept as read by such a start. The notices go out with the next write.
    void FindNotices(PlayerPrefsEx::Notice setAside) {
        const Data* stored = entries.Find(kNoticesKey);
        for (const Data& notice : stored && stored->IsMap() ? stored->Items() : std::vector<Data>()) {
            if (notice.IsText()) notices[notice.key] = notice.Text();
        }
        const std::set<std::string> copies = CopiesBeside(file.Path());
        std::erase_if(notices, [&](const auto& notice) { return !copies.contains(notice.first); });
        for (const std::string& copy : copies) {
            if (notices.contains(copy)) continue;
            const bool isAsRead = asRead && Holds(Beside(copy), *asRead);
            notices[copy] = StateOf(isAsRead ? PlayerPrefsEx::Notice::PartLeftOut : setAside);
        }
        PutNotices();
    }

    void PutNotices() {
        if (notices.empty() && !entries.Find(kNoticesKey)) return;
        Data map = Data::Map();
        for (const auto& [copy, state] : notices) map.Add(copy, Data::OfText(state));
        entries.Set(kNoticesKey, std::move(map));
    }

    fs::path Beside(const std::string& name) const { return fs::path(file.Path()).parent_path() / name; }

    /// Keeps the version in use as it was read, when reading the entry under the key left a part of it out, before
    /// any write can lose that part for good: the disk writer writes in order. The save that says so follows at once.
    /// A copy that a start before this one kept of the same entry is enough.
    void KeepAsRead(std::string_view key) {
        if (isKeptAsRead || !asRead) return;
        const char* partLeftOut = StateOf(PlayerPrefsEx::Notice::PartLeftOut);
        const Data* entry = entries.Find(key);
        for (const auto& [copy, state] : notices) {
            if (state == partLeftOut && entry && KeepsEntry(Beside(copy), key, *entry)) return;
        }
        isKeptAsRead = true;
        std::string copy;
        for (int number = 1; copy.empty() || Exists(Beside(copy)); ++number) {
            copy = fmt::format("{}.damaged-{}", fs::path(file.Path()).filename().string(), number);
        }
        LogWarn("A part of {} could not be read; the file as it was read is kept as {}", file.Path(), copy);
        notices[copy] = partLeftOut;
        PutNotices();
        DiskWriter::Write(DurableFile(Beside(copy)), *asRead, [copy](std::error_code error) {
            if (error) LogError("The save as it was read could not be kept as {}: {}", copy, error.message());
        });
        Flush();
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
    /// The content of the version in use as it was read; nothing when there was none.
    std::optional<std::string> asRead;
    /// What reading the save's values left out.
    int leftOut = 0;
    bool isKeptAsRead = false;
    /// By the name of each copy beside the save, what the player is to be told of it, or that they have been.
    std::map<std::string, std::string> notices;
};

/// The entry that every write keeps beside its values.
struct WrittenAlongside {
    std::string key;
    std::function<Data()> provide;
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
    SaveStore& store = Global<SaveStore>();
    try {
        if (const Data* stored = store.entries.Find(key)) FromData(value, *stored);
    } catch (const DataError& error) {
        LogWarn("The saved value {} is of another type: {}", key, error.what());
        store.KeepAsRead(key);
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

std::vector<PlayerPrefsEx::Notice> PlayerPrefsEx::Untold() {
    const SaveStore& store = Global<SaveStore>();
    std::vector<Notice> untold;
    for (const auto& [notice, state] : kNoticeStates) {
        const auto isOfIt = [state](const auto& copy) { return copy.second == state; };
        if (std::ranges::any_of(store.notices, isOfIt)) untold.push_back(notice);
    }
    // A new game's notice says all that the version before's would.
    if (std::ranges::find(untold, Notice::Impossible) != untold.end()) std::erase(untold, Notice::VersionBefore);
    return untold;
}

void PlayerPrefsEx::Told() {
    SaveStore& store = Global<SaveStore>();
    for (auto& [copy, state] : store.notices) state = kToldState;
    store.PutNotices();
    store.Flush();
}

ReadContext PlayerPrefsEx::Saved() {
    return {.strict = false, .forgiving = true, .leftOut = &Global<SaveStore>().leftOut};
}

void PlayerPrefsEx::WhenWritten(std::function<void(bool)> then) {
    DiskWriter::AfterPending([then = std::move(then)] {
        if (then) then(!Problem());
    });
}

bool PlayerPrefsEx::Read(std::string_view key, const Reader& read) {
    SaveStore& store = Global<SaveStore>();
    const Data* stored = store.entries.Find(key);
    const int leftOut = store.leftOut;
    if (stored) read(*stored);
    if (store.leftOut != leftOut) store.KeepAsRead(key);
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

void PlayerPrefsEx::WriteAlongside(std::string key, std::function<Data()> provide) {
    Global<WrittenAlongside>() = {std::move(key), std::move(provide)};
}

bool PlayerPrefsEx::Write(std::vector<std::pair<std::string, Data>> values) {
    SaveStore& store = Global<SaveStore>();
    if (const WrittenAlongside& alongside = Global<WrittenAlongside>(); alongside.provide) {
        store.entries.Set(alongside.key, alongside.provide());
    }
    for (auto& [key, value] : values) store.entries.Set(key, std::move(value));
    return store.Flush();
}

}  // namespace keld
