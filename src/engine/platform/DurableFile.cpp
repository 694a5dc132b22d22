#include "engine/platform/DurableFile.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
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
constexpr const char* kDamaged = ".damaged-";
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

/// Why a file that stands at a path cannot be opened, by the system's error.
std::string OpenFailure(int error) {
    switch (error) {
        case ELOOP: return "it is a link, which is never followed";
        case EACCES:
        case EPERM: return "it cannot be read";
        case ENXIO:
        case ENODEV: return "it is no regular file";
        case EFBIG:
        case EOVERFLOW: return "it is too large to read";
        default: return fmt::format("it cannot be opened: {}", std::generic_category().message(error));
    }
}

/// A link in the data folder is never followed, wherever it leads: it could lead out of the folder.
Found Link(const std::string& path) {
    std::error_code error;
    const fs::path target = fs::read_symlink(path, error);
    if (error) return Damaged("it is a link, which is never followed");
    return Damaged(fmt::format("it is a link to {}, which is never followed", target.string()));
}

/// Reads a regular file of at most the limit whole. Nothing can make it wait: it opens without blocking, which a named
/// pipe would do for want of a writer, and reads only from a regular file, never through a link. Whatever stands at
/// the path and fails to be read, for whatever reason, is damaged; only a folder that cannot be looked into throws, as
/// it tells nothing of what is at the path.
Found Look(const std::string& path) {
    constexpr size_t kLimit = DurableFile::kSizeLimit;
    struct stat standing {};
    if (lstat(path.c_str(), &standing) != 0) {
        if (errno == ENOENT) return {};
        throw std::system_error(errno, std::generic_category(), path);
    }
    if (S_ISLNK(standing.st_mode)) return Link(path);
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    if (descriptor < 0) return Damaged(OpenFailure(errno));
    const FileDescriptor file(descriptor, path);
    struct stat status {};
    if (fstat(file.Get(), &status) != 0) {
        return Damaged(fmt::format("it cannot be looked at: {}", std::generic_category().message(errno)));
    }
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
        const ssize_t count = read(file.Get(), block, wanted);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) return Damaged(fmt::format("it cannot be read: {}", std::generic_category().message(errno)));
        if (count == 0) return {Found::Kind::Bytes, std::move(text)};
        text.append(block, static_cast<size_t>(count));
    }
    return Damaged(fmt::format("it holds more than the {} bytes that a version may", kLimit));
}

/// The content after the checksum line, when the line holds for it.
std::optional<std::string_view> Intact(std::string_view text) {
    const size_t contentStart = text.find('\n') + 1;
    const std::string_view content = text.substr(contentStart);
    if (text.substr(0, contentStart) != ChecksumLine(content)) return std::nullopt;
    return content;
}

/// Writes a file made afresh: whatever stood at the path, as a link that a hand put there, is removed first and never
/// written through. A folder there stays, and fails the write.
void WriteAndSync(const std::string& path, std::string_view text) {
    if (unlink(path.c_str()) == 0) LogWarn("The stale file {} was removed before it was written", path);
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly),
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

