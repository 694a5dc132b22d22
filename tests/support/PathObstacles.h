/*
 * Supplies two fixed lists for tests of durable files: ways to spoil a path, and places where such
 * spoiling matters besides the file itself. An entry of the first list acts on the disk when its
 * function is called; an entry of the second only computes a path, which can be handed to the
 * first. The helpers above the lists write raw bytes and build content whose checksum holds, so
 * that an obstacle can differ from an intact file in one respect alone.
 */
#pragma once

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/platform/DurableFile.h"

namespace keld {

/// Each of the things that can stand at a version's path in place of an intact file, made there.
struct Obstacle {
    const char* name;
    // Needs an existing parent folder and nothing at `path` itself: creating a link, pipe or
    // socket over an existing entry fails.
    std::function<void(const std::string& path)> make;
};

/// Content with a checksum line that it passes.
inline std::string Checksummed(std::string_view content) {
    // The checksum covers the content alone, not its own line. That line is always 15 bytes:
    // "crc32 ", eight hex digits and the line break.
    return fmt::format("crc32 {:08x}\n", crc32_z(0, reinterpret_cast<const Bytef*>(content.data()), content.size()))
        .append(content);
}

// Replaces what the file held. The temporary stream closes at the end of the statement, so the
// bytes can be read back on return.
inline void WriteRaw(const std::string& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

/// A path beside the folder of `path`, out of it.
inline std::string OutsideOf(const std::string& path) {
    // For "/tmp/t/data/save" this gives "/tmp/t/data.outside", a sibling of the folder "data".
    return std::filesystem::path(path).parent_path().string() + ".outside";
}

inline const std::vector<Obstacle>& Obstacles() {
    namespace fs = std::filesystem;
    static const std::vector<Obstacle> obstacles = {
        {"a file that fails its checksum", [](const std::string& path) { WriteRaw(path, "crc32 00000000\ngold=9"); }},
        {"a link to itself", [](const std::string& path) { fs::create_symlink(fs::path(path).filename(), path); }},
        {"two links in a loop",
         [](const std::string& path) {
             // Clears a helper link left by an earlier call, as creating a link over it would
             // throw.
             fs::remove(path + ".loop");
             // Link targets resolve from the link's own folder, hence the bare file name.
             fs::create_symlink(fs::path(path).filename().string() + ".loop", path);
             fs::create_symlink(fs::path(path).filename(), path + ".loop");
         }},
        {"a link that leads nowhere", [](const std::string& path) { fs::create_symlink("nowhere", path); }},
        {"a folder", [](const std::string& path) { fs::create_directories(path + "/inside"); }},
        {"a link to a folder",
         [](const std::string& path) {
             fs::create_directories(path + ".target");
             fs::create_directory_symlink(fs::path(path).filename().string() + ".target", path);
         }},
        {"a named pipe", [](const std::string& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a socket",
         [](const std::string& path) {
             sockaddr_un address{.sun_family = AF_UNIX};
             // Strictly less, so that the zeroed rest of the array still ends the path.
             ASSERT_LT(path.size(), sizeof address.sun_path);
             path.copy(address.sun_path, path.size());
             const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
             ASSERT_EQ(bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
             // Closing the descriptor leaves the socket's entry in the folder.
             close(listener);
         }},
        {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }},
        {"a sparse file of 3 GB",
         [](const std::string& path) {
             WriteRaw(path, Checksummed("gold=9"));
             // Growing the file adds a hole that reads as zeros and takes next to no disk space.
             // The wide type matters, as 3 << 30 overflows an int.
             fs::resize_file(path, uintmax_t{3} << 30);
         }},
        {"a sparse file of 1 TiB",
         [](const std::string& path) {
             WriteRaw(path, Checksummed("gold=9"));
             fs::resize_file(path, uintmax_t{1} << 40);
         }},
        {"a link to a file that the system fails to read",
         [](const std::string& path) { fs::create_symlink("/proc/self/mem", path); }},
        {"a link through a file",
         [](const std::string& path) {
             // A plain file stands where the link's target needs a folder, so resolving it fails
             // differently from a missing name.
             WriteRaw(path + ".plain", "gold=9");
             fs::create_symlink(fs::path(path).filename().string() + ".plain/inside", path);
         }},
        {"an intact file one byte beyond the limit",
         [](const std::string& path) {
             // Taking off the 15 bytes of the checksum line leaves kSizeLimit - 14 letters, so the
             // whole file is kSizeLimit + 1 bytes and its checksum still holds.
             WriteRaw(path, Checksummed(std::string(DurableFile::kSizeLimit + 1 - Checksummed("").size(), 'x')));
         }},
        {"a file that cannot be read",
         [](const std::string& path) {
             WriteRaw(path, Checksummed("gold=9"));
             // Comes after the write, which needs the permission itself.
             fs::permissions(path, fs::perms::none);
         }},
        // Links out of the data folder, which are never followed.
        {"a link to an intact file outside the folder",
         [](const std::string& path) {
             const std::string outside = OutsideOf(path);
             WriteRaw(outside, Checksummed("gold=9"));
             fs::create_symlink(outside, path);
         }},
    };
    return obstacles;
}

/// A path inside the data folder at which the game makes a file of its own while it writes the durable file `file`:
/// whatever a hand planted there, nothing is written out of the folder.
struct OwnPath {
    const char* name;
    std::function<std::string(const std::string& file)> of;
};

inline const std::vector<OwnPath>& OwnPaths() {
    namespace fs = std::filesystem;
    // The process id is read at each call, so these names match only files made by the calling
    // process. The lock's name depends on the folder alone: files side by side share it.
    static const std::vector<OwnPath> paths = {
        {"the temporary file", [](const std::string& file) { return file + ".new-" + std::to_string(getpid()); }},
        {"the temporary file of a copy",
         [](const std::string& file) { return file + ".damaged-1.new-" + std::to_string(getpid()); }},
        {"the lock file", [](const std::string& file) { return (fs::path(file).parent_path() / ".lock").string(); }},
    };
    return paths;
}

}  // namespace keld
