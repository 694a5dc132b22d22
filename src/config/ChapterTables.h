#pragma once

#include "config/ConfigEnums.h"
#include "config/Table.h"

namespace keld {

/// A chapter with its levels, walls and enemy factors.
struct Static_Chapter_t : TableRow {
    int ID = 0;                                   ///< chapter number
    int64_t Physical = 0;                         ///< stamina paid to start
    float HPBonus1 = 0;                           ///< factor on enemy hit points
    float ATKBonus1 = 0;                          ///< factor on enemy attack
    float ForceBaseValue = 0;                     ///< pull force that counts as par
    float SpeedBonus1 = 0;                        ///< fraction added to enemy speed
    float Build1 = 0;                             ///< brick mass
    float HorizontalForce1 = 0;                   ///< strength of sideways joints
    float VertialForce1 = 0;                      ///< strength of upright joints
    int PhysicMaterail1 = 0;                      ///< brick material where the wall names none
    int CarLvLimit = 0;                           ///< car level cap
    int OnWarSkillCount = 0;                      ///< skill slots on the field
    std::string Name;                             ///< title
    std::string BgIcon;                           ///< unused
    int Theme = 0;                                ///< visual theme
    int BOSSIndex = 0;                            ///< level marker on the main page
    std::vector<int> LevelIds;                    ///< levels in play order
    std::vector<int> levelScoreCounts;            ///< per level, score per enemy
    std::vector<std::string> BuildGroupIDs;       ///< walls in play order
    std::vector<std::string> PropIds;             ///< props that bricks can carry
    std::vector<int> PropWeights;                 ///< weight of each prop
    std::string Icon;                             ///< unused
    std::vector<float> EnemyWaveHpAddPct;         ///< per level, fraction added to enemy hit points
    std::vector<float> EnemyWaveAttackAddPct;     ///< per level, fraction added to enemy attack
    std::vector<std::string> levelEnemyGroupIds;  ///< per level, its enemy group

    TABLE_COLUMNS(ID, Physical, HPBonus1, ATKBonus1, ForceBaseValue, SpeedBonus1, Build1, HorizontalForce1,
                  VertialForce1, PhysicMaterail1, CarLvLimit, OnWarSkillCount, Name, BgIcon, Theme, BOSSIndex, LevelIds,
                  levelScoreCounts, BuildGroupIDs, PropIds, PropWeights, Icon, EnemyWaveHpAddPct, EnemyWaveAttackAddPct,
                  levelEnemyGroupIds)
};

/// Chapters in play order.
class StaticChapter : public KeyedTable<Static_Chapter_t, &Static_Chapter_t::ID> {
public:
    StaticChapter() : KeyedTable("Chapter", "ID") {}

    const Static_Chapter_t* GetChapterData(int id) const { return Find(id); }
    const Rows<Static_Chapter_t>& GetAllChapterData() const { return All(); }
    /// The number of levels of a chapter, 0 for an unknown one.
    int GetMaxLvID(int chapterID) const;
    int GetFirstChapterID() const;
    int GetLastChapterID() const;
    const Static_Chapter_t* GetLastChapterData() const { return Last(); }
    /// The chapter to pass before a car may rise above `carLevel`; -1 when none allows it.
    int GetNextLvLimitID(int carLevel) const;
    /// The chapter to pass for `slotCount` skill slots; -2 when no chapter has that many.
    int GetUnlockSkillOnWarCountChapterID(int slotCount) const;
};

/// What a chapter pays.
struct Static_ChapterReward_t : TableRow {
    int ChapterID = 0;                            ///< chapter number
    std::vector<int> LevelIDs;                    ///< level that opens each box
    std::vector<std::string> ChapterBoxIDs;       ///< the level boxes
    std::vector<int> FirstPassRewardTypes;        ///< first clear, GoodsType of each reward
    std::vector<std::string> FirstPassRewardIDs;  ///< first clear, ids
    std::vector<int64_t> FirstPassRewardCounts;   ///< first clear, amounts
    std::vector<int> LevelOnceRewardTypes;        ///< every run, GoodsType of each reward
    std::vector<std::string> LevelOnceRewardIDs;  ///< every run, ids
    std::vector<float> LevelOnceRewardCounts;     ///< every run, amounts per level reached
    std::vector<float> LevelOnceRewardCounts2;    ///< the same while the extra ad reward is on
    std::vector<float> LevelAdRewardCounts;       ///< amounts per level of the extra ad reward
    float HookGold = 0;                           ///< idle rate of gold
    float HookDiamond = 0;                        ///< idle rate of diamonds
    float HookCarPiece = 0;                       ///< idle rate of car parts
    float HookCard = 0;                           ///< idle rate of skill cards
    float HookEquipStrength = 0;                  ///< idle rate of power stones
    std::vector<int> LevelRewardTypes;            ///< per level, GoodsType of its reward
    std::vector<std::string> LevelRewardIDs;      ///< per level, id
    std::vector<int64_t> LevelRewardCounts;       ///< per level, amount