bool Stands(const std::string& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

/// The number of a copy from what follows "NAME.damaged-" in its name; nothing when that is no number from one up.
/// Every number that a copy can be given is one, so that each copy made is counted.
std::optional<long> CopyNumber(std::string_view rest) {
    long number = 0;
    const char* end = rest.data() + rest.size();
    if (rest.empty() || !std::ranges::all_of(rest, [](char c) { return c >= '0' && c <= '9'; }) ||
        std::from_chars(rest.data(), end, number).ec != std::errc() || number < 1) {
        return std::nullopt;
    }
    return number;
}

constexpr long kTopNumber = std::numeric_limits<long>::max();

/// The number after this one on the ring of numbers that copies take, where the first follows the top one.
long Following(long number) { return number == kTopNumber ? 1 : number + 1; }

/// The number of the oldest of the copies that stand, whose numbers are given sorted, each once. Copies are numbered on
/// a ring, past the newest: the widest run of free numbers lies after the newest copy, and the oldest follows it. So
/// copies numbered up from one keep their order, and once a copy holds the top number, however it came there, the
/// next takes the first free number from one up, and no copy that stands ever gets in the way.
long OldestOnRing(const std::vector<long>& numbers) {
    // The free numbers after each copy, up to the next; after the last, round the ring to the first.
    const auto freeAfter = [&](size_t index) {
        const auto number = static_cast<unsigned long>(numbers[index]);
        if (index + 1 < numbers.size()) return static_cast<unsigned long>(numbers[index + 1]) - number - 1;
        return (static_cast<unsigned long>(kTopNumber) - number) + static_cast<unsigned long>(numbers.front() - 1);
    };
    size_t newest = numbers.size() - 1;
    for (size_t index = 0; index < numbers.size(); ++index) {
        if (freeAfter(index) > freeAfter(newest)) newest = index;
    }
    return numbers[(newest + 1) % numbers.size()];
}

/// The numbers of the copies of the file that stand, with their paths, oldest first.
std::vector<std::pair<long, std::string>> NumberedCopies(const std::string& path) {
    const fs::path file(path);
    const std::string prefix = file.filename().string() + kDamaged;
    std::vector<std::pair<long, std::string>> numbered;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::absolute(file).parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        if (const auto number = CopyNumber(std::string_view(name).substr(prefix.size()))) {
            numbered.emplace_back(*number, path + name.substr(file.filename().string().size()));
        }
    }
    if (numbered.empty()) return numbered;
    std::ranges::sort(numbered);
    // Two names may spell one number, as with a leading zero.
    std::vector<long> numbers;
    for (const auto& [number, copy] : numbered) {
        if (numbers.empty() || numbers.back() != number) numbers.push_back(number);
    }
    const long oldest = OldestOnRing(numbers);
    std::ranges::rotate(numbered, std::ranges::lower_bound(numbered, oldest, {}, &std::pair<long, std::string>::first));
    return numbered;
}

/// The number that the next copy of the file takes: the one after the newest copy's, which no copy holds.
long NextNumber(const std::string& path) {
    const std::vector<std::pair<long, std::string>> copies = NumberedCopies(path);
    return copies.empty() ? 1 : Following(copies.back().first);
}

/// Renames without ever replacing what stands at the new path; EEXIST when something does.
int RenameNoReplace(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // A file system that cannot refuse to replace: the folder's lock keeps other games away.
    if (errno != EINVAL) return errno;
    if (Stands(to)) return EEXIST;
    return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

std::string TemporaryOf(const std::string& path, pid_t process) {
    return fmt::format("{}{}{}", path, kTemporary, process);
}

/// Whether the name is "NAME.new-PID" or "NAME.damaged-N.new-PID" of a process that has died.
bool IsStaleTemporary(std::string_view name, std::string_view file) {
    if (!name.starts_with(file)) return false;
    name.remove_prefix(file.size());
    const size_t temporary = name.find(kTemporary);
    if (temporary == std::string_view::npos) return false;
    const std::string_view copy = name.substr(0, temporary);
    if (!copy.empty() && !(copy.starts_with(kDamaged) && CopyNumber(copy.substr(std::strlen(kDamaged))))) return false;
    const auto process = TryParseLong(name.substr(temporary + std::strlen(kTemporary)));
    const bool isProcess = process && *process > 0 && *process <= std::numeric_limits<pid_t>::max();
    return isProcess && kill(static_cast<pid_t>(*process), 0) != 0 && errno == ESRCH;
}

/// Removes the temporary files that processes which have died left behind, of the file and of its copies.
void RemoveStaleTemporaries(const std::string& path) {
    if (FolderLock::HoldFor(path)) return;
    const fs::path folder = fs::absolute(path).parent_path();
    const std::string file = fs::path(path).filename().string();
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (IsStaleTemporary(entry.path().filename().string(), file)) fs::remove(entry.path(), error);
    }
}

