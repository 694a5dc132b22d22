/*
 * Reads a "|" separated table in one pass: the text is cut into numbered lines, the header is
 * checked, and then each data line becomes a row. Rows are admitted only with as many cells as the
 * header has names, which Cell relies on when it indexes them.
 */
#include "config/CSVReader.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "app/util/Utils.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

constexpr char kSeparator = '|';
constexpr size_t kHeaderPiece = 1;
constexpr size_t kFirstDataPiece = 3;

struct Line {
    std::string_view text;
    int number;
};

// Empty lines are dropped but still counted, so errors point at the real line: "a", an empty line
// and "b" give numbers 1 and 3. The views point into `text`, which must outlive them.
std::vector<Line> NonEmptyLines(std::string_view text) {
    std::vector<Line> lines;
    for (int number = 1; !text.empty(); ++number) {
        const size_t end = std::min(text.find_first_of("\r\n"), text.size());
        if (end > 0) lines.push_back({text.substr(0, end), number});
        text.remove_prefix(end);
        // "\r\n" is taken as one break; as two it would double the line numbers. The minimum
        // covers a last line without a break.
        text.remove_prefix(text.starts_with("\r\n") ? 2 : std::min<size_t>(1, text.size()));
    }
    return lines;
}

}  // namespace

void ReportTableError(std::string_view table, int line, std::string_view column, std::string_view problem) {
    const std::string where = column.empty() ? "" : fmt::format(", column {}", column);
    LogError("table {}, line {}{}: {}", table, line, where, problem);
}

bool CSVReader::LoadCSVFile(std::string_view text) {
    if (text.empty()) return false;
    const std::vector<Line> lines = NonEmptyLines(text);
    if (lines.size() <= kHeaderPiece) {
        ReportTableError(mSource, lines.empty() ? 1 : lines.back().number + 1, {}, "the column names are missing");
        return false;
    }
    if (!ParseColumnName(lines[kHeaderPiece].text, lines[kHeaderPiece].number)) return false;
    for (size_t i = kFirstDataPiece; i < lines.size(); ++i) ParseRowData(lines[i].text, lines[i].number);
    return true;
}

// The row must come from this reader, as its cells are found by header position. Unnamed columns
// may repeat, so an empty name finds nothing.
const std::string* CSVReader::Cell(const Row& row, std::string_view column) const {
    const auto found = std::find(mNameStr.begin(), mNameStr.end(), column);
    if (column.empty() || found == mNameStr.end()) return nullptr;
    return &row.cells[static_cast<size_t>(found - mNameStr.begin())];
}

bool CSVReader::ParseColumnName(std::string_view text, int line) {
    mNameStr = Utils::ParseStrings(text, kSeparator);
    std::set<std::string_view> seen;
    for (const std::string& name : mNameStr) {
        if (!name.empty() && !seen.insert(name).second) {
            ReportTableError(mSource, line, name, "the column is named twice");
            return false;
        }
    }
    return true;
}

void CSVReader::ParseRowData(std::string_view text, int line) {
    std::vector<std::string> cells = Utils::ParseStrings(text, kSeparator);
    if (cells.size() != mNameStr.size()) {
        std::puts("load csv file error");
        ReportTableError(mSource, line, {},
                         fmt::format("{} cells under {} columns; the row is skipped", cells.size(), mNameStr.size()));
        return;
    }
    mDataArr.push_back({line, std::move(cells)});
}

}  // namespace keld
