/*
 * Turns the text cells of one table row into typed fields, walking the list of column names and
 * the fields in step. Each cell is looked up by name, checked for readability and then handed to
 * the parsers in Utils. The first problem is reported and marks the whole row as failed, while the
 * remaining fields are still read.
 */
#include "config/Columns.h"

#include <charconv>
#include <cmath>

#include "app/util/Utils.h"

namespace keld {

template <class Number>
std::optional<Number> ParseExactly(std::string_view text) {
    // std::from_chars rejects a leading plus, so one is dropped. "+-5" keeps its plus and fails,
    // as it would otherwise read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Leftover text such as the "a" in "12a" makes the parse fail, and the finite test turns away
    // "inf" and "nan", which from_chars accepts for floats.
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

// The template body is visible only here, so another number type needs its own line or it will not
// link.
template std::optional<int> ParseExactly(std::string_view);
template std::optional<int64_t> ParseExactly(std::string_view);
template std::optional<float> ParseExactly(std::string_view);

const std::string& Columns::NextCell(std::string_view& names) {
    // The last name has no comma after it; std::min then turns npos into the length of the text.
    const size_t end = std::min(names.find(','), names.size());
    mColumn = names.substr(0, end);
    names.remove_prefix(std::min(names.find_first_not_of(", ", end), names.size()));
    if (mColumn == "TemplateName") mColumn = "Prefab";

    if (const std::string* cell = mReader.Cell(mRow, mColumn)) return *cell;
    Fail("the header has no such column");
    // Static because a reference to it is returned. An empty cell passes IsReadable, so the
    // missing column causes no second problem.
    static const std::string kEmpty;
    return kEmpty;
}

void Columns::Fail(std::string_view problem) {
    if (!mFailed) ReportTableError(mReader.Source(), mRow.line, mColumn, problem);
    mFailed = true;
}

template <class Number>
bool Columns::IsReadable(const std::string& cell) {
    if (cell.empty() || !Utils::IsNumeric(cell) || ParseExactly<Number>(cell)) return true;
    Fail("\"" + cell + "\" is not a valid number");
    return false;
}

std::vector<std::string> Columns::SplitList(const std::string& cell) { return Utils::ParseStrings(cell, ';'); }

void Columns::Convert(const std::string& cell, bool& field) { field = Utils::BooleanParseByString(cell); }

void Columns::Convert(const std::string& cell, int& field) {
    // Checked as a float, so that a cell such as "2.5" does not fail the row; an int check would
    // stop at the dot. A rejected cell leaves the field unchanged.
    if (IsReadable<float>(cell)) field = Utils::IntParseByString(cell);
}

void Columns::Convert(const std::string& cell, int64_t& field) {
    if (IsReadable<int64_t>(cell)) field = Utils::LongParseByString(cell);
}

void Columns::Convert(const std::string& cell, float& field) {
    if (IsReadable<float>(cell)) field = Utils::FloatParseByString(cell);
}

}  // namespace keld
