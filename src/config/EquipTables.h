#pragma once

#include "config/ConfigEnums.h"
#include "config/Table.h"

namespace keld {

/// A piece of equipment.
struct Static_Equip_t : TableRow {
    std::string Id;                                        ///< equipment id
    std::string Name;                                      ///< display name
    std::string AnysicName;                                ///< name sent to analytics
    int Position = 0;                                      ///< EquipType
    int Type = 0;                                          ///< 1 wearable, 2 merge material
    float AttributeValue = 0;                              ///< base of the slot's main value
    std::vector<std::string> BaseEffectIDs;                ///< entries that add attributes
    std::vector<std::string> BaseEffectUnlockQualitys;     ///< quality from which each is active
    std::vector<std::string> SpecialEffectIDs;             ///< entries that grant props
    std::vector<std::string> SpecialEffectUnlockQualitys;  ///< quality from which each is active
    std::string SSSEffectID;                               ///< top entry of an S piece
    std::string Icon;                                      ///< picture
    int Weights = 0;                                       ///< draw weight
    std::string Des;                                       ///< description

    TABLE_COLUMNS(Id, Name, AnysicName, Position, Type, AttributeValue, BaseEffectIDs, BaseEffectUnlockQualitys,
                  SpecialEffectIDs, SpecialEffectUnlockQualitys, SSSEffectID, Icon, Weights, Des)
};

/// Equipment by id.
class StaticEquip : public KeyedTable<Static_Equip_t, &Static_Equip_t::Id> {
public:
    StaticEquip() : KeyedTable("Equip", "Id") {}

    const Static_Equip_t* GetEquipData(const std::string& id) const { return Find(id); }
    const Rows<Static_Equip_t>& GetAllEquipData() const { return All(); }
    /// Draws a wearable piece by weight: an S piece for `QualityS`, else an ordinary one. Empty when there is none.
    std::string GetRandomEquipID(EquipRanomType type = EquipRanomType::None) const;
    /// The merge material of a position; empty when there is none.
    std::string GetTargetEquipID(int position) const;
};

/// An entry that a piece of equipment carries.
struct Static_EquipAttribute_t : TableRow {
    std::string ID;                  ///< entry id
    int Quality = 0;                 ///< tier
    int AreaType = 0;                ///< EquipAttrAreaType
    std::string EffectArea;          ///< unused
    std::string PropID;              ///< brick prop granted
    std::vector<int> EffectId;       ///< attribute ids
    std::vector<float> EffectValue;  ///< amount of each, or copies of the prop
    std::string Des;                 ///< description
    std::string Remark;              ///< note for designers

    TABLE_COLUMNS(ID, Quality, AreaType, EffectArea, PropID, EffectId, EffectValue, Des, Remark)
};

/// Equipment entries by id.
class StaticEquipAttribute : public KeyedTable<Static_EquipAttribute_t, &Static_EquipAttribute_t::ID> {
public:
    StaticEquipAttribute() : KeyedTable("EquipAttribute", "ID") {}

    const Static_EquipAttribute_t* GetEquipAttributeData(const std::string& id) const { return Find(id); }
    const Static_EquipAttribute_t* GetRandomEquipAttributeByQuality(int quality) const;
};

/// How an entry improves with the quality of its piece.
struct Static_EquipSkillChange_t : TableRow {
    std::string ID;                          ///< base entry
    int Type = 0;                            ///< 1 marks equipment skills
    std::vector<std::string> EquipQuality;   ///< qualities, lowest first
    std::vector<std::string> ChangeEntryID;  ///< entry that stands in from each quality

    TABLE_COLUMNS(ID, Type, EquipQuality, ChangeEntryID)
};

/// Entry improvements by base entry.
class StaticEquipSkillChange : public KeyedTable<Static_EquipSkillChange_t, &Static_EquipSkillChange_t::ID> {
public:
    StaticEquipSkillChange() : KeyedTable("EquipSkillChange", "ID") {}

    const Static_EquipSkillChange_t* GetEquipSkillChange(const std::string& entryID) const { return Find(entryID); }
    /// The entry that stands in for `entryID` on a piece of that quality.
    std::string GetExchangeEntryID(const std::string& entryID, const std::string& quality) const;
    /// The next quality at which the entry improves; empty when there is none.
    std::string GetNextEntryUnlockQuality(const std::string& entryID, const std::string& quality) const;
    /// The place (from 1) of `entryID` among the improvements of `originEntryID`: 0 when it is not one of them, 1
    /// when the origin never improves.
    int GetEntryLevel(const std::string& entryID, const std::string& originEntryID) const;
    /// The props granted by all entries of a family and their improvements.
    std::vector<std::string> GetAllEquipSkillIDsByType(int type) const;
};

/// A step of the quality ladder, lowest first.
struct Static_EquipSynthesis_t : TableRow {
    std::string EquipQualityID;            ///< step id
    int EquipQuality = 0;                  ///< tier
    int NeedType = 0;                      ///< a merge takes 1 the same piece, 2 the same slot, 3 the listed pieces
    std::vector<std::string> TargetEquip;  ///< the listed pieces
    int NeedCount = 0;                     ///< pieces consumed
    int RewardEquipCount = 0;              ///< materials handed back on a reset
    float AttributeValue = 0;              ///< fraction added to the main value
    std::string QualityName;               ///< display name

