#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace keld {

/// A file that is replaced as a whole and survives a crash or a power cut at any moment.
///
/// Its first line is a checksum of the rest. The version before the last write is kept beside it as "NAME.previous",
/// and a file that fails its checksum, or a link that leads nowhere, is renamed to "NAME.damaged-N" rather than
/// overwritten.
class DurableFile {
public:
    /// Whether content that passed its checksum is whole; content that is not counts as damaged.
    using Check = std::function<bool(std::string_view content)>;

    explicit DurableFile(std::string path) : mPath(std::move(path)) {}

    /// The newest intact content; nothing when there is none. Throws when a file exists but cannot be read at all.
    std::optional<std::string> Read(const Check& isWhole = {}) const;
    /// The version before the newest, when it is intact.
    std::optional<std::string> ReadPrevious(const Check& isWhole = {}) const;
    /// The content is on disk when this returns true. A failure is logged and leaves the old content.
    bool Write(std::string_view content) const { return !TryWrite(content); }
    /// As `Write`, and tells why a write failed; no error when the content is on disk.
    std::error_code TryWrite(std::string_view content) const;
    /// Removes the file and its previous version.
    void Delete() const;

    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};

}  // namespace keld
