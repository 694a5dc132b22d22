#pragma once

#include <fmt/ranges.h>

#include <algorithm>

#include "config/StaticDataInterface.h"
#include "engine/assets/AssetFiles.h"
#include "engine/core/Text.h"
#include "support/AppTest.h"

namespace keld {

/// A table's file while a test edits it. It starts as the shipped one.
class TableDraft {
public:
    explicit TableDraft(std::string name);

    void RemoveRows() { mLines.resize(kHeadingLines); }
    /// Removes the rows whose first column holds `key`.
    void RemoveRow(const std::string& key) {
        std::erase_if(mLines, [&](const std::string& line) { return line.starts_with(key + "|"); });
    }

    /// `columns` names only the columns that matter to the test; all others stay empty.
    void AddRows(std::string_view columns, const std::vector<std::string>& rows) {
        const std::vector<std::string> header = SplitText(mLines.at(1), '|');
        const std::vector<std::string> given = SplitText(columns, '|');
        for (const std::string& row : rows) {
            const std::vector<std::string> values = SplitText(row, '|');
            ASSERT_EQ(values.size(), given.size()) << row;
            std::vector<std::string> cells(header.size());
            for (size_t i = 0; i < given.size(); ++i) {
                const auto column = std::ranges::find(header, given[i]);
                ASSERT_NE(column, header.end()) << mName << " has no column " << given[i];
                cells[column - header.begin()] = values[i];
            }
            mLines.push_back(fmt::to_string(fmt::join(cells, "|")));
        }
    }

    /// Makes this the game's table.
    void Load() const;

private:
    static constexpr size_t kHeadingLines = 3;

    std::string mName;
    std::vector<std::string> mLines;
};

/// Gives any fixture tables of its own. Rows held from before a replacement are no longer valid.
struct TableEditing {
    /// Replaces a table's rows: `SetTable("CarUpLv", "LevelID|CostGoldCount", {"1|10", "2|20"})`.
    static void SetTable(const std::string& name, std::string_view columns, const std::vector<std::string>& rows) {
        TableDraft table(name);
        table.RemoveRows();
        table.AddRows(columns, rows);
        table.Load();
    }

    /// Replaces a table by a whole text, with its three heading lines.
    static void ReplaceTable(const std::string& name, const std::string& text) {
        CSVReader reader(name);
        reader.LoadCSVFile(text);
        for (Table* table : StaticDataInterface::AllTables()) {
            if (table->Name() == name) table->Load(reader);
        }
    }

    /// Sets or adds one tuning value and keeps the others.
    static void SetConfig(const std::string& key, const std::string& value) {
        std::vector<std::string> rows = {key + "|" + value};
        for (const Static_Config_t* row : StaticDataInterface::Configs().All()) {
            if (row->Key != key) rows.push_back(row->Key + "|" + row->Value);
        }
        SetTable("Config", "Key|Value", rows);
    }

    static std::vector<std::string> ShippedLines(const std::string& name) {
        return SplitText(AssetFiles::ReadText("CSV/" + name + ".csv").value(), '\n');
    }
};

inline TableDraft::TableDraft(std::string name) : mName(std::move(name)), mLines(TableEditing::ShippedLines(mName)) {}

inline void TableDraft::Load() const { TableEditing::ReplaceTable(mName, fmt::to_string(fmt::join(mLines, "\n"))); }

/// The app's services with the shipped tables loaded.
class TablesTest : public AppTest, public TableEditing {
public:
    TablesTest() { StaticDataInterface::Init(); }
};

}  // namespace keld
