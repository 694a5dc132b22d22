#include "app/save/PlayerPrefsEx.h"

#include <algorithm>
#include <filesystem>

#include "app/core/ConstantKeys.h"
#include "app/save/SaveFit.h"
#include "app/save/SerializeHelper.h"
#include "engine/core/Folders.h"
#include "engine/core/Global.h"
#include "engine/core/Logging.h"
#include "engine/platform/DiskWriter.h"
#include "engine/platform/DurableFile.h"
#include "engine/platform/FolderLock.h"

namespace keld {
namespace {

namespace fs = std::filesystem;

/// Room for the checksum line that the file puts before the entries.
constexpr size_t kChecksumRoom = 64;
/// The most that the entries may take once written, so that the file can always be read back.
constexpr size_t kMostWritten = DurableFile::kSizeLimit - kChecksumRoom;
/// What a start leaves beside the entries as read, for the game's values to grow into as it is played: twice a
/// late-game save.
constexpr size_t kRoomToGrow = size_t{256} << 10;
/// The parts left out at a start that are named, in the log by their place and each by a fingerprint of its own; the
/// rest are counted, and share one.
constexpr size_t kNamedParts = 3;

std::string PreferencesFile() { return Folders::UserData() + "/preferences.json"; }

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

/// A version without a player record is a new player's, unless the version before it holds one, or something damaged
/// stands in its place that may have: no record leaves the save but with the whole file.
bool MayLackRecord(const std::string& file) {
    const std::string previous = file + ".previous";
    if (!Exists(previous)) return true;
    const std::optional<std::string> content = DurableFile::Peek(previous);
    if (!content) return false;
    try {
        const Data before = ParseJson(*content, previous);
        return before.IsMap() && !before.Find(Constant::KEY_USER_SAVE_DATA) && !FindRepeatedName(before);
    } catch (const std::exception&) {
        return false;
    }
}

/// A version whose player record is no record, or that has lost the record, cannot be played on. It must never become
/// the version before, over the last one that could.
bool HoldsPlayableRecord(const Data& entries, const std::string& file) {
    const Data* record = entries.Find(Constant::KEY_USER_SAVE_DATA);
    if (record && record->IsMap()) return true;
    if (!record && MayLackRecord(file)) return true;
    LogWarn("{}: the player record cannot be read, as {}", file, record ? "it is no record" : "it is missing");
    return false;
}

/// The entries that a version of the save holds; false when it is no JSON object or its player record cannot be read,
/// which makes it count as damaged. So does any failure of reading it, and a name given twice in one object, which no
/// version of the game writes: which of the two values was meant cannot be told.
bool ReadEntries(std::string_view content, const std::string& file, Data& entries) {
    try {
        Data read = ParseJson(content, file);
        RefuseRepeatedName(read);
        if (!read.IsMap() || !HoldsPlayableRecord(read, file)) return false;
        entries = std::move(read);
        return true;
    } catch (const std::exception& error) {
        LogWarn("{}: {}", file, error.what());
        return false;
    }
}

/// The open save: one JSON object in a durable file.
struct SaveStore {
    SaveStore() {
        const auto read = [this](std::string_view content) { return ReadEntries(content, file.Path(), entries); };
        // Reading sets a damaged newest version aside, so that no write can make it the version before.
        const std::optional<std::string> text = file.Read(read);
        if (text) written = *text;
        asRead = text;
        const bool isRecordBack = entries.Find(Constant::KEY_USER_SAVE_DATA) != nullptr;
        const bool isNewestDamaged = std::ranges::any_of(
            file.Damages(), [&](const DurableFile::Damage& damage) { return damage.version == file.Path(); });
        if (isNewestDamaged) {
            restored = isRecordBack ? PlayerPrefsEx::Restore::VersionBefore : PlayerPrefsEx::Restore::Impossible;
        }
        FindNotices(isRecordBack ? SaveNotice::VersionBefore : SaveNotice::Impossible);
        // What this start set aside is told by its notice at once, should the start end before anything else is
        // written. With the newest version gone, the write keeps the version before as it is.
        const auto isSetAside = [](const DurableFile::Damage& damage) { return !damage.copy.empty(); };
        // One write for both, and after all is known: a write handed on before the copy is kept would be answered
        // while the save is still being opened.
        const bool isLeftOut = LeaveOutWhatCannotBeKept();
        FindUnreadable();
        if (std::ranges::any_of(file.Damages(), isSetAside) || isLeftOut) Flush();
    }

