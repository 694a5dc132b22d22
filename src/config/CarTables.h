#pragma once

#include "config/AttributeType.h"
#include "config/Table.h"

namespace keld {

/// A car with its price and base values.
struct Static_Car_t : TableRow {
    std::string ID;                ///< car id
    std::string Name;              ///< display name
    std::string AnysName;          ///< name sent to analytics
    std::string Des;               ///< description
    int UnlockType = 0;            ///< 1 is bought, anything else comes from a gift
    int UnlockChapterID = 0;       ///< chapter to pass before buying
    int ChainCount = 0;            ///< chains per level
    float DestoryChainsTime = 0;   ///< seconds at full force before a stuck chain lets go
    float UserOilAddForce = 0;     ///< base of the oil boost
    float MaxForceTime = 0;        ///< seconds to reach full force
    std::string UnlockPropID;      ///< item paid
    int CosumeDiamod = 0;          ///< amount paid
    int Pull = 0;                  ///< base pull force
    float GlobalForceBonus = 0;    ///< force fraction it gives to all cars
    float GlobalForceBonusUp = 0;  ///< that fraction per level
    std::string BrickPropID;       ///< brick prop of its skill
    int SkillUseCount = 0;         ///< skill uses per level
    std::string Res;               ///< picture in the garage
    int SkeletonIndex = 0;         ///< look on the car screens
    std::string TemplateName;      ///< car template

    TABLE_COLUMNS(ID, Name, AnysName, Des, UnlockType, UnlockChapterID, ChainCount, DestoryChainsTime, UserOilAddForce,
                  MaxForceTime, UnlockPropID, CosumeDiamod, Pull, GlobalForceBonus, GlobalForceBonusUp, BrickPropID,
                  SkillUseCount, Res, SkeletonIndex, TemplateName)
};

/// Cars in garage order.
class StaticCar : public KeyedTable<Static_Car_t, &Static_Car_t::ID> {
public:
    StaticCar() : KeyedTable("Car", "ID") {}

    const Static_Car_t* GetCarData(const std::string& id) const { return Find(id); }
    const Rows<Static_Car_t>& GetAllCarData() const { return All(); }
};

/// What a car gains at a level.
struct Static_CarEntry_t : TableRow {
    std::string EntryID;    ///< entry id
    std::string EntryName;  ///< title
    std::string Icon;       ///< picture
    std::string Des;        ///< description
    std::string CarID;      ///< the car
    int UnlockCarLv = 0;    ///< level from which it applies
    int EntryType = 0;      ///< 1 replaces the skill, 2 adds an attribute
    std::string EffectID;   ///< new skill id, or attribute id
    std::string FactorID;   ///< unused
    float EffectValue = 0;  ///< amount of the attribute

    TABLE_COLUMNS(EntryID, EntryName, Icon, Des, CarID, UnlockCarLv, EntryType, EffectID, FactorID, EffectValue)
};

/// The level perks of all cars.
class StaticCarEntry : public KeyedTable<Static_CarEntry_t, &Static_CarEntry_t::EntryID> {
public:
    StaticCarEntry() : KeyedTable("CarEntry", "EntryID") {}

    const Static_CarEntry_t* GetCarEntryData(const std::string& id) const { return Find(id); }
    Rows<Static_CarEntry_t> GetAllCarEntryList(const std::string& carID) const;
    Rows<Static_CarEntry_t> GetHaveUnlockCarEntryList(const std::string& carID, int level) const;
    /// The summed attribute perks of a car at a level.
    AttributeMap GetCarEntryAttr(const std::string& carID, int level) const;
    /// The car's button skill at a level; empty when the car or its prop is unknown.
    std::string GetUnlockSkillID(const std::string& carID, int level) const;
    /// True when a perk of any car swaps this skill in.
    bool JudgeIsCarMainSkill(const std::string& skillID) const;
};

/// The price of a car level.
struct Static_CarUpLv_t : TableRow {
    int LevelID = 0;            ///< car level
    int64_t CostGoldCount = 0;  ///< car parts paid to reach the next level

    TABLE_COLUMNS(LevelID, CostGoldCount)
};

/// The car level ladder.
class StaticCarUpLv : public KeyedTable<Static_CarUpLv_t, &Static_CarUpLv_t::LevelID> {
public:
    StaticCarUpLv() : KeyedTable("CarUpLv", "LevelID") {}

    const Static_CarUpLv_t* GetLevelData(int level) const { return Find(level); }
    bool IsMaxLv(int level) const { return IsLastKey(level); }
};

/// A roadside event with two options.
struct Static_CarEvent_t : TableRow {
    int BubbleId = 0;               ///< event id
    std::string Remarks;            ///< note for designers
    int EventType = 0;              ///< unused
    int TriggerWeight = 0;          ///< draw weight
    int InorgeAdTriggerWeight = 0;  ///< draw weight for ad-free players
    int UnlockMinChapterID = 0;     ///< drawn after this chapter
    int UnlockMaxChapterID = 0;     ///< drawn up to this chapter
    int Reward1Type = 0;            ///< first option, GoodsType
    std::string Reward1ID;          ///< first option, id
    int64_t Reward1Count = 0;       ///< first option, amount
    int Reward2Type = 0;            ///< second option, GoodsType
    std::string Reward2ID;          ///< second option, id
    int64_t Reward2Count = 0;       ///< second option, amount
    std::string Icon;               ///< unused
    std::string Describe;           ///< the story
    std::string OptionDescribe1;    ///< text of the first option
    std::string OptionDescribe2;    ///< text of the second option
    std::string RewardDes;          ///< unused

    TABLE_COLUMNS(BubbleId, Remarks, EventType, TriggerWeight, InorgeAdTriggerWeight, UnlockMinChapterID,
                  UnlockMaxChapterID, Reward1Type, Reward1ID, Reward1Count, Reward2Type, Reward2ID, Reward2Count, Icon,
                  Describe, OptionDescribe1, OptionDescribe2, RewardDes)
};

/// Roadside events by id.
class StaticCarEvent : public KeyedTable<Static_CarEvent_t, &Static_CarEvent_t::BubbleId> {
public:
    StaticCarEvent() : KeyedTable("CarEvent", "BubbleId") {}

    const Static_CarEvent_t* GetCarEvent(int id) const { return Find(id); }
    const Rows<Static_CarEvent_t>& GetAllCarEventData() const { return All(); }
};

/// The loaded tables of this family; `StaticDataInterface::Init` fills them.
namespace StaticDataInterface {
const StaticCar& Car();
const StaticCarUpLv& CarUpLv();
const StaticCarEntry& CarEntry();
const StaticCarEvent& CarEvent();
}  // namespace StaticDataInterface

}  // namespace keld
