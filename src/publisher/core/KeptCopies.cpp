/*
 * Gathers the paths of damaged or partly read files until someone takes them to tell the player.
 * `AddDamages` and `KeepAsRead` feed one list shared by all threads, and a single listener hears
 * of additions. `Untold` looks at the list, while `TakeUntold` empties it.
 */
#include "publisher/core/KeptCopies.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <utility>

#include "engine/core/Global.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

/// Made on the main thread, by the first file read at the start, before another thread can add to it.
struct UntoldCopies {
    std::mutex mutex;
    std::vector<std::string> paths;
    std::function<void()> listener;

    void Add(const std::vector<std::string>& added) {
        std::function<void()> toCall;
        {
            std::lock_guard lock(mutex);
            for (const std::string& path : added) {
                if (std::ranges::find(paths, path) == paths.end()) paths.push_back(path);
            }
            // The listener is copied under the lock and called after it, so that it may call
            // `Untold` or `TakeUntold` without deadlock. It is called even if every path was
            // already listed.
            if (!added.empty()) toCall = listener;
        }
        if (toCall) toCall();
    }
};

UntoldCopies& Copies() { return Global<UntoldCopies>(); }

std::string NameOf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

}  // namespace

void KeptCopies::AddDamages(const DurableFile& file) {
    std::vector<std::string> added;
    for (const DurableFile::Damage& damage : file.Damages()) {
        // An empty `copy` means that the version was not set aside, so its own path is listed
        // instead.
        added.push_back(damage.copy.empty() ? damage.version : damage.copy);
    }
    Copies().Add(added);
}

std::vector<std::string> KeptCopies::Untold() {
    std::lock_guard lock(Copies().mutex);
    return Copies().paths;
}

std::vector<std::string> KeptCopies::TakeUntold() {
    std::lock_guard lock(Copies().mutex);
    // Read and emptied under one lock, so a path added meanwhile is left for the next call rather
    // than lost.
    return std::exchange(Copies().paths, {});
}

void KeptCopies::WhenAdded(std::function<void()> listener) {
    std::lock_guard lock(Copies().mutex);
    // Replaces any earlier listener, and paths already listed do not trigger it.
    Copies().listener = std::move(listener);
}

bool KeptCopies::KeepAsRead(const DurableFile& file, const std::string& asRead) {
    const std::vector<std::string> copies = file.Copies();
    const auto isKept = [&](const std::string& copy) { return DurableFile::Peek(copy) == asRead; };
    // Compares whole contents, so repeated starts with the same file do not pile up copies.
    // Nothing is added to the list, so the player is not told again.
    if (std::ranges::any_of(copies, isKept)) return true;
    const std::string copy = file.NextCopy();
    if (const std::error_code error = DurableFile(copy).TryWrite(asRead)) {
        LogError("A part of {} could not be read, and the file as it was read could not be kept as {}: {}", file.Path(),
                 NameOf(copy), error.message());
        return false;
    }
    LogWarn("A part of {} could not be read; the file as it was read is kept as {}", file.Path(), NameOf(copy));
    file.BoundCopies();
    // Reached only once the copy is written, so the player is never pointed to a copy that failed.
    Copies().Add({copy});
    return true;
}

}  // namespace keld