    TABLE_COLUMNS(EquipQualityID, EquipQuality, NeedType, TargetEquip, NeedCount, RewardEquipCount, AttributeValue,
                  QualityName)
};

/// The quality ladder.
class StaticEquipSynthesis : public KeyedTable<Static_EquipSynthesis_t, &Static_EquipSynthesis_t::EquipQualityID> {
public:
    StaticEquipSynthesis() : KeyedTable("EquipSynthesis", "EquipQualityID") {}

    const Static_EquipSynthesis_t* GetEquipSynthesisByEquipQualityID(const std::string& quality) const {
        return Find(quality);
    }
    /// The rank of a step, from 0; -1 for an unknown one.
    int GetIndex(const std::string& quality) const { return IndexOfKey(quality); }
    /// The first step of the same tier.
    const Static_EquipSynthesis_t* GetFirstEquipSynthesisByEquipQualityID(const std::string& quality) const;
    /// The step above; the top step is followed by itself.
    const Static_EquipSynthesis_t* GetNextEquipSynthesisByEquipQualityID(const std::string& quality) const;
    /// The position of a step within its tier, from 0.
    int GetCurQualityStage(const std::string& quality) const;
    bool JudgeIsMaxQuality(const std::string& quality) const { return IsLastKey(quality); }
    /// Draws one of the five droppable qualities by the configured weights.
    std::string GetRandomEquipQuality() const;
};

/// A kind of equipment slot.
struct Static_EquipPosition_t : TableRow {
    int Id = 0;                   ///< EquipType
    std::string Name;             ///< display name
    std::string Drawing;          ///< unused
    std::string AttributeName;    ///< name of the main value
    int AttributeType = 0;        ///< attribute part that holds the main value
    int CaluteAttributeType = 0;  ///< attribute that it adds to

    TABLE_COLUMNS(Id, Name, Drawing, AttributeName, AttributeType, CaluteAttributeType)
};

/// Slot kinds by EquipType.
class StaticEquipPosition : public KeyedTable<Static_EquipPosition_t, &Static_EquipPosition_t::Id> {
public:
    StaticEquipPosition() : KeyedTable("EquipPosition", "Id") {}

    const Static_EquipPosition_t* GetEquipPosition(int position) const { return Find(position); }
};

/// A level of an equipment slot.
struct Static_EquipSlotUp_t : TableRow {
    int Level = 0;         ///< slot level
    int CostPaper = 0;     ///< power stones paid to reach the next
    float WeaponPct = 0;   ///< gain of the weapon slot
    float ShoePct = 0;     ///< gain of the decoration slots
    float ClothesPct = 0;  ///< gain of the clothing slot
    float ToolPct = 0;     ///< gain of the tool slots

    TABLE_COLUMNS(Level, CostPaper, WeaponPct, ShoePct, ClothesPct, ToolPct)
};

/// The slot level ladder.
class StaticEquipSlotUp : public KeyedTable<Static_EquipSlotUp_t, &Static_EquipSlotUp_t::Level> {
public:
    StaticEquipSlotUp() : KeyedTable("EquipSlotUp", "Level") {}

    const Static_EquipSlotUp_t* GetEquipSlotUpDataByLevel(int level) const { return Find(level); }
    int GetSlotMaxLv() const { return LastKey(); }
    bool IsEquipSlotMaxLv(int level) const { return IsLastKey(level); }
    /// What the steps below `level` add to the main value of a slot.
    float GetEquipSlotLvAdd(int level, EquipType type) const;
};

/// A stage of an equipment slot.
struct Static_EquipStage_t : TableRow {
    int Stage = 0;      ///< slot stage
    int CostPaper = 0;  ///< blueprints paid to reach the next

    TABLE_COLUMNS(Stage, CostPaper)
};

/// The slot stage ladder.
class StaticEquipStage : public KeyedTable<Static_EquipStage_t, &Static_EquipStage_t::Stage> {
public:
    StaticEquipStage() : KeyedTable("EquipStage", "Stage") {}

    const Static_EquipStage_t* GetEquipStageData(int stage) const { return Find(stage); }
    int GetMaxStage() const { return LastKey(); }
    bool IsEquipSlotMaxStage(int stage) const { return IsLastKey(stage); }
};

/// A suit of S equipment that the shop features in turn.
struct Static_EquipGroup_t : TableRow {
    std::string SuitId;                       ///< suit id
    std::string Name;                         ///< display name
    std::vector<std::string> IncludeEquipID;  ///< its pieces

    TABLE_COLUMNS(SuitId, Name, IncludeEquipID)
};

/// Suits in the order in which they are featured.
class StaticEquipGroup : public KeyedTable<Static_EquipGroup_t, &Static_EquipGroup_t::SuitId> {
public:
    StaticEquipGroup() : KeyedTable("EquipGroup", "SuitId") {}

    const Static_EquipGroup_t* GetEquipGroupBySuitID(const std::string& suitID) const { return Find(suitID); }
    /// The suit featured next: the first for an empty id, the one before it for the last suit.
    std::string GetNextEquipGroupBySuitID(const std::string& suitID) const;
};

/// The loaded tables of this family; `StaticDataInterface::Init` fills them.
namespace StaticDataInterface {
const StaticEquip& Equip();
const StaticEquipAttribute& EquipAttribute();
const StaticEquipPosition& EquipPosition();
const StaticEquipSlotUp& EquipSlotUp();
const StaticEquipSynthesis& EquipSynthesis();
const StaticEquipSkillChange& EquipSkillChange();
const StaticEquipStage& EquipStage();
const StaticEquipGroup& EquipGroup();
}  // namespace StaticDataInterface

}  // namespace keld
