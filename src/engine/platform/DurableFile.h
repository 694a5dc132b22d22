#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include <sys/types.h>

namespace keld {

/// A file that is replaced as a whole and survives a crash or a power cut at any moment.
///
/// Its first line is a checksum of the rest. The version before the last write is kept beside it as "NAME.previous".
/// Whatever stands at either path and is not an intact file counts as damaged and is renamed to "NAME.damaged-N"
/// rather than overwritten: a file that fails its checksum or holds more than `kSizeLimit`, a link, wherever it leads,
/// a folder, a named pipe, a device, or a file that cannot be opened or read, whatever the system's reason. Nothing
/// there can make reading wait. In a folder where it cannot be renamed, a damaged version is passed over, and set
/// aside before the first write that can be made, so that it never becomes the version before. Of the copies set
/// aside from one path, the newest `kKeptCopies` stay; their numbers never run out.
///
/// No link in the folder is ever followed, so that nothing is read or written out of it: each write goes to a
/// temporary file made afresh, "NAME.new-PID", where whatever stood is removed first.
///
/// Before it writes, renames or deletes anything, it asks the `FolderLock` that this process holds on its folder, if
/// any; a read whose lock is lost passes a damaged version over.
class DurableFile {
public:
    /// The most that a version may hold, checksum and all: far above any real file (a late-game save holds 115 kB).
    /// Nothing larger is read, so that no file at the path, however large, raises the memory of the start; one within
    /// the limit is read and parsed whole.
    static constexpr size_t kSizeLimit = size_t{4} << 20;
    /// How many copies set aside from one path are kept: the newest, as each new one makes the oldest go.
    static constexpr int kKeptCopies = 5;

    /// Whether content that passed its checksum is whole; content that is not counts as damaged.
    using Check = std::function<bool(std::string_view content)>;

    /// A damaged version that a read came upon: set aside as `copy`, or passed over where it could not be (no copy).
    struct Damage {
        std::string version;
        std::string copy;
    };

    explicit DurableFile(std::string path) : mPath(std::move(path)) {}

    /// The newest intact content; nothing when there is none. Throws only when the folder cannot be looked into, as
    /// when it is not one or may not be searched.
    std::optional<std::string> Read(const Check& isWhole = {}) const;
    /// The version before the newest, when it is intact.
    std::optional<std::string> ReadPrevious(const Check& isWhole = {}) const;
    /// The content is on disk when this returns true. A failure is logged and leaves the old content; so does content
    /// that would make the file larger than `kSizeLimit`.
    bool Write(std::string_view content) const { return !TryWrite(content); }
    /// As `Write`, and tells why a write failed; no error when the content is on disk.
    std::error_code TryWrite(std::string_view content) const;
    /// Removes the file and its previous version.
    void Delete() const;

    const std::string& Path() const { return mPath; }
    /// What the reads of this file so far found damaged, in order.
    const std::vector<Damage>& Damages() const { return mDamages; }

    /// The path that the next copy set aside from this file takes: the number after the newest copy's, where the
    /// first follows the top one, and that no copy that stands holds.
    std::string NextCopy() const;
    /// The copies set aside from this file that stand, oldest first: numbered up from the oldest, round the ring.
    std::vector<std::string> Copies() const;
    /// Removes the oldest copies beyond `kKeptCopies`.
    void BoundCopies() const;

    /// The content of an intact file at the path, read as a version is but without setting anything aside: for a
    /// copy, whatever stands there. Nothing when it is not intact or cannot be read, for whatever reason.
    static std::optional<std::string> Peek(const std::string& path);
    /// A file without a checksum line, as older versions of the game wrote: what it holds, read as a version is;
    /// nothing when nothing is at the path. Whatever there is no regular file, cannot be read or holds more than
    /// `kSizeLimit` is set aside as damaged where it can be, logged, and read as nothing.
    static std::optional<std::string> ReadUnchecked(const std::string& path);
    /// Sets aside, as damaged for the reason given, what stands at the path, as the next copy; that copy's path, or
    /// nothing when it could not be renamed, which is logged.
    static std::optional<std::string> SetAside(const std::string& path, std::string_view why);

private:
    /// A damaged version that could not be set aside when it was read.
    struct PassedOver {
        std::string path;
        dev_t device;
        ino_t node;
    };

    std::optional<std::string> ReadIntact(const std::string& path, const Check& isWhole) const;
    /// Sets aside what was passed over, where it still stands.
    void SetAsidePassedOver() const;

    std::string mPath;
    /// Filled in as the versions are read, which a copy handed to the writer takes along.
    mutable std::vector<PassedOver> mPassedOver;
    mutable std::vector<Damage> mDamages;
};

}  // namespace keld
