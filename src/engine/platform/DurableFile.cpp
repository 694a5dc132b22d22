#include "engine/platform/DurableFile.h"

#include <algorithm>
#include <filesystem>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <sys/stat.h>
#include <zlib.h>

#include "engine/core/Logging.h"
#include "engine/core/Text.h"
#include "engine/platform/FileDescriptor.h"
#include "engine/platform/FolderLock.h"

namespace keld {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrevious = ".previous";
/// Followed by the number of the writing process, so that two processes never write into one temporary file.
constexpr const char* kTemporary = ".new-";
constexpr mode_t kOwnerOnly = 0600;

std::string ChecksumLine(std::string_view content) {
    return fmt::format("crc32 {:08x}\n", crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size()));
}

/// What stands at a path: nothing, the bytes of a regular file, or something damaged, with the reason.
struct Found {
    enum class Kind { Nothing, Bytes, Damaged };
    Kind kind = Kind::Nothing;
    std::string text;
};

Found Damaged(std::string why) { return {Found::Kind::Damaged, std::move(why)}; }

std::string_view KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "no regular file";
}

/// Reads a regular file of at most the limit whole. Nothing can make it wait: it opens without blocking, which a named
/// pipe would do for want of a writer, and reads only from a regular file. Throws on a failure of the system's that
/// tells nothing of what is at the path.
Found Look(const std::string& path) {
    constexpr size_t kLimit = DurableFile::kSizeLimit;
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        const int error = errno;
        struct stat link {};
        switch (error) {
            case ENOENT:
                if (lstat(path.c_str(), &link) == 0) return Damaged("it is a link that leads nowhere");
                return {};
            case ELOOP: return Damaged("it is a link that leads round in a loop");
            case EACCES:
            case EPERM: return Damaged("it cannot be read");
            case ENXIO:
            case ENODEV: return Damaged("it is no regular file");
            case EFBIG:
            case EOVERFLOW: return Damaged("it is too large to read");
            default: throw std::system_error(error, std::generic_category(), path);
        }
    }
    const FileDescriptor file(descriptor, path);
    struct stat status {};
    CheckSystemCall(fstat(file.Get(), &status), path);
    if (!S_ISREG(status.st_mode)) return Damaged(fmt::format("it is {}, not a file", KindOf(status.st_mode)));
    if (static_cast<uintmax_t>(status.st_size) > kLimit) {
        return Damaged(fmt::format("it holds {} bytes, more than the {} that a version may", status.st_size, kLimit));
    }
    std::string text;
    text.reserve(static_cast<size_t>(status.st_size));
    char block[1 << 14];
    // One byte beyond the limit tells a file that has grown since.
    while (text.size() <= kLimit) {
        const size_t wanted = std::min(sizeof block, kLimit + 1 - text.size());
        const ssize_t count = CheckSystemCall(read(file.Get(), block, wanted), path);
        if (count == 0) return {Found::Kind::Bytes, std::move(text)};
        text.append(block, static_cast<size_t>(count));
    }
    return Damaged(fmt::format("it holds more than the {} bytes that a version may", kLimit));
}

void WriteAndSync(const std::string& path, std::string_view text) {
    // Without blocking, which a named pipe in its place would do for want of a reader.
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, kOwnerOnly),
                              path);
    while (!text.empty()) {
        text.remove_prefix(CheckSystemCall(write(file.Get(), text.data(), text.size()), path));
    }
    CheckSystemCall(fsync(file.Get()), path);
}

/// Makes the renames durable. Some file systems cannot sync a folder, which is no reason to report a failure.
void SyncFolder(const fs::path& path) {
    const FileDescriptor folder(open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC), path);
    fsync(folder.Get());
}

/// Renames what stands at the path to the first free "PATH.damaged-N"; the system's error when it cannot.
std::error_code SetAside(const std::string& path, std::string_view why) {
    std::string aside;
    std::error_code error;
    // A link set aside before counts too, though it may lead nowhere.
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside, error)); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    fs::rename(path, aside, error);
    if (error) {
        LogWarn("{} is damaged, as {}, and cannot be set aside: {}", path, why, error.message());
    } else {
        LogWarn("{} is damaged, as {}, and was set aside as {}", path, why, aside);
    }
    return error;
}

std::string TemporaryOf(const std::string& path, pid_t process) {
    return fmt::format("{}{}{}", path, kTemporary, process);
}

/// Removes the temporary files that processes which have died left behind.
void RemoveStaleTemporaries(const std::string& path) {
    const fs::path folder = fs::absolute(path).parent_path();
    const std::string prefix = fs::path(path).filename().string() + kTemporary;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const auto process = TryParseLong(std::string_view(name).substr(prefix.size()));
        const bool isProcess = process && *process > 0 && *process <= std::numeric_limits<pid_t>::max();
        if (isProcess && kill(static_cast<pid_t>(*process), 0) != 0 && errno == ESRCH) fs::remove(entry.path(), error);
    }
}

