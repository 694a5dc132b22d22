#pragma once

#include "config/ConfigEnums.h"
#include "config/Table.h"

namespace keld {

/// A tuning value by name.
struct Static_Config_t : TableRow {
    std::string Key;          ///< name of the value
    std::string Value;        ///< the value, lists joined by semicolons
    std::string Description;  ///< note for designers

    TABLE_COLUMNS(Key, Value, Description)
};

/// Typed access to the tuning values. An absent key reads as 0 or empty; a malformed number is logged.
class StaticConfig : public KeyedTable<Static_Config_t, &Static_Config_t::Key> {
public:
    StaticConfig() : KeyedTable("Config", "Key") {}

    const std::string& GetDataById(const std::string& key) const;
    int GetIntDataById(const std::string& key) const;
    int64_t GetLongDataById(const std::string& key) const;
    float GetFloatDataById(const std::string& key) const;
    std::vector<int> GetIntArrayDataById(const std::string& key) const;
    std::vector<int64_t> GetLongArrayDataById(const std::string& key) const;
    std::vector<float> GetFloatArrayDataById(const std::string& key) const;
    std::vector<std::string> GetStringArrayDataById(const std::string& key) const;

private:
    template <class Number>
    Number NumberOf(const std::string& key) const;
    template <class Number>
    std::vector<Number> NumbersOf(const std::string& key) const;
};

/// An item the player can hold or receive.
struct Static_Prop_t : TableRow {
    std::string Id;             ///< item id
    std::string Name;           ///< display name
    int Type = 0;               ///< PropType, which decides how a grant is applied
    int Quality = 0;            ///< frame colour, or the quality of a granted piece
    std::string Parameter;      ///< argument that depends on the type
    std::string TemplateName;   ///< unused
    std::string SmallIcon;      ///< small picture
    std::string BigIcon;        ///< large picture
    std::string Des;            ///< description in the detail dialog
    std::string Remark;         ///< note for designers
    int PropAnalyticsType = 0;  ///< kind reported to analytics, 0 for none

    TABLE_COLUMNS(Id, Name, Type, Quality, Parameter, TemplateName, SmallIcon, BigIcon, Des, Remark, PropAnalyticsType)
};

/// Items by id.
class StaticProp : public KeyedTable<Static_Prop_t, &Static_Prop_t::Id> {
public:
    StaticProp() : KeyedTable("Prop", "Id") {}

    const Static_Prop_t* GetProps(const std::string& id) const { return Find(id); }
    const Rows<Static_Prop_t>& GetAllData() const { return All(); }
};

/// What the shortage dialog offers for an item.
struct Static_PropNotEnough_t : TableRow {
    std::string Id;                         ///< item id, or the shared id of all skill cards
    std::string Name;                       ///< title
    std::string PropNotEngoughGiftID;       ///< gift pack on offer
    std::vector<int> GetMethodTypes;        ///< ToGetPropItemType of each way to get the item
    std::vector<std::string> GetMethodDes;  ///< description of each way

    TABLE_COLUMNS(Id, Name, PropNotEngoughGiftID, GetMethodTypes, GetMethodDes)
};

/// Shortage offers by item id.
class StaticPropNotEnough : public KeyedTable<Static_PropNotEnough_t, &Static_PropNotEnough_t::Id> {
public:
    StaticPropNotEnough() : KeyedTable("PropNotEnough", "Id") {}

    const Static_PropNotEnough_t* GetProps(const std::string& id) const { return Find(id); }
};

/// When a feature opens.
struct Static_Unlock_t : TableRow {
    std::string Key;        ///< feature key
    int Type = 0;           ///< 1 by chapter, 2 by manor level
    std::string Icon;       ///< picture shown when the manor unlocks it
    std::string Parameter;  ///< chapter to pass, or the manor's function id
    std::string Remark;     ///< note for designers

    TABLE_COLUMNS(Key, Type, Icon, Parameter, Remark)
};

/// Unlock conditions by feature key.
class StaticUnlock : public KeyedTable<Static_Unlock_t, &Static_Unlock_t::Key> {
public:
    StaticUnlock() : KeyedTable("Unlock", "Key") {}

    const Static_Unlock_t* GetUnlockValue(const std::string& key) const { return Find(key); }
};

/// One step of the tutorial.
struct Static_Guide_t : TableRow {
    std::string GuideID;          ///< step key
    int ID = 0;                   ///< group of the step
    int Index = 0;                ///< position within the group
    bool IsBegin = false;         ///< whether the step starts its group
    int IsRayCast = 0;            ///< 0 shows the blocking mask
    int ReleaseOperation = 0;     ///< when the step ends, 1 locks and 2 unlocks input
    std::string Remark;           ///< name sent to analytics
    std::string Tip;              ///< text shown
    int RequireStage = 0;         ///< chapter the player must have reached
    std::string OpenMod;          ///< unused
    int RequireGuideGroupID = 0;  ///< group that must be finished first
    int SkipGuideGroupID = 0;     ///< group that this step also finishes
    int SkipStageID = 0;          ///< unused
    int RequireLevel = 0;         ///< unused

