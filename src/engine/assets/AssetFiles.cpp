/*
 * Turns asset paths into files on disk by trying the asset folders in order. Locate checks the
 * path, swaps the extension for the stored one and takes the first regular file; Exists and
 * ReadText build on it. Because of the swap, "a.prefab" and "a.asset" both lead to "a.xml".
 */
#include "engine/assets/AssetFiles.h"

#include <filesystem>
#include <set>

#include "engine/assets/DataAsset.h"
#include "engine/core/Folders.h"
#include "engine/core/Text.h"

namespace keld::AssetFiles {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kLabelFile = "Labels.xml";

}  // namespace

std::string StoredName(std::string_view path) {
    for (std::string_view extension : {".prefab", ".scene", ".asset"}) {
        if (path.ends_with(extension)) return std::string(path.substr(0, path.size() - extension.size())) + ".xml";
    }
    return std::string(path);
}

// Steps are compared whole, so "a..b/c.png" passes and "a/../c.png" does not.
bool IsSafePath(std::string_view path) {
    if (path.starts_with('/') || path.find('\\') != path.npos || path.find('\0') != path.npos) return false;
    return std::ranges::count(SplitText(path, '/'), "..") == 0;
}

std::optional<std::string> Locate(std::string_view path) {
    if (!IsSafePath(path)) return std::nullopt;
    for (const std::string& folder : Folders::Assets()) {
        std::error_code ignored;
        std::string file = folder + "/" + StoredName(path);
        if (fs::is_regular_file(file, ignored)) return file;
    }
    return std::nullopt;
}

bool Exists(std::string_view path) { return Locate(path).has_value(); }

std::optional<std::string> ReadText(std::string_view path) {
    const auto file = Locate(path);
    return file ? ReadWholeFile(*file) : std::nullopt;
}

// The set sorts the paths and merges a file that several asset folders hold. The suffix is
// compared with the name on disk, so prefabs are found by ".xml". A missing folder adds nothing,
// as the error code keeps the iterator from throwing when it opens.
std::vector<std::string> List(std::string_view folder, std::string_view suffix) {
    if (!IsSafePath(folder)) return {};
    std::set<std::string> paths;
    for (const fs::path root : Folders::Assets()) {
        std::error_code ignored;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, ignored)) {
            if (entry.is_regular_file() && entry.path().native().ends_with(suffix)) {
                paths.insert(entry.path().lexically_relative(root));
            }
        }
    }
    return {paths.begin(), paths.end()};
}

std::vector<std::string> WithLabel(std::string_view label) {
    // Asked first, because loading a missing asset would log an error, and having no labels is
    // allowed.
    if (!Exists(kLabelFile)) return {};
    const auto labels = LoadDataAsset<OrderedMap<std::string, std::vector<std::string>>>(kLabelFile);
    return labels ? labels->Get(label) : std::vector<std::string>();
}

}  // namespace keld::AssetFiles
