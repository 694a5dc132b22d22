#include "boot/KeptCopyNotices.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/save/PlayerPrefsEx.h"
#include "engine/core/Folders.h"
#include "engine/core/Global.h"
#include "engine/core/MainThread.h"
#include "publisher/core/KeptCopies.h"

namespace keld {
namespace {

namespace fs = std::filesystem;

/// Far more than the copies that the services' files keep: a save edited to name more costs the start no time.
constexpr size_t kMostNames = 64;

/// The names that this start's box tells of.
struct ToldAtStart {
    std::vector<std::string> names;
};

bool Stands(const std::string& name) {
    std::error_code error;
    return fs::exists(fs::symlink_status(fs::path(Folders::UserData()) / name, error));
}

std::vector<std::string> Stored() {
    const std::vector<std::string> stored =
        PlayerPrefsEx::GetObject<std::vector<std::string>>(KeptCopyNotices::kKey).value_or(std::vector<std::string>());
    return {stored.begin(), stored.begin() + std::min(stored.size(), kMostNames)};
}

/// `names`, with those of the copies kept since they were last taken up.
std::vector<std::string> WithTakenUp(std::vector<std::string> names) {
    for (const std::string& path : KeptCopies::TakeUntold()) {
        const std::string name = fs::path(path).filename().string();
        if (std::ranges::find(names, name) == names.end()) names.push_back(name);
    }
    return names;
}

/// Has the save name `names`, where it names others.
void Store(const std::vector<std::string>& names) {
    if (names.empty()) {
        if (PlayerPrefsEx::HasKey(KeptCopyNotices::kKey)) PlayerPrefsEx::DeleteKey(KeptCopyNotices::kKey);
    } else if (PlayerPrefsEx::GetObject<std::vector<std::string>>(KeptCopyNotices::kKey) != names) {
        PlayerPrefsEx::SetObject(KeptCopyNotices::kKey, names);
    }
}

/// Names in the save the copies kept after the start's box was made, for the next start to tell.
void StoreLateCopies() { Store(WithTakenUp(Stored())); }

}  // namespace

bool KeptCopyNotices::Load() {
    std::vector<std::string> untold = Stored();
    std::erase_if(untold, [](const std::string& name) { return !Stands(name); });
    untold = WithTakenUp(std::move(untold));
    Store(untold);
    Global<ToldAtStart>().names = untold;
    // A copy may be kept on any thread; the save is written on the main thread.
    KeptCopies::WhenAdded([] { MainThread::Post(StoreLateCopies); });
    return !untold.empty();
}

void KeptCopyNotices::Told() {
    std::vector<std::string>& told = Global<ToldAtStart>().names;
    std::vector<std::string> untold = Stored();
    std::erase_if(untold, [&](const std::string& name) { return std::ranges::find(told, name) != told.end(); });
    told.clear();
    Store(untold);
}

}  // namespace keld
