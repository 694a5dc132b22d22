#include "PropPictures.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <ranges>
#include <set>
#include <utility>
#include <vector>

#include "Source.h"

namespace keld::art {
namespace {

using Cells = std::vector<std::string>;

/// Where the game looks the tables' pictures up.
constexpr const char* kPictureFolder = "Common/ImageRes/PropIcons/";
constexpr const char* kBrickProps = "CSV/BrickProp.csv";
constexpr const char* kItems = "CSV/Prop.csv";
/// The tables of what a chapter pays at its end and in its level boxes, and the ending of their columns of items.
constexpr const char* kRewardTables[] = {"CSV/ChapterReward.csv", "CSV/ChapterLevelBox.csv"};
constexpr std::string_view kRewardColumnEnding = "RewardIDs";
constexpr std::string_view kIdColumn = "Id";
constexpr std::string_view kPictureColumns[] = {"SmallIcon", "BigIcon"};
constexpr char kSeparator = '|';
constexpr char kListSeparator = ';';
/// Of the table's lines that are not empty, the first is a note, the second names the columns and the third
/// describes them.
constexpr int kColumnLine = 1, kFirstDataLine = 3;

Cells Split(const std::string& text, char separator) {
    Cells cells;
    for (const auto cell : std::views::split(text, separator)) cells.emplace_back(cell.begin(), cell.end());
    return cells;
}

/// Gives `columns` the names of the table's columns and where each line of it was, then `row` the cells of each of
/// its lines of data. A table that is missing has neither.
void ReadTable(const std::string& path, const std::function<void(const Cells&, const std::string&)>& columns,
               const std::function<void(const Cells&)>& row) {
    std::ifstream table(path);
    if (!table) return;
    int lineNumber = 0, seen = 0;
    for (std::string line; std::getline(table, line);) {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const Cells cells = Split(line, kSeparator);
        if (seen == kColumnLine) columns(cells, path + ":" + std::to_string(lineNumber));
        if (++seen > kFirstDataLine) row(cells);
    }
}

/// Where the column of that name is; throws ArtError, naming the file and line, when there is none.
size_t ColumnOf(const Cells& names, std::string_view name, const std::string& where) {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) throw ArtError(where, "no column " + std::string(name));
    return static_cast<size_t>(found - names.begin());
}

/// The items that chapters pay, by id.
std::set<std::string> ChapterRewards(const std::string& assetFolder) {
    std::set<std::string> rewards;
    for (const char* table : kRewardTables) {
        std::vector<size_t> columns;
        const auto named = [&](const Cells& names, const std::string&) {
            for (size_t i = 0; i < names.size(); ++i) {
                if (names[i].ends_with(kRewardColumnEnding)) columns.push_back(i);
            }
        };
        ReadTable(assetFolder + "/" + table, named, [&](const Cells& cells) {
            for (const size_t column : columns) {
                if (column < cells.size())
                    std::ranges::copy(Split(cells[column], kListSeparator), std::inserter(rewards, rewards.end()));
            }
        });
    }
    return rewards;
}

/// Adds the pictures that the table names to `parts`, in the part that `partOf` gives for a row's id, unless they are
/// in a part already.
void AddPictures(const std::string& path, const std::function<std::string(const std::string&)>& partOf,
                 std::map<std::string, std::string>& parts) {
    size_t id = 0;
    std::vector<size_t> pictures;
    const auto named = [&](const Cells& names, const std::string& where) {
        for (const std::string_view name : kPictureColumns) pictures.push_back(ColumnOf(names, name, where));
        id = ColumnOf(names, kIdColumn, where);
    };
    ReadTable(path, named, [&](const Cells& cells) {
        const std::string part = partOf(id < cells.size() ? cells[id] : "");
        for (const size_t column : pictures) {
            if (column < cells.size() && !cells[column].empty())
                parts.try_emplace(kPictureFolder + cells[column], part);
        }
    });
}

}  // namespace

std::map<std::string, std::string> PropPictureParts(const std::string& assetFolder) {
    std::map<std::string, std::string> parts;
    AddPictures(
        assetFolder + "/" + kBrickProps, [](const std::string&) { return "level"; }, parts);
    const std::set<std::string> rewards = ChapterRewards(assetFolder);
    const auto itemPart = [&](const std::string& id) { return rewards.contains(id) ? "rewards" : "items"; };
    AddPictures(assetFolder + "/" + kItems, itemPart, parts);
    return parts;
}

}  // namespace keld::art
