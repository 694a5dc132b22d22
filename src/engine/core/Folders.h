#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/NoCopy.h"

namespace keld {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& file);

/// Where the program's files are: in its build tree, or beside it once installed.
namespace Folders {

/// The folders of text assets, searched in order.
const std::vector<std::string>& Assets();
/// Puts a folder ahead of the shipped assets; for tests and tools.
void AddAssets(std::string folder);
/// The folder of what the build makes from asset sources: atlases and sounds.
std::string BuiltAssets();

/// The player's own folder, made on first use: "keldrimstow" in the XDG data folder unless replaced.
const std::string& UserData();
void SetUserData(std::string folder);

}  // namespace Folders

/// A new empty folder that is removed, with all in it, when this object goes.
class TemporaryFolder : NoCopy {
public:
    TemporaryFolder();
    ~TemporaryFolder();

    const std::string& Path() const { return mPath; }

private:
    std::string mPath;
};

}  // namespace keld
