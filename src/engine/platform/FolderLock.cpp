#include "engine/platform/FolderLock.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include "engine/core/Logging.h"

namespace keld {
namespace {

namespace fs = std::filesystem;

constexpr const char* kLockFile = "/.lock";
constexpr mode_t kOwnerOnly = 0600;

/// Whether the path names the open file; a link at it is not followed.
bool IsFile(const struct stat& file, const std::string& path, bool isFolder = false) {
    struct stat named {};
    // The data folder may be reached through a link; a file in it never is.
    const int found = isFolder ? stat(path.c_str(), &named) : lstat(path.c_str(), &named);
    return found == 0 && file.st_dev == named.st_dev && file.st_ino == named.st_ino;
}

/// The lock file; in a folder where it cannot be made, the file as it is, or else the folder itself, as where a link
/// stands at its path: a link is never followed, as it could lead out of the folder.
int OpenLockable(const std::string& folder, const std::string& path) {
    int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (descriptor < 0) descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return descriptor;
}

std::string Normal(const fs::path& path) {
    std::error_code ignored;
    fs::path normal = fs::absolute(path, ignored).lexically_normal();
    if (!normal.has_filename() && normal != normal.root_path()) normal = normal.parent_path();
    return normal.string();
}

class LossCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "folder lock"; }
    std::string message(int value) const override {
        switch (static_cast<FolderLock::Loss>(value)) {
            case FolderLock::Loss::Taken: return "another game has taken the folder since this game's lock file went";
            case FolderLock::Loss::Replaced: return "a file now stands where the data folder was";
        }
        return "the data folder is lost";
    }
};

/// The locks that this process holds. Never destroyed, as a lock may outlive the statics.
struct Registry {
    std::mutex mutex;
    std::vector<FolderLock*> locks;
};

Registry& Locks() {
    static Registry& registry = *new Registry;
    return registry;
}

}  // namespace

std::error_code FolderLock::ErrorOf(Loss loss) {
    static const LossCategory category;
    return {static_cast<int>(loss), category};
}

FolderLock::FolderLock(const std::string& folder) : mFolder(folder), mNormalFolder(Normal(folder)), mFile(Take()) {
    if (!mFile) {
        throw std::runtime_error("The game is already running on the data folder " + folder +
                                 ". Close it first, or choose another folder with --data-dir.");
    }
    std::lock_guard guard(Locks().mutex);
    Locks().locks.push_back(this);
}

FolderLock::~FolderLock() {
    std::lock_guard guard(Locks().mutex);
    std::erase(Locks().locks, this);
}

std::error_code FolderLock::Hold() {
    std::lock_guard guard(mMutex);
    struct stat held {};
    const bool isHeld = fstat(mFile->Get(), &held) == 0;
    if (isHeld && (IsFile(held, mFolder + kLockFile) || IsFile(held, mFolder, true))) return {};
    return TakeAgain();
}

std::error_code FolderLock::HoldFor(const std::string& file) {
    const std::string folder = Normal(fs::path(file).parent_path());
    std::lock_guard guard(Locks().mutex);
    // The latest, where a test has made several.
    const auto& locks = Locks().locks;
    const auto lock =
        std::find_if(locks.rbegin(), locks.rend(), [&](FolderLock* lock) { return lock->mNormalFolder == folder; });
    return lock == locks.rend() ? std::error_code() : (*lock)->Hold();
}

std::unique_ptr<FileDescriptor> FolderLock::Take() const {
    std::filesystem::create_directories(mFolder);
    const std::string path = mFolder + kLockFile;
    // No game makes a link there. Where it stays, as in a read-only folder, the folder itself is locked.
    struct stat standing {};
    if (lstat(path.c_str(), &standing) == 0 && S_ISLNK(standing.st_mode) && unlink(path.c_str()) == 0) {
        LogWarn("The lock file {} was a link, which was removed", path);
    }
    auto file = std::make_unique<FileDescriptor>(OpenLockable(mFolder, path), path);
    // A file system that cannot lock at all is no reason to refuse the game.
    const bool isHeldElsewhere = flock(file->Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    return isHeldElsewhere ? nullptr : std::move(file);
}

/// Only a lock file that this process makes itself is taken: one that stands there already was made by another game,
/// which has used the folder since, though it may have ended.
std::error_code FolderLock::TakeAgain() {
    struct stat standing {};
    const int found = stat(mFolder.c_str(), &standing) == 0 ? 0 : errno;
    if ((found == 0 && !S_ISDIR(standing.st_mode)) || found == ENOTDIR) return ErrorOf(Loss::Replaced);
    std::error_code error;
    fs::create_directories(mFolder, error);
    if (error) return error;
    const std::string path = mFolder + kLockFile;
    const int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (descriptor < 0) {
        return errno == EEXIST ? ErrorOf(Loss::Taken) : std::error_code(errno, std::generic_category());
    }
    auto file = std::make_unique<FileDescriptor>(descriptor, path);
    // Another game may have opened the new file before this one locked it.
    if (flock(file->Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return ErrorOf(Loss::Taken);
    mFile = std::move(file);
    LogWarn("The lock file of the data folder {} was gone; the game has made it again", mFolder);
    return {};
}

}  // namespace keld
