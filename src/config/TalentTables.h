#pragma once

#include "config/Table.h"

namespace keld {

/// A node of the talent tree.
struct Static_Drill_t : TableRow {
    std::string ID;                    ///< talent id
    int Level = 0;                     ///< row of the tree
    std::vector<std::string> FrontID;  ///< talents that lead to it
    int IntensifyType = 0;             ///< unused
    std::string Name;                  ///< title
    std::string Icon;                  ///< picture
    std::string Describes;             ///< description
    std::string EffectIds;             ///< one attribute id
    float EffectCounts = 0;            ///< amount added
    int64_t CostGoldCount = 0;         ///< gold paid
    int UnlockChapterID = 0;           ///< chapter to pass first
    int LayCount = 0;                  ///< unused
    std::string Remarks;               ///< note for designers
    std::string FactorIds;             ///< unused
    std::string EffectAreas;           ///< Self for the hero or Car
    int Quality = 0;                   ///< unused

    TABLE_COLUMNS(ID, Level, FrontID, IntensifyType, Name, Icon, Describes, EffectIds, EffectCounts, CostGoldCount,
                  UnlockChapterID, LayCount, Remarks, FactorIds, EffectAreas, Quality)
};

/// The talent tree.
class StaticDrill : public KeyedTable<Static_Drill_t, &Static_Drill_t::ID> {
public:
    StaticDrill() : KeyedTable("Drill", "ID") {}

    const Static_Drill_t* GetDrillData(const std::string& id) const { return Find(id); }
    const Rows<Static_Drill_t>& GetAllData() const { return All(); }
    const Rows<Static_Drill_t>& GetAllDrill() const { return All(); }
    std::vector<std::string> GetAllKey() const { return Keys(); }
    /// The number of the tree's highest row, at least 0.
    int GetMaxLevel() const;
    std::vector<std::string> GetKeyByLevel(int level) const;
    Rows<Static_Drill_t> GetDataByLevel(int level) const;
};

/// The loaded tables of this family; `StaticDataInterface::Init` fills them.
namespace StaticDataInterface {
const StaticDrill& Drill();
}  // namespace StaticDataInterface

}  // namespace keld
