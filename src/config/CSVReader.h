#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace keld {

/// Cuts the text of a table into rows of cells. Of the non-empty lines, the first and third are notes, the second
/// names the columns and the rest are data. Cells are separated by "|", with no quoting or trimming.
class CSVReader {
public:
    struct Row {
        int line = 0;  ///< in the file, from 1
        std::vector<std::string> cells;
    };

    /// `source` names the text in error messages.
    explicit CSVReader(std::string source = {}) : mSource(std::move(source)) {}

    /// Returns false, with no rows read, for an empty text or (with an error logged) an unusable header. A data line
    /// with the wrong number of cells is reported and skipped.
    bool LoadCSVFile(std::string_view text);

    int GetRowCount() const { return static_cast<int>(mDataArr.size()); }
    const Row& GetRow(int index) const { return mDataArr[static_cast<size_t>(index)]; }
    /// The row's cell in the named column; null when the header has no such column.
    const std::string* Cell(const Row& row, std::string_view column) const;
    const std::string& Source() const { return mSource; }

private:
    bool ParseColumnName(std::string_view text, int line);
    void ParseRowData(std::string_view text, int line);

    std::string mSource;
    std::vector<std::string> mNameStr;
    std::vector<Row> mDataArr;
};

/// Logs a fault of a table; `column` may be empty.
void ReportTableError(std::string_view table, int line, std::string_view column, std::string_view problem);

}  // namespace keld
