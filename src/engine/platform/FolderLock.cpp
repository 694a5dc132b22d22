#include "engine/platform/FolderLock.h"

#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>

namespace keld {
namespace {

int CreateAndOpen(const std::string& folder) {
    std::filesystem::create_directories(folder);
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : mFolder(CreateAndOpen(folder), folder) {
    if (flock(mFolder.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        throw std::runtime_error("The game is already running on the data folder " + folder +
                                 ". Close it first, or choose another folder with --data-dir.");
    }
}

}  // namespace keld
