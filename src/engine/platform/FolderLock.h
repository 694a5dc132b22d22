#pragma once

#include <memory>
#include <string>

#include "engine/platform/FileDescriptor.h"

namespace keld {

/// Keeps other processes out of a data folder for as long as it lives. The lock is held on a file inside the folder,
/// which the system frees when the process dies.
class FolderLock {
public:
    /// Creates the folder if need be. Throws, with a message for the player, when another process holds it.
    explicit FolderLock(const std::string& folder);

    /// Whether this process still owns the folder. When the folder or its lock file has been removed, it takes the new
    /// one; false when another process has taken it first.
    bool Holds();

private:
    /// The lock file, locked; null when another process holds it.
    std::unique_ptr<FileDescriptor> Take() const;

    std::string mFolder;
    std::unique_ptr<FileDescriptor> mFile;
};

}  // namespace keld
