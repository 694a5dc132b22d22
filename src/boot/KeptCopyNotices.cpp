#include "boot/KeptCopyNotices.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/save/PlayerPrefsEx.h"
#include "engine/core/Folders.h"
#include "publisher/core/KeptCopies.h"

namespace keld {
namespace {

namespace fs = std::filesystem;

/// Far more than the copies that the services' files keep: a save edited to name more costs the start no time.
constexpr size_t kMostNames = 64;

bool Stands(const std::string& name) {
    std::error_code error;
    return fs::exists(fs::symlink_status(fs::path(Folders::UserData()) / name, error));
}

}  // namespace

bool KeptCopyNotices::Load() {
    const std::vector<std::string> stored =
        PlayerPrefsEx::GetObject<std::vector<std::string>>(kKey).value_or(std::vector<std::string>());
    std::vector<std::string> untold(stored.begin(), stored.begin() + std::min(stored.size(), kMostNames));
    std::erase_if(untold, [](const std::string& name) { return !Stands(name); });
    for (const std::string& path : KeptCopies::Untold()) {
        const std::string name = fs::path(path).filename().string();
        if (std::ranges::find(untold, name) == untold.end()) untold.push_back(name);
    }
    KeptCopies::Told();
    if (untold.empty()) {
        Told();
    } else if (untold != stored) {
        PlayerPrefsEx::SetObject(kKey, untold);
    }
    return !untold.empty();
}

void KeptCopyNotices::Told() {
    if (PlayerPrefsEx::HasKey(kKey)) PlayerPrefsEx::DeleteKey(kKey);
}

}  // namespace keld
