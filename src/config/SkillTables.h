#pragma once

#include "config/AttributeType.h"
#include "config/ConfigEnums.h"
#include "config/Table.h"

namespace keld {

/// A skill of the player, of equipment, of a prop or of an enemy.
struct Static_Skill_t : TableRow {
    std::string SkillID;           ///< skill id
    std::string SkillName;         ///< display name
    std::string AnisySkillName;    ///< name sent to analytics
    std::string SkillNameBackup;   ///< unused
    int Weight = 0;                ///< unused
    std::string GroupID;           ///< main skill that it belongs to
    int PosArea = 0;               ///< start area of its bullets, 0 the first
    int Quality = 0;               ///< tier of the card
    int IsChapterPct = 0;          ///< grows as the chapter goes on
    int Type = 0;                  ///< 1 card, 3 and 4 from equipment, 2 anything else
    int DemageType = 0;            ///< 1 physical, 2 fire, 3 ice, 4 lightning, 5 poison
    std::string SkillModel;        ///< data asset
    std::string SkillIcon;         ///< picture
    float SkillRatio = 0;          ///< factor on the damage
    float BaseAttack = 0;          ///< damage at level 1
    float BaseAttackUp = 0;        ///< damage per level
    float Duration = 0;            ///< seconds it lasts
    float DurationUp = 0;          ///< seconds per level
    float DamageScope = 0;         ///< area
    float DamageScopeUp = 0;       ///< area growth per level
    std::string ConsumingPropID;   ///< cards paid to level it
    int UnlockType = 0;            ///< 1 by chapter, anything else by purchase
    int UnlockChapterID = 0;       ///< chapter that unlocks it
    int ChooseIntensifyCount = 0;  ///< picks after which its bricks may be offered
    std::string Des;               ///< description
    int IsSave = 0;                ///< 1 is kept with a saved run
    int ChoosePosType = 0;         ///< aims 0 from a start area, 1 at the centre, 2 at the hero
    std::string Remark;            ///< note for designers
    float FrontCD = 0;             ///< seconds before an enemy first uses it
    float CD = 0;                  ///< cooldown
    float Range = 0;               ///< unused

    TABLE_COLUMNS(SkillID, SkillName, AnisySkillName, SkillNameBackup, Weight, GroupID, PosArea, Quality, IsChapterPct,
                  Type, DemageType, SkillModel, SkillIcon, SkillRatio, BaseAttack, BaseAttackUp, Duration, DurationUp,
                  DamageScope, DamageScopeUp, ConsumingPropID, UnlockType, UnlockChapterID, ChooseIntensifyCount, Des,
                  IsSave, ChoosePosType, Remark, FrontCD, CD, Range)
};

/// Skills by id.
class StaticSkill : public KeyedTable<Static_Skill_t, &Static_Skill_t::SkillID> {
public:
    StaticSkill() : KeyedTable("Skill", "SkillID") {}

    const Static_Skill_t* GetSkillData(const std::string& skillID) const { return Find(skillID); }
    const Rows<Static_Skill_t>& GetAllDatas() const { return All(); }
    Rows<Static_Skill_t> GetSkillList(int skillType) const;
    /// The skill cards of a quality.
    Rows<Static_Skill_t> GetSkillListByQuality(int quality) const;
    /// The two bonuses shared by all skills of this skill's damage type: the one per skill on the field, then the
    /// plain one. Empty for a skill without a damage type.
    std::vector<AttributeType> GetCommonSystemAttributeType(const std::string& skillID) const;
};

/// What a skill card unlocks at a level.
struct Static_SkillEntry_t : TableRow {
    std::string EntryID;      ///< entry id
    std::string EntryName;    ///< note for designers
    std::string SkillID;      ///< the skill
    int SkillLv = 0;          ///< level from which it applies
    int ActiveType = 0;       ///< 3 counts only while the skill is on the field
    int EntryType = 0;        ///< 1 attributes, 2 an upgrade, 3 extra bricks
    std::string EffectID;     ///< attribute ids, or an upgrade id
    std::string EffectValue;  ///< amount of each, or the extra bricks
    std::string Des;          ///< description
    std::string Backup;       ///< unused

    TABLE_COLUMNS(EntryID, EntryName, SkillID, SkillLv, ActiveType, EntryType, EffectID, EffectValue, Des, Backup)
};

/// The level perks of all skill cards.
class StaticSkillEntry : public KeyedTable<Static_SkillEntry_t, &Static_SkillEntry_t::EntryID> {
public:
    StaticSkillEntry() : KeyedTable("SkillEntry", "EntryID") {}

    const Static_SkillEntry_t* GetSkillEntryData(const std::string& entryID) const { return Find(entryID); }
    const Rows<Static_SkillEntry_t>& GetAllDatas() const { return All(); }
    /// All perks of a skill and of the members of its group.
    Rows<Static_SkillEntry_t> GetSkillEntryDatasBySkillID(const std::string& skillID) const;
    /// The in-level upgrades that the skill has unlocked at a level.
    std::vector<std::string> GetUnlockThreeChooseBySkillID(const std::string& skillID, int level) const;
    /// The extra bricks of the skill that each wall gets.
    float GetUnlockBrickAddCountDic(const std::string& skillID, int level) const;
    AttributeMap GetUnlockAttrDic(const std::string& skillID, int level) const;
    /// The bonuses of the skill and of each group member, without those that are counted for all skills at once.
    OrderedMap<std::string, AttributeMap> GetUnlockAttrDicMult(const std::string& skillID, int level) const;

private:
    Rows<Static_SkillEntry_t> Unlocked(const std::string& skillID, int level) const;
    std::vector<std::pair<AttributeType, float>> BonusesOf(const Static_SkillEntry_t& entry) const;
};

/// A level of the ladder that all skill cards share.
struct Static_SkillUpLv_t : TableRow {
    int LevelID = 0;             ///< skill level
    int64_t CostShardCount = 0;  ///< cards paid to reach the next
    float BaseAttackUp = 0;      ///< damage growth of the step
    float SkillUp = 0;           ///< growth of all skills' damage
    float DurationUp = 0;        ///< duration growth of the step
    float DamageScopeUp = 0;     ///< area growth of the step
    int64_t CostGoldCount = 0;   ///< gold paid to reach the next

    TABLE_COLUMNS(LevelID, CostShardCount, BaseAttackUp, SkillUp, DurationUp, DamageScopeUp, CostGoldCount)
};

/// The skill level ladder. Its sums cover the steps below the given level.
class StaticSkillUpLv : public KeyedTable<Static_SkillUpLv_t, &Static_SkillUpLv_t::LevelID> {
public:
    StaticSkillUpLv() : KeyedTable("SkillUpLv", "LevelID") {}

    const Static_SkillUpLv_t* GetSkillUpData(int level) const { return Find(level); }
    const Static_SkillUpLv_t* GetLastSkillUpData() const { return Last(); }
    bool IsMaxLv(int level) const { return IsLastKey(level); }
    float GetSkillUpAdd(int level, SkillAttrType type) const;
    float GetAllSKillUpAdd(int level) const;
    /// The cards spent to reach a level.
    int64_t GetCurCostSuiAll(int level) const;
    /// The cards that the whole ladder costs.
    int64_t GetAllCostSui() const;
};

/// The loaded tables of this family; `StaticDataInterface::Init` fills them.
namespace StaticDataInterface {
const StaticSkill& Skill();
const StaticSkillEntry& SkillEntry();
const StaticSkillUpLv& SkillUpLv();
}  // namespace StaticDataInterface

}  // namespace keld
