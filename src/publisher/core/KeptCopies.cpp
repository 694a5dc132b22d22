#include "publisher/core/KeptCopies.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Global.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

struct UntoldCopies {
    std::vector<std::string> paths;

    void Add(const std::string& path) {
        if (std::ranges::find(paths, path) == paths.end()) paths.push_back(path);
    }
};

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

void KeptCopies::AddDamages(const DurableFile& file) {
    for (const DurableFile::Damage& damage : file.Damages()) {
        Global<UntoldCopies>().Add(damage.copy.empty() ? damage.version : damage.copy);
    }
}

const std::vector<std::string>& KeptCopies::Untold() { return Global<UntoldCopies>().paths; }

void KeptCopies::Told() { Global<UntoldCopies>().paths.clear(); }

bool KeptCopies::KeepAsRead(const DurableFile& file, const std::string& asRead) {
    const std::vector<std::string> copies = file.Copies();
    const auto isKept = [&](const std::string& copy) { return DurableFile::Peek(copy) == asRead; };
    if (std::ranges::any_of(copies, isKept)) return true;
    const std::string copy = file.NextCopy();
    if (const std::error_code error = DurableFile(copy).TryWrite(asRead)) {
        LogError("A part of {} could not be read, and the file as it was read could not be kept as {}: {}", file.Path(),
                 NameOf(copy), error.message());
        return false;
    }
    LogWarn("A part of {} could not be read; the file as it was read is kept as {}", file.Path(), NameOf(copy));
    file.BoundCopies();
    Global<UntoldCopies>().Add(copy);
    return true;
}

}  // namespace keld