    TABLE_COLUMNS(ChapterID, LevelIDs, ChapterBoxIDs, FirstPassRewardTypes, FirstPassRewardIDs, FirstPassRewardCounts,
                  LevelOnceRewardTypes, LevelOnceRewardIDs, LevelOnceRewardCounts, LevelOnceRewardCounts2,
                  LevelAdRewardCounts, HookGold, HookDiamond, HookCarPiece, HookCard, HookEquipStrength,
                  LevelRewardTypes, LevelRewardIDs, LevelRewardCounts)
};

/// Rewards by chapter.
class StaticChapterReward : public KeyedTable<Static_ChapterReward_t, &Static_ChapterReward_t::ChapterID> {
public:
    StaticChapterReward() : KeyedTable("ChapterReward", "ChapterID") {}

    const Static_ChapterReward_t* GetChapterRewardData(int chapterID) const { return Find(chapterID); }
    const Static_ChapterReward_t* GetLastChapterRewardData() const { return Last(); }
};

/// The content of a chapter's progress box.
struct Static_ChapterLevelBox_t : TableRow {
    std::string ID;                           ///< box id
    std::string BoxName;                      ///< note for designers
    std::vector<int> LevelRewardTypes;        ///< GoodsType of each reward
    std::vector<std::string> LevelRewardIDs;  ///< ids
    std::vector<int64_t> LevelRewardCounts;   ///< amounts

    TABLE_COLUMNS(ID, BoxName, LevelRewardTypes, LevelRewardIDs, LevelRewardCounts)
};

/// Progress boxes by id.
class StaticChapterLevelBox : public KeyedTable<Static_ChapterLevelBox_t, &Static_ChapterLevelBox_t::ID> {
public:
    StaticChapterLevelBox() : KeyedTable("ChapterLevelBox", "ID") {}

    const Static_ChapterLevelBox_t* GetChapterBoxData(const std::string& id) const { return Find(id); }
};

/// The extra damage of skills that grow as a chapter goes on.
struct Static_ChapterSkill_t : TableRow {
    int WaveID = 0;      ///< level within the chapter, from 1
    float SkillPct = 0;  ///< added to the damage ratio

    TABLE_COLUMNS(WaveID, SkillPct)
};

/// Skill growth by level number.
class StaticChapterSkill : public KeyedTable<Static_ChapterSkill_t, &Static_ChapterSkill_t::WaveID> {
public:
    StaticChapterSkill() : KeyedTable("ChapterSkill", "WaveID") {}

    const Static_ChapterSkill_t* GetChapterWaveData(int waveID) const { return Find(waveID); }
    const Static_ChapterSkill_t* GetLastChapterWaveData() const { return Last(); }
};

/// A kind of enemy.
struct Static_Enemy_t : TableRow {
    std::string ID;          ///< enemy id
    std::string Title;       ///< note for designers
    std::string Mod;         ///< unit template
    std::string SkillList;   ///< further skills, joined by semicolons
    float HP = 0;            ///< base hit points
    float Speed = 0;         ///< move speed
    float Atk = 0;           ///< base attack
    std::string Name;        ///< display name
    int AI = 0;              ///< unused
    float HPUp = 0;          ///< unused
    float AtkUp = 0;         ///< unused
    float IdleTime = 0;      ///< seconds it waits after appearing
    std::string Icon;        ///< unused
    int ElementType = 0;     ///< unused
    std::string BaseAttack;  ///< skill of the basic attack
    int Type = 0;            ///< EnemyBaseType
    float Shild = 0;         ///< shield
    float Resistance = 0;    ///< debuff resistance
    float Shape = 0;         ///< body size