/// Renames what stands at the path to the next "PATH.damaged-N", never over another copy, and lets the newest copies
/// alone stay; the system's error, or the lock's, when it cannot.
std::error_code SetAsideAs(const std::string& path, std::string_view why, std::string& copy) {
    std::error_code error = FolderLock::HoldFor(path);
    const DurableFile file(path);
    // A number taken meanwhile, as by another thread of this game, or one that no listing counts, is passed.
    constexpr int kAttempts = 100;
    long number = NextNumber(path);
    int failure = EEXIST;
    for (int attempt = 0; !error && failure == EEXIST && attempt < kAttempts; ++attempt, number = Following(number)) {
        copy = fmt::format("{}{}{}", path, kDamaged, number);
        failure = RenameNoReplace(path, copy);
    }
    if (!error && failure != 0) error = std::error_code(failure, std::generic_category());
    if (error) {
        LogWarn("{} is damaged, as {}, and cannot be set aside: {}", path, why, error.message());
        return error;
    }
    LogWarn("{} is damaged, as {}, and was set aside as {}", path, why, copy);
    file.BoundCopies();
    return {};
}

/// A file that is already gone has no version to keep. A folder in the place of the previous version is set aside, as
/// it would be when read.
void KeepAsPrevious(const std::string& path) {
    const std::string previous = path + kPrevious;
    std::error_code error;
    fs::rename(path, previous, error);
    using enum std::errc;
    if (error == is_a_directory || error == directory_not_empty || error == file_exists) {
        if (DurableFile::SetAside(previous, "it is a folder")) fs::rename(path, previous, error);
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
        const std::optional<std::string_view> content = Intact(found.text);
        if (!content) {
            found.text = "it fails its checksum";
        } else if (isWhole && !isWhole(*content)) {
            found.text = "its content is not whole";
        } else {
            return std::string(*content);
        }
    }
    // Where it cannot be set aside, as in a read-only folder, it is passed over, and no write may keep it.
    const std::optional<std::string> copy = SetAside(path, found.text);
    mDamages.push_back({path, copy.value_or("")});
    struct stat standing {};
    if (copy || lstat(path.c_str(), &standing) != 0) return std::nullopt;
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
        std::string copy;
        if (const std::error_code error = SetAsideAs(passed.path, "it was found so when it was read", copy)) {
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

std::optional<std::string> DurableFile::Peek(const std::string& path) {
    try {
        const Found found = Look(path);
        if (found.kind != Found::Kind::Bytes) return std::nullopt;
        const std::optional<std::string_view> content = Intact(found.text);
        return content ? std::optional<std::string>(*content) : std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::vector<std::string> DurableFile::Copies() const {
    std::vector<std::string> copies;
    for (auto& [number, copy] : NumberedCopies(mPath)) copies.push_back(std::move(copy));
    return copies;
}

std::string DurableFile::NextCopy() const { return fmt::format("{}{}{}", mPath, kDamaged, NextNumber(mPath)); }

void DurableFile::BoundCopies() const {
    if (FolderLock::HoldFor(mPath)) return;
    const std::vector<std::string> copies = Copies();
    for (size_t index = 0; index + kKeptCopies < copies.size(); ++index) {
        // A folder that stood at the path may hold anything of the player's: only files and links go.
        std::error_code error;
        const fs::file_status status = fs::symlink_status(copies[index], error);
        if (!fs::is_regular_file(status) && !fs::is_symlink(status)) continue;
        fs::remove(copies[index], error);
        if (error) {
            LogWarn("The old copy {} cannot be removed: {}", copies[index], error.message());
        } else {
            LogInfo("The old copy {} was removed; the newest {} are kept", copies[index], kKeptCopies);
        }
    }
}

std::optional<std::string> DurableFile::SetAside(const std::string& path, std::string_view why) {
    std::string copy;
    if (SetAsideAs(path, why, copy)) return std::nullopt;
    return copy;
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
