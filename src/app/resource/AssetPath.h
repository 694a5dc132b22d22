#pragma once

#include <string>

namespace keld::AssetPath {

/// Drops the file's extension; a point in a folder's name stays.
inline std::string WithoutExtension(const std::string& path) {
    const size_t mark = path.find_last_of("./");
    return mark != std::string::npos && path[mark] == '.' ? path.substr(0, mark) : path;
}

/// The file's name without folders and extension.
inline std::string Name(const std::string& path) { return WithoutExtension(path.substr(path.rfind('/') + 1)); }

}  // namespace keld::AssetPath
