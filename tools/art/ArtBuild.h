#pragma once

#include <map>
#include <string>
#include <vector>

#include "Source.h"

namespace keld::art {

struct BuildResult {
    int pagesWritten = 0;
    std::vector<std::string> errors;
};

/// Brings the pages and their index in `outputFolder` up to date, and removes pages that are no longer used. The
/// pictures named in `parts` are packed with those of the same part (see PackPages).
BuildResult BuildPages(const std::vector<SourcePicture>& pictures, const std::string& outputFolder,
                       const std::string& cacheFolder, const std::map<std::string, std::string>& parts = {});

/// Writes a PNG that shows the pictures side by side with their names, sizes and pivots. Gives the errors.
std::vector<std::string> WriteContactSheet(const std::vector<SourcePicture>& pictures, const std::string& file);

}  // namespace keld::art
