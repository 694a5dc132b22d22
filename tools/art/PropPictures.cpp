#include "PropPictures.h"

#include <algorithm>
#include <fstream>
#include <ranges>
#include <utility>
#include <vector>

#include "Source.h"

namespace keld::art {
namespace {

/// The tables and the part that each names; a picture that two name belongs to the first.
constexpr std::pair<const char*, const char*> kTables[] = {{"CSV/BrickProp.csv", "level"}, {"CSV/Prop.csv", "items"}};
/// Where the game looks the table's pictures up.
constexpr const char* kPictureFolder = "Common/ImageRes/PropIcons/";
constexpr std::string_view kColumns[] = {"SmallIcon", "BigIcon"};
constexpr char kSeparator = '|';
/// Of the table's lines that are not empty, the first is a note, the second names the columns and the third
/// describes them.
constexpr int kColumnLine = 1, kFirstDataLine = 3;

std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    for (const auto cell : std::views::split(line, kSeparator)) cells.emplace_back(cell.begin(), cell.end());
    return cells;
}

/// Adds the pictures that the table names to `parts`, unless they are in a part already.
void ReadTable(const std::string& path, const std::string& part, std::map<std::string, std::string>& parts) {
    std::ifstream table(path);
    if (!table) return;
    std::vector<size_t> columns;
    int lineNumber = 0, seen = 0;
    for (std::string line; std::getline(table, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const std::vector<std::string> cells = Cells(line);
        if (seen++ == kColumnLine) {
            for (const std::string_view name : kColumns) {
                const auto found = std::ranges::find(cells, name);
                if (found == cells.end()) {
                    throw ArtError(path + ":" + std::to_string(lineNumber), "no column " + std::string(name));
                }
                columns.push_back(static_cast<size_t>(found - cells.begin()));
            }
        }
        if (seen <= kFirstDataLine) continue;
        for (const size_t column : columns) {
            if (column < cells.size() && !cells[column].empty())
                parts.try_emplace(kPictureFolder + cells[column], part);
        }
    }
}

}  // namespace

std::map<std::string, std::string> PropPictureParts(const std::string& assetFolder) {
    std::map<std::string, std::string> parts;
    for (const auto& [table, part] : kTables) ReadTable(assetFolder + "/" + table, part, parts);
    return parts;
}

}  // namespace keld::art
