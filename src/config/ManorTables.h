#pragma once

#include "config/ConfigEnums.h"
#include "config/Table.h"

namespace keld {

/// A stage of the manor.
struct Static_ManorStrength_t : TableRow {
    int Stage = 0;                      ///< stage, from 0
    int64_t CostGoldCount = 0;          ///< gold per strength level
    float AttackPct = 0;                ///< attack fraction per level
    float HpAdd = 0;                    ///< hit points per level
    float PowerPct = 0;                 ///< pull force per level
    int LvUpLimit = 0;                  ///< levels each strength gains in the stage
    std::vector<int> BuildUnlockTypes;  ///< empty when the stage raises no building
    std::vector<int> BuildIDs;          ///< buildings raised on reaching the stage

    TABLE_COLUMNS(Stage, CostGoldCount, AttackPct, HpAdd, PowerPct, LvUpLimit, BuildUnlockTypes, BuildIDs)
};

/// Manor stages, lowest first.
class StaticManorStrength : public KeyedTable<Static_ManorStrength_t, &Static_ManorStrength_t::Stage> {
public:
    StaticManorStrength() : KeyedTable("ManorStrength", "Stage") {}

    const Static_ManorStrength_t* GetDataByStage(int stage) const { return Find(stage); }
    const Static_ManorStrength_t* GetLastData() const { return Last(); }
    /// The level each strength may have by the end of a stage.
    int GetCurAllUpLimitLv(int stage) const;
};

/// What a total manor level rewards.
struct Static_ManorStrengthLv_t : TableRow {
    int Lv = 0;                    ///< sum of the three strengths
    int RewardType = 0;            ///< 0 nothing, 1 an item, 2 an entry, 3 a feature
    std::string RewardID;          ///< item id
    int64_t RewardCount = 0;       ///< amount
    std::string UnlockFunctionID;  ///< feature unlocked
    std::string EntryID;           ///< manor entry unlocked

    TABLE_COLUMNS(Lv, RewardType, RewardID, RewardCount, UnlockFunctionID, EntryID)
};

/// Manor levels, lowest first.
class StaticManorStrengthLv : public KeyedTable<Static_ManorStrengthLv_t, &Static_ManorStrengthLv_t::Lv> {
public:
    StaticManorStrengthLv() : KeyedTable("ManorStrengthLv", "Lv") {}

    const Static_ManorStrengthLv_t* GetDataByAllLv(int level) const { return Find(level); }
    /// The rows up to and including `level`.
    Rows<Static_ManorStrengthLv_t> GetDatasByLessThanLv(int level) const;
    /// The rows above `startLv`, up to and including `endLv`.
    Rows<Static_ManorStrengthLv_t> GetIntervalData(int startLv, int endLv) const;
};

/// A bonus that a manor level unlocks.
struct Static_ManorAttribute_t : TableRow {
    std::string ID;                  ///< entry id
    int Quality = 0;                 ///< unused
    std::string Icon;                ///< picture
    int AreaType = 0;                ///< 1 hero, 2 car
    std::string EffectArea;          ///< unused
    std::string PropID;              ///< unused
    std::vector<int> EffectId;       ///< attribute ids
    std::vector<float> EffectValue;  ///< amount of each
    std::string Des;                 ///< description
    std::string Remark;              ///< note for designers

    TABLE_COLUMNS(ID, Quality, Icon, AreaType, EffectArea, PropID, EffectId, EffectValue, Des, Remark)
};

/// Manor bonuses by id.
class StaticManorAttribute : public KeyedTable<Static_ManorAttribute_t, &Static_ManorAttribute_t::ID> {
public:
    StaticManorAttribute() : KeyedTable("ManorAttribute", "ID") {}

    const Static_ManorAttribute_t* GetManorAttributeData(const std::string& id) const { return Find(id); }
};

/// The picture of a building at a level.
struct Static_ManorBuild_t : TableRow {
    int BuildID = 0;   ///< ManorBuildType
    int Lv = 0;        ///< building level
    std::string Icon;  ///< picture

    TABLE_COLUMNS(BuildID, Lv, Icon)
};

/// The pictures of all buildings.
class StaticManorBuild : public ListTable<Static_ManorBuild_t> {
public:
    StaticManorBuild() : ListTable("ManorBuild") {}

    const Static_ManorBuild_t* GetDataByBuildIDAndLv(int buildID, int level) const;
    /// The row of a building's top level.
    const Static_ManorBuild_t* GetDataByBuildIDAndLastLv(int buildID) const;
};

/// The loaded tables of this family; `StaticDataInterface::Init` fills them.
namespace StaticDataInterface {
const StaticManorBuild& ManorBuild();
const StaticManorStrength& ManorStrength();
const StaticManorStrengthLv& ManorStrengthLv();
const StaticManorAttribute& ManorAttribute();
}  // namespace StaticDataInterface

}  // namespace keld
