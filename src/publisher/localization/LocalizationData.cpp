/*
 * Loads the translation table, widens it with the language files beside it, and hands out the
 * selected sheet. Building Source runs ReadTable, which reads the asset, finds the files in name
 * order and has LayIn add each as a column to the sheets. The LocalizationIO functions work on
 * that one Source, so a selection made by SelectSheet shows in the next Sheet call, and listeners
 * of sheetChanged hear of it. Dispose empties the pointer, after which the sheet count is 0.
 */
#include "publisher/localization/LocalizationData.h"

#include <filesystem>
#include <unordered_map>

#include "engine/assets/AssetFiles.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Folders.h"
#include "engine/core/Global.h"
#include "engine/core/Logging.h"
#include "publisher/localization/LanguageFile.h"
#include "publisher/localization/LanguageFolder.h"

namespace keld {
namespace {

using LanguageFolder::kGlossarySuffix, LanguageFolder::kLanguageFolder, LanguageFolder::kLanguageSuffix,
    LanguageFolder::kTable;

constexpr size_t kNoRow = SIZE_MAX;

/// The row of each text of a language file in a sheet, or `kNoRow` for a key that the sheet lacks.
std::vector<size_t> RowsOf(const LocalizationSheet& sheet, const LanguageFile& language) {
    std::unordered_map<std::string_view, size_t> rows;
    // The map's views point into the sheet's own keys, which stay put while this function runs.
    // emplace keeps the first row of a repeated key, so later rows with that key get no text. With
    // rows a, b and texts b, x the result is 1, kNoRow.
    for (size_t i = 0; i < sheet.translationRows.size(); ++i) rows.emplace(sheet.translationRows[i].key, i);
    std::vector<size_t> places;
    for (const auto& [key, text] : language.texts) {
        const auto row = rows.find(key);
        places.push_back(row == rows.end() ? kNoRow : row->second);
    }
    return places;
}

/// Adds the language as a column of every sheet, or, when the file is not of the form of one, of none. A text that
/// is faulty is logged and left out. A key that the file lacks gets an empty text: not translated yet.
void LayIn(LocalizationData& data, const std::filesystem::path& disk, const std::string& path) {
    const std::optional<std::string> json = ReadWholeFile(disk);
    if (!json) throw DataError({}, fmt::format("{} cannot be read", path));
    // Reading and parsing can throw. Both come before the first change to a sheet, so a file that
    // fails here leaves none half widened.
    const LanguageFile language = LanguageFile::Parse(*json, path);
    for (const DataError& fault : language.faults) LogError("{}", fault.what());
    std::vector<std::vector<size_t>> places;
    for (const LocalizationSheet& sheet : data.sheetVersions) places.push_back(RowsOf(sheet, language));
    for (size_t s = 0; s < data.sheetVersions.size(); ++s) {
        LocalizationSheet& sheet = data.sheetVersions[s];
        sheet.languageCodes.push_back(language.code);
        // Each row grows along with languageCodes, even one without a text, because the two lists
        // match by position. The back() below is this new slot.
        for (LocalizationRow& row : sheet.translationRows) row.translations.emplace_back();
        for (size_t i = 0; i < language.texts.size(); ++i) {
            if (places[s][i] != kNoRow)
                sheet.translationRows[places[s][i]].translations.back() = language.texts[i].second;
        }
        const auto unknown = std::ranges::count(places[s], kNoRow);
        if (unknown > 0) LogWarn("{}: {} of its keys are in no row of the table", path, unknown);
    }
}

/// The language files beside the table that was read, in the order of their names.
std::vector<std::filesystem::path> LanguageFiles(const std::filesystem::path& table) {
    std::vector<std::filesystem::path> files;
    // With the error code, a folder that is missing gives an empty range instead of an exception.
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(table.parent_path() / kLanguageFolder, ignored)) {
        const std::string name = entry.path().filename();
        if (name.ends_with(kLanguageSuffix) && !name.ends_with(kGlossarySuffix)) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting fixes the order in which the columns are added.
    std::ranges::sort(files);
    return files;
}

std::shared_ptr<LocalizationData> ReadTable() {
    std::shared_ptr<LocalizationData> data = ReadDataAsset<LocalizationData>(kTable);
    const std::optional<std::string> table = AssetFiles::Locate(kTable);
    if (!data || !table) return data;
    for (const std::filesystem::path& file : LanguageFiles(*table)) {
        const std::string path = fmt::format("{}/{}", kLanguageFolder, file.filename().string());
        Guarded("LocData", [&] { LayIn(*data, file, path); });
    }
    return data;
}

struct Source {
    std::shared_ptr<LocalizationData> data = ReadTable();
    Signal<> sheetChanged;
};

int SheetCount() { return LocalizationIO::Data() ? static_cast<int>(LocalizationIO::Data()->sheetVersions.size()) : 0; }

}  // namespace

bool LocalizationIO::HasData() { return SheetCount() > 0; }
const LocalizationData* LocalizationIO::Data() { return Global<Source>().data.get(); }
Signal<>& LocalizationIO::sheetChanged() { return Global<Source>().sheetChanged; }

const LocalizationSheet* LocalizationIO::Sheet() {
    if (!HasData() || Data()->selectedSheetIndex < 0) return nullptr;
    // An index of 5 with 3 sheets gives min(5, 2), the last one. HasData has already ruled out an
    // empty list, where the bound would be -1.
    return &Data()->sheetVersions[std::min(Data()->selectedSheetIndex, SheetCount() - 1)];
}

int LocalizationIO::SheetIndexOf(std::string_view name) {
    const std::vector<std::string> names = GetSheetNames();
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void LocalizationIO::SelectSheet(int index) {
    if (index < 0 || index >= SheetCount()) return;
    Global<Source>().data->selectedSheetIndex = index;
    // Raised also when the index was selected already.
    sheetChanged().Raise();
}

std::vector<std::string> LocalizationIO::GetSheetNames() {
    std::vector<std::string> names;
    for (int i = 0; i < SheetCount(); ++i) names.push_back(Data()->sheetVersions[i].name);
    return names;
}

void LocalizationIO::Dispose() { Global<Source>().data.reset(); }

}  // namespace keld
