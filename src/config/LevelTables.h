#pragma once

#include "config/ConfigEnums.h"
#include "config/Table.h"

namespace keld {

/// The pictures of a kind of brick.
struct Static_Brick_t : TableRow {
    std::string ID;                 ///< brick kind
    std::vector<std::string> Icon;  ///< its pictures, among which themes choose

    TABLE_COLUMNS(ID, Icon)
};

/// Brick kinds by id.
class StaticBrick : public KeyedTable<Static_Brick_t, &Static_Brick_t::ID> {
public:
    StaticBrick() : KeyedTable("Brick", "ID") {}

    const Static_Brick_t* GetBrickGroupData(const std::string& id) const { return Find(id); }
};

/// A wall and its physics.
struct Static_BrickGroup_t : TableRow {
    std::string ID;             ///< wall id
    std::string TemplateName;   ///< wall template
    float Mass = 0;             ///< mass of a brick
    int PropCount = 0;          ///< bricks that carry a random prop
    int PhysicMaterial = 0;     ///< brick material, 0 for the chapter's
    float HorizontalForce = 0;  ///< strength of sideways joints
    float VertialForce = 0;     ///< strength of upright joints

    TABLE_COLUMNS(ID, TemplateName, Mass, PropCount, PhysicMaterial, HorizontalForce, VertialForce)
};

/// Walls by id.
class StaticBrickGroup : public KeyedTable<Static_BrickGroup_t, &Static_BrickGroup_t::ID> {
public:
    StaticBrickGroup() : KeyedTable("BrickGroup", "ID") {}

    const Static_BrickGroup_t* GetBrickGroupData(const std::string& id) const { return Find(id); }
};

/// Something a brick can carry within a level.
struct Static_BrickProp_t : TableRow {
    std::string Id;         ///< prop id
    std::string Name;       ///< display name
    std::string VariantID;  ///< prop that a unit made from it acts as
    int Type = 0;           ///< 1 score, 2 stored skill, 3 skill cast at once, others by id
    int ReleaseType = 0;    ///< ReleaseType, when it takes effect
    int Quality = 0;        ///< sort rank
    std::string Parameter;  ///< skill id or score
    std::string Model;      ///< unit template of a robot or drone
    std::string SmallIcon;  ///< picture in drops and on buttons
    std::string BigIcon;    ///< picture on the brick
    int Interval = 0;       ///< unused
    std::string Des;        ///< what it does
    std::string Remark;     ///< note for designers

    TABLE_COLUMNS(Id, Name, VariantID, Type, ReleaseType, Quality, Parameter, Model, SmallIcon, BigIcon, Interval, Des,
                  Remark)
};

/// Brick props by id.
class StaticBrickProp : public KeyedTable<Static_BrickProp_t, &Static_BrickProp_t::Id> {
public:
    StaticBrickProp() : KeyedTable("BrickProp", "Id") {}

    const Static_BrickProp_t* GetBrickPropData(const std::string& id) const { return Find(id); }
    /// The first prop that carries the skill; empty when none does.
    std::string GetBrickPropIDBySkillID(const std::string& skillID) const;
};

/// A step of the curve from pull strength to real force.
struct Static_ForceLimit_t : TableRow {
    float ForcID = 0;      ///< eased strength from which the step holds, -5 to 5
    float ForceValue = 0;  ///< force on the brick

    TABLE_COLUMNS(ForcID, ForceValue)
};

/// The curve that turns a car's pull, measured against the chapter's par, into a force.
class StaticForceLimit : public KeyedTable<Static_ForceLimit_t, &Static_ForceLimit_t::ForcID> {
public:
    StaticForceLimit() : KeyedTable("ForceLimit", "ForcID") {}

