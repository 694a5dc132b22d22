#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/CSVReader.h"

/// Lists the fields of a row record. Each is read from the column of its own name, by the rule of its type; only
/// `TemplateName` differs, whose column is "Prefab".
#define TABLE_COLUMNS(...) \
    void ReadColumns(Columns& columns) { columns.Read(#__VA_ARGS__, __VA_ARGS__); }

namespace keld {

/// What all row records share.
struct TableRow {
    int mLine = 0;  ///< where the row stands in its file, for error messages
};

/// Converts the cells of one row into the fields of its record. Text that does not look like a number reads as 0;
/// a missing column, or a number that cannot be read, is reported and fails the row.
class Columns {
public:
    Columns(const CSVReader& reader, const CSVReader::Row& row) : mReader(reader), mRow(row) {}

    /// `names` lists the fields' names, separated by commas.
    template <class... Field>
    void Read(std::string_view names, Field&... fields) {
        (Convert(NextCell(names), fields), ...);
    }
    bool Failed() const { return mFailed; }

private:
    const std::string& NextCell(std::string_view& names);
    void Fail(std::string_view problem);

    void Convert(const std::string& cell, std::string& field) { field = cell; }
    void Convert(const std::string& cell, bool& field);
    void Convert(const std::string& cell, int& field);
    void Convert(const std::string& cell, int64_t& field);
    void Convert(const std::string& cell, float& field);
    template <class Item>
    void Convert(const std::string& cell, std::vector<Item>& field) {
        for (const std::string& item : SplitList(cell)) Convert(item, field.emplace_back());
    }
    static std::vector<std::string> SplitList(const std::string& cell);
    template <class Number>
    bool IsReadable(const std::string& cell);

    const CSVReader& mReader;
    const CSVReader::Row& mRow;
    std::string_view mColumn;
    bool mFailed = false;
};

/// Reads a whole text as an `int`, `int64_t` or `float`; nothing when it is malformed or out of range.
template <class Number>
std::optional<Number> ParseExactly(std::string_view text);

}  // namespace keld
