#include "publisher/localization/Glossary.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetFiles.h"
#include "engine/core/Folders.h"
#include "engine/core/Global.h"
#include "engine/core/Logging.h"
#include "publisher/localization/LanguageFolder.h"

namespace keld {
namespace {

using LanguageFolder::kGlossarySuffix, LanguageFolder::kLanguageFolder, LanguageFolder::kTable;
/// The language whose glossary names its terms by their keys, with a note on each as the value.
constexpr std::string_view kFirstLanguage = "ENGLISH";

using Names = std::map<std::string, std::vector<std::string>, std::less<>>;

/// Reads a glossary file into the names of its language.
void Parse(const std::string& file, const std::string& text, Names& names) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const bool isGlossary = json.is_object() && json.contains("language") && json["language"].is_string() &&
                            json.contains("terms") && json["terms"].is_object();
    if (!isGlossary) {
        return LogError("{}/{}: it must be {{\"language\": CODE, \"terms\": {{TERM: NAME, ...}}}}", kLanguageFolder,
                        file);
    }
    const std::string code = json["language"];
    std::vector<std::string>& kept = names[code];
    for (const auto& [term, name] : json["terms"].items()) {
        if (code == kFirstLanguage)
            kept.push_back(term);
        else if (name.is_string())
            kept.push_back(name);
    }
}

/// The code that a glossary names before its terms, found without reading the rest; empty when it is not plain.
std::string_view CodeOf(std::string_view text) {
    constexpr std::string_view kKey = "\"language\"";
    size_t at = text.find(kKey);
    if (at == text.npos) return {};
    at = text.find_first_not_of(" \t\r\n:", at + kKey.size());
    const size_t end = at == text.npos || text[at] != '"' ? text.npos : text.find('"', at + 1);
    return end == text.npos ? std::string_view() : text.substr(at + 1, end - at - 1);
}

/// Every glossary beside the table is read at once, but only that of a language being spoken is taken apart.
struct Glossaries {
    /// The file and text of each glossary not taken apart yet.
    std::vector<std::pair<std::string, std::string>> unparsed;
    Names names;

    Glossaries() {
        const std::optional<std::string> table = AssetFiles::Locate(kTable);
        if (!table) return;
        std::error_code ignored;
        const std::filesystem::path folder = std::filesystem::path(*table).parent_path() / kLanguageFolder;
        for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
            const std::string file = entry.path().filename().string();
            if (!file.ends_with(kGlossarySuffix)) continue;
            std::string text = ReadWholeFile(entry.path().string()).value_or("");
            if (CodeOf(text).empty())
                Parse(file, text, names);
            else
                unparsed.emplace_back(file, std::move(text));
        }
    }

    const std::vector<std::string>* Of(std::string_view code) {
        std::erase_if(unparsed, [&](const auto& glossary) {
            const bool isWanted = CodeOf(glossary.second) == code;
            if (isWanted) Parse(glossary.first, glossary.second, names);
            return isWanted;
        });
        const auto found = names.find(code);
        return found == names.end() ? nullptr : &found->second;
    }
};

}  // namespace

const std::vector<std::string>& GlossaryNames(std::string_view languageCode) {
    static const std::vector<std::string> kNone;
    const std::vector<std::string>* names = Global<Glossaries>().Of(languageCode);
    return names ? *names : kNone;
}

}  // namespace keld