    float GetForceValue(double current, double target) const;
    /// A logistic curve over the logarithm of `value` / `target`, from -5 to 5.
    static double CalcEase(double value, double target, double steepness, double shift);
};

/// An upgrade offered between levels.
struct Static_Intensify_t : TableRow {
    std::string ID;                          ///< upgrade id
    std::string Name;                        ///< title
    int IntensifyType = 0;                   ///< 1 cards only, 2 shop only, 3 both
    int Quality = 0;                         ///< card colour
    std::vector<std::string> Preconditions;  ///< upgrades that must be taken first
    int RandomWeight = 0;                    ///< draw weight
    int SkillSystemType = 0;                 ///< family that draws group by
    std::string EffectTypes;                 ///< 3 gives a prop, 5 changes the hero at once, others last for the run
    std::string EffectIds;                   ///< attribute ids, or one brick prop
    std::string EffectCounts;                ///< value of each
    std::string FactorIds;                   ///< skill it belongs to
    int Score = 0;                           ///< price in the level shop
    int UnlockType = 0;                      ///< 0 by chapter, 1 needs a car skill, 2 by its skill
    int UnlockFactor = 0;                    ///< chapter to pass, or negative when the skill alone is enough
    int AppearType = 0;                      ///< 1 never drawn singly, 2 only drawn singly
    std::string Remarks;                     ///< note for designers
    std::string Describes;                   ///< text on the card
    std::string Icon;                        ///< picture on the card
    std::string EffectAreas;                 ///< what it applies to
    int Round = 0;                           ///< rounds it lasts
    int IsCanMultAdd = 0;                    ///< 0 can be taken only once
    int IsCanByAdGet = 0;                    ///< can be offered for an ad
    int AdGetConditional = 0;                ///< held back until four upgrades of its skill are taken

    TABLE_COLUMNS(ID, Name, IntensifyType, Quality, Preconditions, RandomWeight, SkillSystemType, EffectTypes,
                  EffectIds, EffectCounts, FactorIds, Score, UnlockType, UnlockFactor, AppearType, Remarks, Describes,
                  Icon, EffectAreas, Round, IsCanMultAdd, IsCanByAdGet, AdGetConditional)
};

/// In-level upgrades by id.
class StaticIntensify : public KeyedTable<Static_Intensify_t, &Static_Intensify_t::ID> {
public:
    StaticIntensify() : KeyedTable("Intensify", "ID") {}

    const Static_Intensify_t* GetIntensifyData(const std::string& id) const { return Find(id); }
    const Rows<Static_Intensify_t>& GetAllIntensifyData() const { return All(); }
};

/// The price of refreshing the level shop.
struct Static_IntensifyRefresh_t : TableRow {
    int ID = 0;     ///< refreshes made so far
    int Score = 0;  ///< price of the next

    TABLE_COLUMNS(ID, Score)
};

/// Refresh prices by the number of refreshes made.
class StaticIntensifyRefresh : public KeyedTable<Static_IntensifyRefresh_t, &Static_IntensifyRefresh_t::ID> {
public:
    StaticIntensifyRefresh() : KeyedTable("IntensifyRefresh", "ID") {}

    /// The row of that count; the last row serves all later ones.
    const Static_IntensifyRefresh_t* GetIntensifyData(int refreshCount) const;
};

/// How one upgrade draw fills its slots.
struct Static_Investment_t : TableRow {
    int ID = 0;                             ///< chapter
    int TypeT = 0;                          ///< 1 level shop, 2 three cards
    std::vector<int> InvestmentTypes;       ///< InvestmentType of each slot
    std::vector<std::string> IntensifyIDs;  ///< upgrade of each fixed slot

    TABLE_COLUMNS(ID, TypeT, InvestmentTypes, IntensifyIDs)
};

/// The plans of the upgrade draws of each chapter.
class StaticInvestment : public ListTable<Static_Investment_t> {
public:
    StaticInvestment() : ListTable("Investment") {}

    /// The plan of a chapter's `index`-th shop or card draw. The last plan serves all later draws, and the last
    /// chapter serves those without rows.
    const Static_Investment_t* GetInvestmentData(int chapterID, int index, bool isShop) const;
};

/// The loaded tables of this family; `StaticDataInterface::Init` fills them.
namespace StaticDataInterface {
const StaticBrick& Brick();
const StaticBrickGroup& BrickGroup();
const StaticIntensify& Intensify();
const StaticBrickProp& BrickProp();
const StaticIntensifyRefresh& IntensifyRefresh();
const StaticInvestment& Investment();
const StaticForceLimit& ForceLimit();
}  // namespace StaticDataInterface

}  // namespace keld
