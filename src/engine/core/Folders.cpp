/*
 * Works out the asset folders from where the executable lies and the user's folder from the
 * environment, and reads whole files. The paths sit in one `Global`, so `ResetGlobals` drops added
 * or replaced folders too.
 */
#include "engine/core/Folders.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Global.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

namespace fs = std::filesystem;

fs::path ProgramFolder() {
    std::error_code ignored;
    return fs::read_symlink("/proc/self/exe", ignored).parent_path();
}

std::string DefaultUserData() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // A relative XDG_DATA_HOME is passed over, as the XDG rules ask.
    const fs::path base = xdg && *xdg == '/' ? fs::path(xdg) : fs::path(home ? home : ".") / ".local/share";
    return base / "keldrimstow";
}

struct Places {
    std::vector<std::string> assets;
    std::string builtAssets;
    std::string userData;

    // A build tree holds a link to the sources' asset folder; an installation has everything under share/.
    Places() {
        const fs::path program = ProgramFolder();
        const bool inBuildTree = fs::exists(program / "source-assets");
        // A program in /opt/x/bin finds its assets in /opt/x/share/keldrimstow/assets.
        const fs::path installed = program.parent_path() / "share/keldrimstow/assets";
        assets = {inBuildTree ? program / "source-assets" : installed};
        builtAssets = inBuildTree ? program / "assets" : installed;
    }
};

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& file) {
    std::error_code ignored;
    std::ifstream stream(file, std::ios::binary);
    // Opening a directory as a stream can succeed on Linux, so that is checked apart.
    if (!stream || fs::is_directory(file, ignored)) return std::nullopt;
    std::ostringstream content;
    content << stream.rdbuf();
    return std::move(content).str();
}

const std::vector<std::string>& Folders::Assets() { return Global<Places>().assets; }

void Folders::AddAssets(std::string folder) {
    auto& assets = Global<Places>().assets;
    assets.insert(assets.begin(), std::move(folder));
}

std::string Folders::BuiltAssets() { return Global<Places>().builtAssets; }

const std::string& Folders::UserData() {
    // Empty means not chosen yet: calling `SetUserData` first keeps the default folder from being
    // made.
    if (Global<Places>().userData.empty()) SetUserData(DefaultUserData());
    return Global<Places>().userData;
}

void Folders::SetUserData(std::string folder) {
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) LogError("cannot make the data folder {}: {}", folder, failure.message());
    // Kept even when the folder could not be made, so the failure is logged once and not at each
    // use.
    Global<Places>().userData = std::move(folder);
}

TemporaryFolder::TemporaryFolder() : mPath(fs::temp_directory_path() / "keldrimstow-XXXXXX") {
    // `mkdtemp` writes the real name over the six X in place, so `mPath` is right afterwards.
    if (!mkdtemp(mPath.data())) throw std::runtime_error("cannot make the folder " + mPath);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

}  // namespace keld
