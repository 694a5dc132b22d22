#include "engine/platform/FolderLock.h"

#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

namespace keld {
namespace {

constexpr const char* kLockFile = "/.lock";
constexpr mode_t kOwnerOnly = 0600;

bool IsFile(const struct stat& file, const std::string& path) {
    struct stat named {};
    return stat(path.c_str(), &named) == 0 && file.st_dev == named.st_dev && file.st_ino == named.st_ino;
}

/// The lock file; in a folder where it cannot be made, the file as it is, or else the folder itself.
int OpenLockable(const std::string& folder, const std::string& path) {
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kOwnerOnly);
    if (descriptor < 0) descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return descriptor;
}

}  // namespace

FolderLock::FolderLock(const std::string& folder) : mFolder(folder), mFile(Take()) {
    if (!mFile) {
        throw std::runtime_error("The game is already running on the data folder " + folder +
                                 ". Close it first, or choose another folder with --data-dir.");
    }
}

bool FolderLock::Holds() {
    struct stat held {};
    const bool isHeld = fstat(mFile->Get(), &held) == 0;
    if (isHeld && (IsFile(held, mFolder + kLockFile) || IsFile(held, mFolder))) return true;
    try {
        std::unique_ptr<FileDescriptor> taken = Take();
        if (!taken) return false;
        mFile = std::move(taken);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::unique_ptr<FileDescriptor> FolderLock::Take() const {
    std::filesystem::create_directories(mFolder);
    const std::string path = mFolder + kLockFile;
    auto file = std::make_unique<FileDescriptor>(OpenLockable(mFolder, path), path);
    // A file system that cannot lock at all is no reason to refuse the game.
    const bool isHeldElsewhere = flock(file->Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    return isHeldElsewhere ? nullptr : std::move(file);
}

}  // namespace keld
