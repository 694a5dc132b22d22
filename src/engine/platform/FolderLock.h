#pragma once

#include <string>

#include "engine/platform/FileDescriptor.h"

namespace keld {

/// Keeps other processes out of a data folder for as long as it lives. The system frees it when the process dies.
class FolderLock {
public:
    /// Creates the folder if need be. Throws, with a message for the player, when another process holds it.
    explicit FolderLock(const std::string& folder);

private:
    FileDescriptor mFolder;
};

}  // namespace keld