/// A file that is already gone has no version to keep. A folder in the place of the previous version is set aside, as
/// it would be when read.
void KeepAsPrevious(const std::string& path) {
    const std::string previous = path + kPrevious;
    std::error_code error;
    fs::rename(path, previous, error);
    using enum std::errc;
    if (error == is_a_directory || error == directory_not_empty || error == file_exists) {
        const std::error_code unmoved = SetAside(previous, "it is a folder");
        if (!unmoved) fs::rename(path, previous, error);
    }
    if (error && error != no_such_file_or_directory) {
        throw fs::filesystem_error("cannot keep the previous version", path, error);
    }
}

}  // namespace

std::optional<std::string> DurableFile::ReadIntact(const std::string& path, const Check& isWhole) const {
    Found found = Look(path);
    if (found.kind == Found::Kind::Nothing) return std::nullopt;
    if (found.kind == Found::Kind::Bytes) {
        std::string& text = found.text;
        const size_t contentStart = text.find('\n') + 1;
        const std::string_view content = std::string_view(text).substr(contentStart);
        if (text.compare(0, contentStart, ChecksumLine(content)) != 0) {
            found.text = "it fails its checksum";
        } else if (isWhole && !isWhole(content)) {
            found.text = "its content is not whole";
        } else {
            return std::move(text.erase(0, contentStart));
        }
    }
    // Where it cannot be set aside, as in a read-only folder, it is passed over, and no write may keep it.
    const std::error_code unmoved = SetAside(path, found.text);
    struct stat standing {};
    if (!unmoved || lstat(path.c_str(), &standing) != 0) return std::nullopt;
    const PassedOver passed{path, standing.st_dev, standing.st_ino};
    const auto isPassed = [&](const PassedOver& known) {
        return known.path == passed.path && known.device == passed.device && known.node == passed.node;
    };
    if (std::ranges::none_of(mPassedOver, isPassed)) mPassedOver.push_back(passed);
    return std::nullopt;
}

void DurableFile::SetAsidePassedOver() const {
    for (const PassedOver& passed : mPassedOver) {
        struct stat standing {};
        const bool isThere = lstat(passed.path.c_str(), &standing) == 0;
        if (!isThere || standing.st_dev != passed.device || standing.st_ino != passed.node) continue;
        if (const std::error_code error = SetAside(passed.path, "it was found so when it was read")) {
            throw fs::filesystem_error("cannot set the damaged version aside", passed.path, error);
        }
    }
}

std::optional<std::string> DurableFile::Read(const Check& isWhole) const {
    RemoveStaleTemporaries(mPath);
    std::optional<std::string> content = ReadIntact(mPath, isWhole);
    return content ? content : ReadPrevious(isWhole);
}

std::optional<std::string> DurableFile::ReadPrevious(const Check& isWhole) const {
    return ReadIntact(mPath + kPrevious, isWhole);
}

std::optional<std::string> DurableFile::ReadUnchecked(const std::string& path) {
    Found found = Look(path);
    if (found.kind == Found::Kind::Bytes) return std::move(found.text);
    if (found.kind == Found::Kind::Damaged) SetAside(path, found.text);
    return std::nullopt;
}

std::error_code DurableFile::TryWrite(std::string_view content) const {
    if (const std::error_code lost = FolderLock::HoldFor(mPath)) {
        LogError("Could not write {}: {}", mPath, lost.message());
        return lost;
    }
    std::string text = ChecksumLine(content).append(content);
    // It could not be read back, and would cost the version before.
    if (text.size() > kSizeLimit) {
        LogError("Could not write {}: it would hold {} bytes, more than the {} that a version may", mPath, text.size(),
                 kSizeLimit);
        return std::make_error_code(std::errc::file_too_large);
    }
    const std::string temporary = TemporaryOf(mPath, getpid());
    try {
        const fs::path folder = fs::absolute(mPath).parent_path();
        fs::create_directories(folder);
        WriteAndSync(temporary, text);
        SetAsidePassedOver();
        // Between the two renames only the previous version exists, and `Read` falls back on it.
        KeepAsPrevious(mPath);
        fs::rename(temporary, mPath);
        SyncFolder(folder);
        return {};
    } catch (const std::system_error& error) {
        LogError("Could not write {}: {}", mPath, error.what());
        // A part written on a full disk would only keep the space taken.
        std::error_code ignored;
        if (fs::is_regular_file(fs::symlink_status(temporary, ignored))) fs::remove(temporary, ignored);
        return error.code();
    }
}

void DurableFile::Delete() const {
    if (const std::error_code lost = FolderLock::HoldFor(mPath)) {
        LogError("Could not delete {}: {}", mPath, lost.message());
        return;
    }
    // The previous version goes first, so that it cannot come back after a crash in between.
    for (const std::string& path : {mPath + kPrevious, mPath}) {
        std::error_code error;
        fs::remove(path, error);
        if (error) {
            LogError("Could not delete {}: {}", path, error.message());
        }
    }
}

}  // namespace keld
