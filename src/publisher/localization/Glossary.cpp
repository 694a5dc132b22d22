#include "publisher/localization/Glossary.h"

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/assets/AssetFiles.h"
#include "engine/core/Folders.h"
#include "engine/core/Global.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

/// Beside the table's own file.
constexpr const char* kTable = "LocData.asset";
constexpr const char* kLanguageFolder = "Languages";
constexpr std::string_view kGlossarySuffix = ".glossary.json";
/// The language whose glossary names its terms by their keys, with a note on each as the value.
constexpr std::string_view kFirstLanguage = "ENGLISH";

using Glossaries = std::map<std::string, std::vector<std::string>, std::less<>>;

/// Reads a glossary file into the names of its language.
void Read(const std::filesystem::path& file, Glossaries& glossaries) {
    const std::optional<std::string> text = ReadWholeFile(file.string());
    const nlohmann::json json = nlohmann::json::parse(text.value_or(""), nullptr, false);
    const bool isGlossary = json.is_object() && json.contains("language") && json["language"].is_string() &&
                            json.contains("terms") && json["terms"].is_object();
    if (!isGlossary) {
        return LogError("{}/{}: it must be {{\"language\": CODE, \"terms\": {{TERM: NAME, ...}}}}", kLanguageFolder,
                        file.filename().string());
    }
    const std::string code = json["language"];
    std::vector<std::string>& names = glossaries[code];
    for (const auto& [term, name] : json["terms"].items()) {
        if (code == kFirstLanguage)
            names.push_back(term);
        else if (name.is_string())
            names.push_back(name);
    }
}

Glossaries ReadAll() {
    Glossaries glossaries;
    const std::optional<std::string> table = AssetFiles::Locate(kTable);
    if (!table) return glossaries;
    std::error_code ignored;
    const std::filesystem::path folder = std::filesystem::path(*table).parent_path() / kLanguageFolder;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        if (entry.path().filename().string().ends_with(kGlossarySuffix)) Read(entry.path(), glossaries);
    }
    return glossaries;
}

struct AllGlossaries {
    Glossaries glossaries = ReadAll();
};

}  // namespace

const std::vector<std::string>& GlossaryNames(std::string_view languageCode) {
    static const std::vector<std::string> kNone;
    const Glossaries& glossaries = Global<AllGlossaries>().glossaries;
    const auto found = glossaries.find(languageCode);
    return found == glossaries.end() ? kNone : found->second;
}

}  // namespace keld
