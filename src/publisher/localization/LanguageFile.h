#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Data.h"

namespace keld {

/// The texts of one language, from a file of its own beside the translation table:
/// {"language": CODE, "texts": {KEY: TEXT, ...}}.
struct LanguageFile {
    std::string code;
    /// In the order written.
    std::vector<std::pair<std::string, std::string>> texts;
    /// The texts left out, as they were no text or a key came twice, each naming the file and the line.
    std::vector<DataError> faults;

    /// Throws `DataError` naming `path` and the line, for a file that is not of this form at all.
    static LanguageFile Parse(std::string_view json, std::string_view path);
    /// The line on which the `occurrence`th (from 0) member named `key` stands; 0 when there is none.
    static int LineOf(std::string_view json, std::string_view key, int occurrence);
};

}  // namespace keld