    TABLE_COLUMNS(GuideID, ID, Index, IsBegin, IsRayCast, ReleaseOperation, Remark, Tip, RequireStage, OpenMod,
                  RequireGuideGroupID, SkipGuideGroupID, SkipStageID, RequireLevel)
};

/// The tutorial, as numbered groups of steps.
class StaticGuide : public KeyedTable<Static_Guide_t, &Static_Guide_t::GuideID> {
public:
    StaticGuide() : KeyedTable("Guide", "GuideID") {}

    /// The lowest group number, at most 999.
    int GetStartGuideGroupID() const;
    const Static_Guide_t* GetGuideData(int group, int index) const;
    const Static_Guide_t* GetGuideData(const std::string& key) const { return Find(key); }
    /// True when the group has no step after `index`.
    bool IsFinishGuide(int group, int index) const;
    Rows<Static_Guide_t> GetGuideGroup(int group) const;
    const Rows<Static_Guide_t>& GetAllGuideDatas() const { return All(); }
};

/// The daily ways to top up a currency.
struct Static_AdReward_t : TableRow {
    std::string AdID;                   ///< unused
    int AdType = 0;                     ///< AdRewardType
    std::string RewardID;               ///< item given
    int64_t DayRewardCount = 0;         ///< amount of the free daily claim
    int AdCount = 0;                    ///< ad claims a day
    int64_t AdRewardCount = 0;          ///< amount per ad
    int PropChangeCount = 0;            ///< exchanges a day
    std::string PropChangeCosumeID;     ///< item paid per exchange
    int64_t PropChangeCosumeCount = 0;  ///< amount paid per exchange
    int PropChangeGetRewardCount = 0;   ///< amount given per exchange

    TABLE_COLUMNS(AdID, AdType, RewardID, DayRewardCount, AdCount, AdRewardCount, PropChangeCount, PropChangeCosumeID,
                  PropChangeCosumeCount, PropChangeGetRewardCount)
};

/// Top-ups by AdRewardType.
class StaticAdReward : public KeyedTable<Static_AdReward_t, &Static_AdReward_t::AdType> {
public:
    StaticAdReward() : KeyedTable("AdReward", "AdType") {}

    const Static_AdReward_t* GetAdRewardDataByAdType(int adType) const { return Find(adType); }
};

/// A hero's fighting values.
struct Static_Hero_t : TableRow {
    std::string ID;                       ///< hero id
    std::string Name;                     ///< display name
    std::string Res;                      ///< unused
    int SkeletonIndex = 0;                ///< unused
    std::string TemplateName;             ///< unit template
    float Hp = 0;                         ///< hit points at level 1
    float HpUp = 0;                       ///< hit points per level
    float Attack = 0;                     ///< attack at level 1
    float AttackUp = 0;                   ///< attack per level
    float Defence = 0;                    ///< shield at level 1
    float DefenceUp = 0;                  ///< shield per level
    float CommonDamageReduce = 0;         ///< fraction of damage ignored
    float CritProbability = 0;            ///< critical chance
    float CritDamageAddition = 0;         ///< critical multiplier
    float CritProbabilityUp = 0;          ///< critical chance per level
    int OnceAttackCountDefault = 0;       ///< unused
    float OnceAttackIntervalDefault = 0;  ///< unused
    float AttackIntervalDefault = 0;      ///< unused
    std::string DefaultSkillID;           ///< skill of the basic attack
    int OnceAttackCount = 0;              ///< throws per attack
    float OnceAttackInterval = 0;         ///< volley rate, 100 divided by it gives seconds
    float AttackInterval = 0;             ///< seconds between attacks
    std::string Des;                      ///< unused

    TABLE_COLUMNS(ID, Name, Res, SkeletonIndex, TemplateName, Hp, HpUp, Attack, AttackUp, Defence, DefenceUp,
                  CommonDamageReduce, CritProbability, CritDamageAddition, CritProbabilityUp, OnceAttackCountDefault,
                  OnceAttackIntervalDefault, AttackIntervalDefault, DefaultSkillID, OnceAttackCount, OnceAttackInterval,
                  AttackInterval, Des)
};

/// Heroes by id.
class StaticHero : public KeyedTable<Static_Hero_t, &Static_Hero_t::ID> {
public:
    StaticHero() : KeyedTable("Hero", "ID") {}

    const Static_Hero_t* GetHeroData(const std::string& id) const { return Find(id); }
};

/// The loaded tables of this family; `StaticDataInterface::Init` fills them.
namespace StaticDataInterface {
const StaticGuide& Guide();
const StaticConfig& Configs();
const StaticUnlock& Unlock();
const StaticProp& Props();
const StaticHero& Hero();
const StaticAdReward& AdReward();
const StaticPropNotEnough& PropNotEnough();
}  // namespace StaticDataInterface

}  // namespace keld