    /// Leaves out the entries that hold nothing that can be read, as a name that is not UTF-8 leaves them, and what
    /// would make the save too large to be written again with room for the game's values to grow; keeps the version
    /// as read for them, and tells the player; whether there was any, which the save must then be written for.
    bool LeaveOutWhatCannotBeKept() {
        std::vector<LeftOutPart> parts = LeaveOutUnreadableEntries();
        std::vector<LeftOutPart> tooLarge = LeaveOutWhatWouldNotFit(entries, kMostWritten - kRoomToGrow);
        for (size_t part = 0; part < std::min(tooLarge.size(), kNamedParts); ++part) {
            LogWarn("{}: {} would make the save too large to be written again, and is left out", file.Path(),
                    tooLarge[part].place);
        }
        if (tooLarge.size() > kNamedParts) {
            LogWarn("{}: {} more parts are left out, as the save would be too large", file.Path(),
                    tooLarge.size() - kNamedParts);
        }
        std::ranges::move(tooLarge, std::back_inserter(parts));
        return !parts.empty() && NoteAsRead(Fingerprints(parts));
    }

    std::vector<LeftOutPart> LeaveOutUnreadableEntries() {
        std::vector<LeftOutPart> parts;
        std::vector<Data> kept;
        for (Data& entry : entries.Items()) {
            if (!entry.IsError()) {
                kept.push_back(std::move(entry));
                continue;
            }
            LogWarn("{}; it is left out", DataError(entry.place, entry.key + ": " + entry.Text()).what());
            parts.push_back({"/" + entry.key, std::move(entry)});
        }
        entries.Items() = std::move(kept);
        return parts;
    }

    /// Those of `SaveNotices::LeftOut`. Beyond a few parts, one stands for them all, made at once of the parts in
    /// their order rather than of each with its place and then of them all, which would cost seconds for a save of
    /// many parts nested deep.
    static std::vector<std::string> Fingerprints(std::vector<LeftOutPart>& parts) {
        Data leftOut = Data::Map();
        if (parts.size() <= kNamedParts) {
            for (LeftOutPart& part : parts) leftOut.Add(part.place, std::move(part.part));
        } else {
            Data all = Data::List();
            for (LeftOutPart& part : parts) all.Push(std::move(part.part));
            leftOut.Add("", std::move(all));
        }
        return SaveNotices::LeftOut(leftOut, Data::Map());
    }

    /// Notes the entries that hold a value that cannot be read, which a reader of the entry may pass over without a
    /// word, as it passes over a member of no field: a member whose name is not UTF-8 is one.
    void FindUnreadable() {
        for (const Data& entry : entries.Items()) {
            if (HoldsError(entry)) unreadable.push_back(entry.key);
        }
    }

    static bool HoldsError(const Data& data) {
        return data.IsError() || std::ranges::any_of(data.Items(), &SaveStore::HoldsError);
    }

    /// Whether the entry held a value that cannot be read when the save was read, and was not read since.
    bool TakeUnreadable(std::string_view key) { return std::erase(unreadable, key) > 0; }

    /// Takes up the notices that the save holds and those of what this start found damaged; they go out with the next
    /// write.
    void FindNotices(SaveNotice setAside) {
        // The version before's copies too where no record came back: with no newest version, as a kill between the
        // renames of a write leaves the save, a damaged version before is all that was lost. Beside a record in use,
        // such a copy cost the player nothing.
        std::vector<std::string> copies = file.Copies();
        if (setAside == SaveNotice::Impossible) {
            std::ranges::move(DurableFile(file.Path() + ".previous").Copies(), std::back_inserter(copies));
        }
        SaveNotices::Found found{.stored = entries.Find(SaveNotices::kKey),
                                 .copies = std::move(copies),
                                 .olderCopies = DurableFile(PreferencesFile()).Copies(),
                                 .asRead = asRead ? &*asRead : nullptr,
                                 .setAside = setAside};
        for (const DurableFile::Damage& damage : file.Damages()) {
            const bool isTold = damage.version == file.Path() ||
                                (setAside == SaveNotice::Impossible && damage.version == file.Path() + ".previous");
            if (!damage.copy.empty()) found.setAsideNow.push_back(damage.copy);
            if (damage.copy.empty() && isTold) found.passedOver.push_back(damage.version);
        }
        notices.Load(found);
        PutNotices();
    }

    void PutNotices() {
        if (std::optional<Data> stored = notices.Stored()) entries.Set(SaveNotices::kKey, std::move(*stored));
    }

