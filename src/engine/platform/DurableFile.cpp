#include "engine/platform/DurableFile.h"

#include <filesystem>

#include <fcntl.h>
#include <fmt/format.h>
#include <zlib.h>

#include "engine/core/Logging.h"
#include "engine/platform/FileDescriptor.h"

namespace keld {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPrevious = ".previous";
constexpr const char* kTemporary = ".new";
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
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    fs::rename(path, aside);
    LogWarn("{} is damaged and was set aside as {}", path, aside);
}

std::optional<std::string> ReadIntact(const std::string& path) {
    if (!fs::exists(path)) {
        return std::nullopt;
    }
    const std::string text = ReadAll(path);
    const size_t contentStart = text.find('\n') + 1;
    std::string content = text.substr(contentStart);
    if (text.substr(0, contentStart) != ChecksumLine(content)) {
        SetAside(path);
        return std::nullopt;
    }
    return content;
}

}  // namespace

std::optional<std::string> DurableFile::Read() const {
    std::optional<std::string> content = ReadIntact(mPath);
    return content ? content : ReadIntact(mPath + kPrevious);
}

bool DurableFile::Write(std::string_view content) const {
    try {
        const fs::path folder = fs::absolute(mPath).parent_path();
        fs::create_directories(folder);
        WriteAndSync(mPath + kTemporary, ChecksumLine(content).append(content));
        // Between the two renames only the previous version exists, and `Read` falls back on it.
        if (fs::exists(mPath)) {
            fs::rename(mPath, mPath + kPrevious);
        }
        fs::rename(mPath + kTemporary, mPath);
        SyncFolder(folder);
        return true;
    } catch (const std::system_error& error) {
        LogError("Could not write {}: {}", mPath, error.what());
        return false;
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
