#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "publisher/core/Signal.h"

namespace keld {

struct LocalizationRow {
    std::string key;
    /// One for each of the sheet's language codes.
    std::vector<std::string> translations;

    void Describe(Fields& fields) { fields("key", key)("translations", translations); }
};

/// One version of the translation table.
struct LocalizationSheet {
    std::string name;
    std::vector<std::string> languageCodes;
    std::vector<LocalizationRow> translationRows;

    void Describe(Fields& fields) {
        fields("name", name)("languageCodes", languageCodes)("translationRows", translationRows);
    }
};

/// The data asset "LocData". Each language but the first may also come from a file of its own in "Languages/" beside
/// it, which is laid in as one more column: {"language": CODE, "texts": {KEY: TEXT, ...}}. An empty text in a column
/// other than the first is not translated yet, and the first column's text stands in for it.
struct LocalizationData {
    int selectedSheetIndex = -1;
    std::vector<LocalizationSheet> sheetVersions;

    void Describe(Fields& fields) { fields("selectedSheetIndex", selectedSheetIndex)("sheetVersions", sheetVersions); }
};

/// Gives access to the sheets of the translation asset, which is loaded on first use.
struct LocalizationIO {
    static bool HasData();
    /// Null when the asset is missing or broken.
    static const LocalizationData* Data();
    /// Null when none is selected. An index past the end selects the last.
    static const LocalizationSheet* Sheet();
    /// -1 when no sheet has the name.
    static int SheetIndexOf(std::string_view name);
    /// An index out of range changes nothing.
    static void SelectSheet(int index);
    static std::vector<std::string> GetSheetNames();
    static Signal<>& sheetChanged();
    /// Drops the asset, when the app quits.
    static void Dispose();
};

}  // namespace keld