    /// Keeps the version in use as it was read, when reading the entry left a part of it out, before any write can
    /// lose that part for good. The save that says so follows at once. A copy that keeps the same parts, as a start
    /// before this one made, is enough.
    void KeepAsRead(const std::vector<std::string>& leftOut) {
        if (NoteAsRead(leftOut)) Flush();
    }

    /// As `KeepAsRead`, but leaves the copy and the save that says so to the next write; whether there is a copy to
    /// keep.
    bool NoteAsRead(const std::vector<std::string>& leftOut) {
        if (!asRead || notices.Covers(leftOut)) return false;
        const std::string copy = file.NextCopy();
        LogWarn("A part of {} could not be read; the file as it was read is kept as {}", file.Path(),
                fs::path(copy).filename().string());
        notices.Add(copy, SaveNotice::PartLeftOut, leftOut, true);
        PutNotices();
        unkeptCopy = copy;
        return true;
    }

    /// Writes the copy of the version as read that no write of the save may come before; false, with the problem
    /// told, while it cannot be written: the save stays as it was read, and every later save tries again.
    bool KeepCopyAsRead() {
        if (!unkeptCopy) return true;
        // After the writes handed on before, in their order.
        DiskWriter::Finish();
        const std::string name = fs::path(*unkeptCopy).filename().string();
        if (const std::error_code error = DurableFile(*unkeptCopy).TryWrite(*asRead)) {
            LogError("The save as it was read could not be kept as {}: {}", name, error.message());
            return Fail(SaveProblem::Of(error, Folders::UserData()), error.message());
        }
        notices.Identify(*unkeptCopy);
        file.BoundCopies();
        PutNotices();
        unkeptCopy.reset();
        return true;
    }

    /// The values that an older version of the game left; none when there is no such file. A file that is no JSON
    /// object is damaged, and set aside, so that it costs no start after this one a word.
    Data Legacy() {
        const std::string path = PreferencesFile();
        const bool hadFile = Exists(path);
        const std::optional<std::string> content = DurableFile::ReadUnchecked(path);
        if (!content) {
            // What is no regular file, or is beyond the limit, is set aside as it is read.
            if (hadFile && !Exists(path)) TellOlderDamage(DurableFile(path).Copies());
            return Data::Map();
        }
        try {
            Data read = ParseJson(*content, path);
            if (read.IsMap()) return read;
            SetAsideLegacy("it is no JSON object");
        } catch (const std::exception& error) {
            SetAsideLegacy(error.what());
        }
        return Data::Map();
    }

    /// The older version's file cannot be used: it is kept beside the save, out of the way, and the player told.
    void SetAsideLegacy(std::string_view why) {
        if (const std::optional<std::string> copy = DurableFile::SetAside(PreferencesFile(), why)) {
            TellOlderDamage({*copy});
        }
    }

    void TellOlderDamage(const std::vector<std::string>& copies) {
        if (copies.empty()) return;
        // Without a record of its own, the save had only the older file's.
        const bool isRecordLost = !entries.Find(Constant::KEY_USER_SAVE_DATA);
        notices.Add(copies.back(), isRecordLost ? SaveNotice::Impossible : SaveNotice::PartLeftOut);
        PutNotices();
        Flush();
    }

