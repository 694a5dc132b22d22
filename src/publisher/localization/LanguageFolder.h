#pragma once

#include <string_view>

/// Where the translations lie: beside the table's own file, a folder with one file of texts a language, so that each
/// language is written apart from the others, and beside each its glossary, which is no file of texts.
namespace keld::LanguageFolder {

constexpr const char* kTable = "LocData.asset";
constexpr const char* kLanguageFolder = "Languages";
constexpr std::string_view kLanguageSuffix = ".json";
constexpr std::string_view kGlossarySuffix = ".glossary.json";

}  // namespace keld::LanguageFolder
