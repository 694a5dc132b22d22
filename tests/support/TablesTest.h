#pragma once

#include <algorithm>

#include "config/StaticDataInterface.h"
#include "engine/assets/AssetFiles.h"
#include "engine/core/Text.h"
#include "support/AppTest.h"

namespace keld {

/// Gives any fixture tables of its own. Rows held from before a replacement are no longer valid.
struct TableEditing {
    /// Replaces a table's rows. `columns` names only the columns that matter to the test; all others are empty:
    /// `SetTable("CarUpLv", "LevelID|CostGoldCount", {"1|10", "2|20"})`.
    static void SetTable(const std::string& name, const std::string& columns, const std::vector<std::string>& rows) {
        const std::vector<std::string> given = SplitText(columns, '|');
        const std::vector<std::string> shipped = SplitText(ShippedLines(name).at(1), '|');
        std::string header = columns;
        std::string padding;
        for (const std::string& column : given)
            EXPECT_EQ(std::ranges::count(shipped, column), 1) << name << "." << column;
        for (const std::string& column : shipped) {
            if (std::ranges::count(given, column) > 0) continue;
            header += "|" + column;
            padding += "|";
        }
        std::string text = "purpose\n" + header + "\nmeanings\n";
        for (const std::string& row : rows) text += row + padding + "\n";
        ReplaceTable(name, text);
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

/// The app's services with the shipped tables loaded.
class TablesTest : public AppTest, public TableEditing {
public:
    TablesTest() { StaticDataInterface::Init(); }
};

}  // namespace keld
