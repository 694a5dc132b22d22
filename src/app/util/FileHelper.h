#pragma once

#include <string>
#include <vector>

namespace keld {

/// Operations on directory trees. File-system errors reach the caller as exceptions. Links are not followed.
struct FileHelper {
    /// Appends every file below `dir`, a directory's own files before those of its subdirectories.
    static void GetAllFiles(std::vector<std::string>& files, const std::string& dir);
    /// Empties `dir`, which itself stays.
    static void CleanDirectory(const std::string& dir);
    /// Deletes every file below `dir` whose path ends with `ext`.
    static void DeleteFile(const std::string& dir, const std::string& ext = "");
    /// Copies a tree, overwriting files. Refuses to copy it into itself; a missing source is no error.
    static void CopyDirectory(const std::string& srcDir, const std::string& tgtDir);

    static std::string ReadAll(const std::string& path);
    static void WriteAll(const std::string& path, const std::string& content);
};

}  // namespace keld