    /// Hands the entries to the disk writer unless the file holds them or is about to.
    bool Flush() {
        if (!KeepCopyAsRead()) return false;
        std::string text = WriteJson(entries);
        const bool isTooLarge = text.size() > kMostWritten;
        // Nothing is handed on while the entries are too large: that lasts until they fit, whatever the writes
        // handed on before answer.
        if (problem && problem->kind == SaveProblem::Kind::TooLarge && !isTooLarge) problem.reset();
        if (text == written) return true;
        if (isTooLarge) {
            return Fail(
                {SaveProblem::Kind::TooLarge, Folders::UserData()},
                fmt::format("it would hold {} bytes, too large for a save of at most {}", text.size(), kMostWritten));
        }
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
            if (problem && problem->kind != SaveProblem::Kind::TooLarge) problem.reset();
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
    /// The copy of the version as read that is yet to be written.
    std::optional<std::string> unkeptCopy;
    /// The entries, by key, that held a value that cannot be read, and that have not been read since.
    std::vector<std::string> unreadable;
    SaveNotices notices;
};

/// The game cannot go on where it cannot look into its folder, and says so in the player's words.
[[noreturn]] void ThrowUnusableFolder(const std::system_error& error) {
    const int code = error.code().value();
    const std::string why = code == ENOTDIR                   ? "a file stands on its path where a folder should"
                            : code == EACCES || code == EPERM ? "the game is not allowed to look into it"
                                                              : error.code().message();
    throw std::runtime_error(
        fmt::format("The data folder {} cannot be used: {}. Mend it, or choose another folder with --data-dir.",
                    Folders::UserData(), why));
}

/// The entry that every write keeps beside its values.
struct WrittenAlongside {
    std::string key;
    std::function<Data()> provide;
};

std::string LegacyText(std::string_view key) {
    const Data legacy = Global<SaveStore>().Legacy();
    const Data* text = legacy.Find(key);
    return text ? text->Text() : "";
}

template <class T>
T GetOr(std::string_view key, T value) {
    SaveStore& store = Global<SaveStore>();
    try {
        if (const Data* stored = store.entries.Find(key)) FromData(value, *stored);
    } catch (const DataError& error) {
        LogWarn("The saved value {} is of another type: {}", key, error.what());
        if (const Data* stored = store.entries.Find(key))
            store.KeepAsRead(SaveNotices::LeftOut(*stored, ToData(value)));
    }
    return value;
}

}  // namespace

void PlayerPrefsEx::Open() {
    try {
        Global<SaveStore>();
    } catch (const std::system_error& error) {
        ThrowUnusableFolder(error);
    }
}

std::string PlayerPrefsEx::GetString(std::string_view key, const std::string& defaultValue) {
    return GetOr(key, defaultValue);
}

int PlayerPrefsEx::GetInt(std::string_view key, int defaultValue) { return GetOr(key, defaultValue); }

float PlayerPrefsEx::GetFloat(std::string_view key, float defaultValue) { return GetOr(key, defaultValue); }

bool PlayerPrefsEx::HasKey(std::string_view key) { return Global<SaveStore>().entries.Find(key) != nullptr; }

bool PlayerPrefsEx::DeleteKey(std::string_view key) {
    SaveStore& store = Global<SaveStore>();
    std::erase_if(store.entries.Items(), [key](const Data& entry) { return entry.key == key; });
    store.TakeUnreadable(key);
    return store.Flush();
}

void PlayerPrefsEx::DeleteAll() {
    SaveStore& store = Global<SaveStore>();
    // A write still on its way would bring the file back.
    DiskWriter::Finish();
    store.entries = Data::Map();
    store.written.reset();
    store.unkeptCopy.reset();
    store.unreadable.clear();
    store.file.Delete();
    Guarded("preferences", [] { fs::remove(PreferencesFile()); });
}

const std::optional<SaveProblem>& PlayerPrefsEx::Problem() { return Global<SaveStore>().problem; }

PlayerPrefsEx::Restore PlayerPrefsEx::Restored() { return Global<SaveStore>().restored; }

std::vector<PlayerPrefsEx::Notice> PlayerPrefsEx::Untold() { return Global<SaveStore>().notices.Untold(); }

void PlayerPrefsEx::Told() {
    SaveStore& store = Global<SaveStore>();
    store.notices.Told();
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

bool PlayerPrefsEx::Read(std::string_view key, const Reader& read, const Written& written) {
    SaveStore& store = Global<SaveStore>();
    const Data* stored = store.entries.Find(key);
    const int leftOut = store.leftOut;
    if (stored) read(*stored);
    const bool isUnreadable = store.TakeUnreadable(key);
    if (stored && (store.leftOut != leftOut || isUnreadable)) {
        store.KeepAsRead(SaveNotices::LeftOut(*stored, written()));
    }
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
    if (SerializeHelper::ReadBinaryString(text, read) || isNumber) return true;
    // As a save whose record cannot be read: the file is kept out of the way, and never taken for a new player's.
    Global<SaveStore>().SetAsideLegacy(fmt::format("存档反序列化失败: its value {} cannot be decoded", key));
    return false;
}

void PlayerPrefsEx::WriteAlongside(std::string key, std::function<Data()> provide) {
    Global<WrittenAlongside>() = {std::move(key), std::move(provide)};
}

bool PlayerPrefsEx::Write(std::vector<std::pair<std::string, Data>> values) {
    SaveStore& store = Global<SaveStore>();
    if (const WrittenAlongside& alongside = Global<WrittenAlongside>(); alongside.provide) {
        store.TakeUnreadable(alongside.key);
        store.entries.Set(alongside.key, alongside.provide());
    }
    for (auto& [key, value] : values) {
        store.TakeUnreadable(key);
        store.entries.Set(key, std::move(value));
    }
    return store.Flush();
}

}  // namespace keld
