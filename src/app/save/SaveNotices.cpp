/*
 * Matches the notices held in the save with the files that stand now, and works out what the
 * player still has to hear. `Load` rebuilds the entries at a start, `Add` and `Identify` change
 * them afterwards, `Untold` reduces them to kinds and `Told` marks them. `LeftOut` turns what a
 * reading lost into fingerprints, which `Covers` looks up to tell whether a copy already keeps it.
 * All of this changes memory only, so the caller has to put what `Stored` gives into the save.
 */
#include "app/save/SaveNotices.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "app/util/Checksums.h"
#include "engine/platform/DurableFile.h"

namespace keld {
namespace {

namespace fs = std::filesystem;

/// The states of a notice as the save keeps them, the same since saves had notices.
constexpr const char* kToldState = "told";
// These texts stand in players' saves: after a change to one, `NoticeOf` would take a stored
// notice of the old text for told. `PartNotKept` has no row, as `StateOf` turns it into
// `PartLeftOut` first.
constexpr std::pair<SaveNotice, const char*> kStates[] = {
    {SaveNotice::VersionBefore, "version before"},
    {SaveNotice::Impossible, "new game"},
    {SaveNotice::PartLeftOut, "part left out"},
};
/// The members of a notice in the save; a notice of an older save is its state alone.
constexpr const char* kStateMember = "state";
constexpr const char* kFileMember = "file";
constexpr const char* kLeftOutMember = "leftOut";
/// Beyond this many parts left out, one fingerprint stands for them all, so that no save grows with what it lost.
constexpr size_t kMostFingerprints = 64;

const char* StateOf(std::optional<SaveNotice> notice) {
    if (!notice) return kToldState;
    // Whether the copy is on disk is the disk's to tell, not the save's.
    if (notice == SaveNotice::PartNotKept) notice = SaveNotice::PartLeftOut;
    // The result is used without a check for the end, so each notice that reaches this line needs
    // a row in `kStates`.
    return std::ranges::find(kStates, *notice, &std::pair<SaveNotice, const char*>::first)->second;
}

/// The notice of a state; nothing for one told, or one of no known state, which counts as told.
std::optional<SaveNotice> NoticeOf(const std::string& state) {
    const auto found = std::ranges::find(kStates, state, [](const auto& known) { return std::string(known.second); });
    return found == std::end(kStates) ? std::nullopt : std::optional(found->first);
}

/// The identity of what stands at the path: empty when nothing does. A rename keeps it, and no later file shares it.
std::string IdentityOf(const std::string& path) {
    struct stat standing {};
    // `lstat` describes a link itself, not its target. The time of the last change is part of the
    // identity, so a file rewritten in place counts as another; nanoseconds are padded to nine
    // digits, so 5 s and 12 ns give "5.000000012".
    if (lstat(path.c_str(), &standing) != 0) return "";
    return fmt::format("{}:{}:{}.{:09}", standing.st_dev, standing.st_ino, standing.st_mtim.tv_sec,
                       standing.st_mtim.tv_nsec);
}

std::string Fingerprint(std::string_view text) { return ByteHelper::ToHex(MD5Helper::Digest(text), "x2"); }

/// Adds the fingerprints of what `asRead` (null where it lacks it) does not hold of `stored`, at `place`.
void AddDifferences(const Data& stored, const Data* asRead, std::string& place, std::vector<std::string>& found) {
    // The place is part of the text, so the same value lost in two places gives two fingerprints.
    const auto add = [&](const Data& part) { found.push_back(Fingerprint(place + "=" + WriteJson(part))); };
    // A part that is lacking altogether is one difference, however much it holds.
    if (!asRead) return add(stored);
    if (stored.IsMap() && asRead->IsMap()) {
        // Only the stored members are walked, so a member that the reading added, such as a
        // default, is no loss.
        for (const Data& member : stored.Items()) {
            const size_t end = place.size();
            // The name's length first, so that no two places spell the same.
            place += fmt::format("/{}:{}", member.key.size(), member.key);
            AddDifferences(member, asRead->Find(member.key), place, found);
            // `place` is one buffer for the whole descent: each step appends its own piece, such
            // as "/4:gold", and cuts it off again for the next sibling.
            place.resize(end);
        }
        return;
    }
    // With equal lengths, entries are paired by index, so a loss inside the third is found at
    // "/#2" and below rather than as the whole entry.
    if (stored.IsList() && asRead->IsList() && stored.Items().size() == asRead->Items().size()) {
        for (size_t index = 0; index < stored.Items().size(); ++index) {
            const size_t end = place.size();
            place += fmt::format("/#{}", index);
            AddDifferences(stored.Items()[index], &asRead->Items()[index], place, found);
            place.resize(end);
        }
        return;
    }
    if (stored.IsList() && asRead->IsList()) {
        // An entry left out moves those after it: each that the value as read holds nowhere is what went.
        std::unordered_set<std::string> kept;
        for (const Data& item : asRead->Items()) kept.insert(WriteJson(item));
        // Stored [1,2,3] read as [1,3] reports only 2. The place carries no index, so that the
        // fingerprint stays the same when the entry stands elsewhere in the list next time.
        place += "/#";
        for (const Data& item : stored.Items()) {
            if (!kept.contains(WriteJson(item))) add(item);
        }
        place.resize(place.size() - 2);
        return;
    }
    // Reached by plain values and by two of unlike kinds, such as a map read as a list; the stored
    // part then counts as lost whole.
    if (stored.GetKind() != asRead->GetKind() || WriteJson(stored) != WriteJson(*asRead)) add(stored);
}

}  // namespace

void SaveNotices::Load(const Found& found) {
    std::vector<Entry> stored;
    // Remembered so that `Stored` can replace an old entry with an empty one.
    mWasStored = found.stored != nullptr;
    for (const Data& notice : found.stored&& found.stored->IsMap() ? found.stored->Items() : std::vector<Data>()) {
        Entry entry{.name = notice.key};
        if (notice.IsText()) {
            entry.untold = NoticeOf(notice.Text());
        } else if (notice.IsMap()) {
            const Data* state = notice.Find(kStateMember);
            const Data* file = notice.Find(kFileMember);
            const Data* leftOut = notice.Find(kLeftOutMember);
            entry.untold = NoticeOf(state && state->IsText() ? state->Text() : kToldState);
            entry.file = file && file->IsText() ? file->Text() : "";
            for (const Data& print : leftOut && leftOut->IsList() ? leftOut->Items() : std::vector<Data>()) {
                if (print.IsText()) entry.leftOut.push_back(print.Text());
            }
        } else {
            continue;
        }
        stored.push_back(std::move(entry));
    }
    // By its identity; an older save's notice, which has none, by the name of a copy that this start did not make.
    const auto take = [&](const std::string& path, bool mayBeNamed) -> std::optional<Entry> {
        const std::string file = IdentityOf(path);
        const std::string name = fs::path(path).filename().string();
        auto match = std::ranges::find_if(stored, [&](const Entry& entry) { return entry.file == file; });
        if (match == stored.end() && mayBeNamed) {
            match = std::ranges::find_if(stored,
                                         [&](const Entry& entry) { return entry.file.empty() && entry.name == name; });
        }
        if (match == stored.end()) return std::nullopt;
        // Taken out of the list, so that one notice serves one file. Name and identity are
        // renewed, so the notice follows a renamed copy, and one from an older save has an
        // identity from now on. Whatever is left in the list at the end belongs to no file found,
        // and is dropped.
        Entry entry = std::move(*match);
        stored.erase(match);
        entry.name = name;
        entry.file = file;
        return entry;
    };
    mEntries.clear();
    for (const std::string& copy : found.copies) {
        const bool isNew = std::ranges::find(found.setAsideNow, copy) != found.setAsideNow.end();
        std::optional<Entry> entry = take(copy, !isNew);
        if (!entry) {
            // A copy from an earlier start with the very bytes of the version in use was kept
            // because of a part left out, not set aside as damaged, so it is told as that.
            const bool isAsRead = !isNew && found.asRead && DurableFile::Peek(copy) == *found.asRead;
            entry = Entry{.name = fs::path(copy).filename().string(),
                          .file = IdentityOf(copy),
                          .untold = isAsRead ? SaveNotice::PartLeftOut : found.setAside,
                          .isAsRead = isAsRead};
        }
        mEntries.push_back(std::move(*entry));
    }
    for (const std::string& copy : found.olderCopies) {
        if (std::optional<Entry> entry = take(copy, true)) mEntries.push_back(std::move(*entry));
    }
    for (const std::string& version : found.passedOver) {
        // By identity alone, as a name would not tell this version from another that stood there
        // before.
        std::optional<Entry> entry = take(version, false);
        if (!entry)
            entry = Entry{
                .name = fs::path(version).filename().string(), .file = IdentityOf(version), .untold = found.setAside};
        mEntries.push_back(std::move(*entry));
    }
}

void SaveNotices::Add(const std::string& copy, SaveNotice notice, std::vector<std::string> leftOut, bool isAsRead) {
    const std::string name = fs::path(copy).filename().string();
    // One entry for each name: a copy written over an earlier one replaces its notice too.
    std::erase_if(mEntries, [&](const Entry& entry) { return entry.name == name; });
    mEntries.push_back({.name = name,
                        .file = IdentityOf(copy),
                        .untold = notice,
                        .leftOut = std::move(leftOut),
                        .isAsRead = isAsRead});
}

void SaveNotices::Identify(const std::string& copy) {
    const std::string name = fs::path(copy).filename().string();
    for (Entry& entry : mEntries) {
        if (entry.name != name) continue;
        entry.file = IdentityOf(copy);
        // The mark is cleared only once the file stands, so a call that comes too early leaves it
        // for the next, and the player hears the news once.
        if (!entry.file.empty() && std::exchange(entry.isToldUnkept, false)) entry.untold = SaveNotice::PartLeftOut;
    }
}

// One copy has to hold all of them: a copy with a and b covers a, but not a and c, even if another
// copy holds c. A copy without fingerprints, such as a damaged version, is skipped, unless it is
// the version as read.
bool SaveNotices::Covers(const std::vector<std::string>& leftOut) const {
    return std::ranges::any_of(mEntries, [&](const Entry& entry) {
        if (entry.isAsRead) return true;
        const auto isKept = [&](const std::string& print) {
            return std::ranges::find(entry.leftOut, print) != entry.leftOut.end();
        };
        return !entry.leftOut.empty() && std::ranges::all_of(leftOut, isKept);
    });
}

std::optional<SaveNotice> SaveNotices::TellingOf(const Entry& entry) {
    const bool isOnDisk = !entry.file.empty();
    if (entry.untold == SaveNotice::PartLeftOut && entry.isAsRead && !isOnDisk) return SaveNotice::PartNotKept;
    return entry.untold;
}

std::vector<SaveNotice> SaveNotices::Untold() const {
    std::vector<SaveNotice> untold;
    using enum SaveNotice;
    // The order of this list is the order of the result; an entry already told matches no kind.
    for (const SaveNotice notice : {VersionBefore, Impossible, PartLeftOut, PartNotKept}) {
        const auto isOfIt = [notice](const Entry& entry) { return TellingOf(entry) == notice; };
        if (std::ranges::any_of(mEntries, isOfIt)) untold.push_back(notice);
    }
    if (std::ranges::find(untold, SaveNotice::Impossible) != untold.end())
        std::erase(untold, SaveNotice::VersionBefore);
    return untold;
}

void SaveNotices::Told() {
    for (Entry& entry : mEntries) {
        // Must come before the reset, as `TellingOf` reads `untold`. A mark from an earlier
        // telling is kept.
        entry.isToldUnkept = entry.isToldUnkept || TellingOf(entry) == SaveNotice::PartNotKept;
        entry.untold.reset();
    }
}

// `isAsRead` and `isToldUnkept` are not written, so after a restart a copy covers just the
// fingerprints listed with it.
std::optional<Data> SaveNotices::Stored() const {
    if (mEntries.empty() && !mWasStored) return std::nullopt;
    Data map = Data::Map();
    for (const Entry& entry : mEntries) {
        Data notice = Data::Map();
        notice.Add(kStateMember, Data::OfText(StateOf(entry.untold)));
        notice.Add(kFileMember, Data::OfText(entry.file));
        if (!entry.leftOut.empty()) {
            Data prints = Data::List();
            for (const std::string& print : entry.leftOut) prints.Push(Data::OfText(print));
            notice.Add(kLeftOutMember, std::move(prints));
        }
        map.Add(entry.name, std::move(notice));
    }
    return map;
}

std::vector<std::string> SaveNotices::LeftOut(const Data& stored, const Data& asRead) {
    std::vector<std::string> found;
    std::string place;
    AddDifferences(stored, &asRead, place, found);
    // Sorting brings equal fingerprints together for `unique`, and makes the joined text below
    // independent of the order in which they were found.
    std::ranges::sort(found);
    const auto [end, last] = std::ranges::unique(found);
    found.erase(end, last);
    // 64 fingerprints are kept one by one; 65 become a single one, which matches again only when
    // exactly the same set is lost.
    if (found.size() <= kMostFingerprints) return found;
    std::string all;
    for (const std::string& print : found) all += print;
    return {Fingerprint(all)};
}

}  // namespace keld
