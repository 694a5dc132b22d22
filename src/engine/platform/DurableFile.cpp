#include "engine/platform/DurableFile.h"

#include <filesystem>

#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <zlib.h>

#include "engine/core/Logging.h"
#include "engine/core/Text.h"
#include "engine/platform/FileDescriptor.h"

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

std::string ReadAll(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC), path);
    std::string text;
    char block[1 << 14];
    while (const ssize_t count = CheckSystemCall(read(file.Get(), block, sizeof block), path)) {
        text.append(block, count);
    }
    return text;
}

void WriteAndSync(const std::string& path, std::string_view text) {
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kOwnerOnly), path);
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

void SetAside(const std::string& path) {
    std::string aside;
    // A link set aside before counts too, though it may lead nowhere.
    for (int number = 1; aside.empty() || fs::exists(fs::symlink_status(aside)); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    fs::rename(path, aside);
    LogWarn("{} is damaged and was set aside as {}", path, aside);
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

/// A file that is already gone has no version to keep.
void KeepAsPrevious(const std::string& path) {
    std::error_code error;
    fs::rename(path, path + kPrevious, error);
    if (error && error != std::errc::no_such_file_or_directory) {
        throw fs::filesystem_error("cannot keep the previous version", path, error);
    }
}

std::optional<std::string> ReadIntact(const std::string& path, const DurableFile::Check& isWhole) {
    if (fs::is_symlink(path) && !fs::exists(path)) {
        SetAside(path);
        return std::nullopt;
    }
    if (!fs::exists(path)) {
        return std::nullopt;
    }
    const std::string text = ReadAll(path);
    const size_t contentStart = text.find('\n') + 1;
    std::string content = text.substr(contentStart);
    if (text.substr(0, contentStart) != ChecksumLine(content) || (isWhole && !isWhole(content))) {
        SetAside(path);
        return std::nullopt;
    }
    return content;
}

}  // namespace

std::optional<std::string> DurableFile::Read(const Check& isWhole) const {
    RemoveStaleTemporaries(mPath);
    std::optional<std::string> content = ReadIntact(mPath, isWhole);
    return content ? content : ReadPrevious(isWhole);
}

std::optional<std::string> DurableFile::ReadPrevious(const Check& isWhole) const {
    return ReadIntact(mPath + kPrevious, isWhole);
}

std::error_code DurableFile::TryWrite(std::string_view content) const {
    const std::string temporary = TemporaryOf(mPath, getpid());
    try {
        const fs::path folder = fs::absolute(mPath).parent_path();
        fs::create_directories(folder);
        WriteAndSync(temporary, ChecksumLine(content).append(content));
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
