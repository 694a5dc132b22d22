#include "app/util/FileHelper.h"

#include <filesystem>
#include <fstream>

#include "app/core/Log.h"

namespace keld {
namespace {

namespace fs = std::filesystem;

bool IsWithin(const fs::path& path, const fs::path& folder) {
    const fs::path way =
        fs::weakly_canonical(fs::absolute(path)).lexically_relative(fs::weakly_canonical(fs::absolute(folder)));
    return !way.empty() && *way.begin() != "..";
}

}  // namespace

void FileHelper::GetAllFiles(std::vector<std::string>& files, const std::string& dir) {
    std::vector<std::string> subdirectories;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        (fs::is_directory(entry.symlink_status()) ? subdirectories : files).push_back(entry.path());
    }
    for (const std::string& subdirectory : subdirectories) {
        GetAllFiles(files, subdirectory);
    }
}

void FileHelper::CleanDirectory(const std::string& dir) {
    for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
        fs::remove_all(entry.path());
    }
}

void FileHelper::DeleteFile(const std::string& dir, const std::string& ext) {
    std::vector<std::string> files;
    GetAllFiles(files, dir);
    for (const std::string& file : files) {
        if (file.ends_with(ext)) {
            Log::Debug("删除文件：" + file);
            fs::remove(file);
        }
    }
}

void FileHelper::CopyDirectory(const std::string& srcDir, const std::string& tgtDir) {
    if (IsWithin(tgtDir, srcDir)) {
        throw std::invalid_argument("父目录不能拷贝到子目录！");
    }
    if (!fs::exists(srcDir)) {
        return;
    }
    fs::create_directories(tgtDir);
    using enum fs::copy_options;
    fs::copy(srcDir, tgtDir, recursive | overwrite_existing | copy_symlinks);
}

std::string FileHelper::ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("cannot read " + path);
    }
    return {std::istreambuf_iterator<char>(file), {}};
}

void FileHelper::WriteAll(const std::string& path, const std::string& content) {
    std::ofstream file(path, std::ios::binary);
    if (!(file << content << std::flush)) {
        throw std::runtime_error("cannot write " + path);
    }
}

}  // namespace keld