    TABLE_COLUMNS(ID, Title, Mod, SkillList, HP, Speed, Atk, Name, AI, HPUp, AtkUp, IdleTime, Icon, ElementType,
                  BaseAttack, Type, Shild, Resistance, Shape)
};

/// Enemy kinds by id.
class StaticEnemy : public KeyedTable<Static_Enemy_t, &Static_Enemy_t::ID> {
public:
    StaticEnemy() : KeyedTable("Enemy", "ID") {}

    const Static_Enemy_t* GetEnemyData(const std::string& id) const { return Find(id); }
};

/// One wave of enemies, where the rows of a group make up a level.
struct Static_EnemyGroup_t : TableRow {
    std::string EnemyID;                ///< group id
    int groupIndex = 0;                 ///< number of the wave
    std::vector<std::string> EnemyIDs;  ///< enemy kinds
    std::vector<int> EnemyCounts;       ///< how many of each
    std::vector<int> EnemyLevels;       ///< level of each
    int WaveType = 0;                   ///< what follows the level, 2 the shop and 3 the three cards
    float FrontCD = 0;                  ///< seconds before the wave
    float IntervalCD = 0;               ///< seconds between spawns
    int posIndex = 0;                   ///< unused

    TABLE_COLUMNS(EnemyID, groupIndex, EnemyIDs, EnemyCounts, EnemyLevels, WaveType, FrontCD, IntervalCD, posIndex)
};

/// The waves of all levels.
class StaticEnemyGroup : public ListTable<Static_EnemyGroup_t> {
public:
    StaticEnemyGroup() : ListTable("EnemyGroup") {}

    /// The waves of one level, in order.
    Rows<Static_EnemyGroup_t> GetEnemyGroup_Ts(const std::string& groupID) const;
};

/// The looks that a theme swaps.
struct Static_EnemyCompare_t : TableRow {
    int ThemeID = 0;                         ///< theme
    std::vector<std::string> CurEnemyMods;   ///< enemy templates that are replaced
    std::vector<std::string> ChangeMods;     ///< their replacements
    std::vector<std::string> CurBrickIDs;    ///< brick kinds that are repainted
    std::vector<int> ChangeBrickIconIndexs;  ///< picture number of each, from 1

    TABLE_COLUMNS(ThemeID, CurEnemyMods, ChangeMods, CurBrickIDs, ChangeBrickIconIndexs)
};

/// Swapped looks by theme.
class StaticEnemyCompare : public KeyedTable<Static_EnemyCompare_t, &Static_EnemyCompare_t::ThemeID> {
public:
    StaticEnemyCompare() : KeyedTable("EnemyCompare", "ThemeID") {}

    const Static_EnemyCompare_t* GetEnemyCompareData(int theme) const { return Find(theme); }
    /// The template shown for `model` in a theme; `model` itself when the theme keeps it.
    std::string GetEnemyChangeMode(int theme, const std::string& model) const;
    /// The picture number (from 1) of a brick kind in a theme; -1 when the theme keeps it.
    int GetBrickIconChangeIndex(int theme, const std::string& brickID) const;
};

/// The loaded tables of this family; `StaticDataInterface::Init` fills them.
namespace StaticDataInterface {
const StaticChapter& Chapter();
const StaticEnemyGroup& EnemyGroup();
const StaticEnemy& Enemy();
const StaticEnemyCompare& EnemyCompare();
const StaticChapterLevelBox& ChapterLevelBox();
const StaticChapterReward& ChapterReward();
const StaticChapterSkill& ChapterSkill();
}  // namespace StaticDataInterface

}  // namespace keld
