#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/platform/FileDescriptor.h"

namespace keld {

/// Keeps other processes out of a data folder for as long as it lives. The lock is held on a file inside the folder,
/// which the system frees when the process dies; a link at its path is removed, never followed. Every durable file of
/// the folder asks the lock before it is written or deleted (`HoldFor`), so that a game that has lost its folder writes
/// none of its files there.
class FolderLock {
public:
    /// Why this process no longer owns the folder.
    enum class Loss {
        /// Another game has made the folder's lock file since this one's went: the folder is that game's, whether
        /// that game still runs or not.
        Taken = 1,
        /// Something that is no folder stands at the folder's path.
        Replaced,
    };
    static std::error_code ErrorOf(Loss loss);

    /// Creates the folder if need be. Throws, with a message for the player, when another process holds it.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// No error while this process owns the folder. When the folder or its lock file is gone, the lock file is made
    /// again, and the folder too, and this process owns them, unless another game has made a lock file there first:
    /// then the error is `Loss::Taken` for as long as that file stands. A file in the folder's place is
    /// `Loss::Replaced`; otherwise a folder or lock file that cannot be made answers the system's error. Safe on any
    /// thread.
    std::error_code Hold();
    bool Holds() { return !Hold(); }

    /// As `Hold`, for the lock that this process holds on the folder of `file`; no error when it holds none there.
    static std::error_code HoldFor(const std::string& file);

private:
    /// The lock file, locked; null when another process holds it.
    std::unique_ptr<FileDescriptor> Take() const;
    std::error_code TakeAgain();

    std::string mFolder;
    /// The folder as an absolute path, without a trailing separator, as `HoldFor` compares it.
    std::string mNormalFolder;
    std::mutex mMutex;
    std::unique_ptr<FileDescriptor> mFile;
};

}  // namespace keld
