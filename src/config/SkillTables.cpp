/*
 * Answers questions about skills, their level perks and the shared level ladder by filtering or
 * summing loaded rows. The perk getters pick the rows that a level has unlocked, then parse their
 * text columns into numbers. Some perks also depend on the current field through PlayerFacts, so
 * such a result holds only for the moment of the call. The perk code reads the skill table too,
 * for groups and damage types, so both tables must be loaded first.
 */
#include "config/SkillTables.h"

#include "app/util/Utils.h"
#include "config/PlayerFacts.h"
#include "engine/core/Global.h"

namespace keld {
namespace {

constexpr int kSkillCard = 1;
constexpr int kAttributeEntry = 1;
constexpr int kExtraBricksEntry = 3;
constexpr int kActiveOnFieldOnly = 3;

// The level is tested first, so PlayerFacts is asked only about an entry of ActiveType 3 whose
// level is reached.
bool IsUnlocked(const Static_SkillEntry_t& entry, int level) {
    return entry.SkillLv <= level &&
           (entry.ActiveType != kActiveOnFieldOnly || PlayerFacts::Current().IsSkillOnWar(entry.SkillID));
}

bool HasBonuses(const Static_SkillEntry_t& entry) {
    return entry.EntryType == kAttributeEntry && !entry.EffectID.empty();
}

// Integer division drops the last two digits: if Attack were 7, the types 700 to 799 would match.
bool IsAttackPart(AttributeType type) {
    return static_cast<int>(type) / 100 == static_cast<int>(AttributeType::Attack);
}

}  // namespace

Rows<Static_Skill_t> StaticSkill::GetSkillList(int skillType) const {
    return Where([&](const auto& row) { return row.Type == skillType; });
}

Rows<Static_Skill_t> StaticSkill::GetSkillListByQuality(int quality) const {
    return Where([&](const auto& row) { return row.Type == kSkillCard && row.Quality == quality; });
}

std::vector<AttributeType> StaticSkill::GetCommonSystemAttributeType(const std::string& skillID) const {
    using enum AttributeType;
    const Static_Skill_t* skill = Find(skillID);
    // An unknown skill counts as damage type 0 and so gets the empty list.
    switch (skill ? skill->DemageType : 0) {
        case 1: return {PhysicCommonOnWarSkillDamagePct, PhysicCommonSkillDamagePct};
        case 2: return {FireCommonOnWarSkillDamagePct, FireCommonSkillDamagePct};
        case 3: return {IceCommonOnWarSkillDamagePct, IceCommonSkillDamagePct};
        case 4: return {LightCommonOnWarSkillDamagePct, LightCommonSkillDamagePct};
        case 5: return {DuCommonSkillOnWarDamagePct, DuCommonSkillDamagePct};
        default: return {};
    }
}

Rows<Static_SkillEntry_t> StaticSkillEntry::GetSkillEntryDatasBySkillID(const std::string& skillID) const {
    return Where([&](const auto& row) {
        // A row whose skill is absent from the skill table can still match by its own id, but not
        // through a group.
        const Static_Skill_t* owner = StaticDataInterface::Skill().GetSkillData(row.SkillID);
        return row.SkillID == skillID || (owner && owner->GroupID == skillID);
    });
}

Rows<Static_SkillEntry_t> StaticSkillEntry::Unlocked(const std::string& skillID, int level) const {
    return Where([&](const auto& row) { return row.SkillID == skillID && IsUnlocked(row, level); });
}

std::vector<std::pair<AttributeType, float>> StaticSkillEntry::BonusesOf(const Static_SkillEntry_t& entry) const {
    std::vector<std::pair<AttributeType, float>> bonuses;
    if (!HasBonuses(entry)) return bonuses;
    const std::vector<std::string> ids = Utils::ParseStrings(entry.EffectID, ';');
    std::vector<std::string> amounts = Utils::ParseStrings(entry.EffectValue, ';');
    // Keeps amounts[i] valid for every id: three ids with two amounts get an empty third text, and
    // a fourth amount would be dropped.
    amounts.resize(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) {
        const auto id = NumberIn<int>(entry, "EffectID", ids[i]);
        const auto amount = NumberIn<float>(entry, "EffectValue", amounts[i]);
        // A pair with an unreadable half is left out, while the others still count.
        if (id && amount) bonuses.emplace_back(AttributeType{*id}, *amount);
    }
    return bonuses;
}

std::vector<std::string> StaticSkillEntry::GetUnlockThreeChooseBySkillID(const std::string& skillID, int level) const {
    std::vector<std::string> upgrades;
    for (const Static_SkillEntry_t* entry : Unlocked(skillID, level)) {
        if (entry->EntryType != kAttributeEntry) upgrades.push_back(entry->EffectID);
    }
    return upgrades;
}

float StaticSkillEntry::GetUnlockBrickAddCountDic(const std::string& skillID, int level) const {
    float bricks = 0;
    for (const Static_SkillEntry_t* entry : Unlocked(skillID, level)) {
        // Here EffectValue is one number, not a list; a malformed one is logged and adds 0.
        if (entry->EntryType == kExtraBricksEntry)
            bricks += NumberIn<float>(*entry, "EffectValue", entry->EffectValue).value_or(0);
    }
    return bricks;
}

AttributeMap StaticSkillEntry::GetUnlockAttrDic(const std::string& skillID, int level) const {
    AttributeMap sums;
    for (const Static_SkillEntry_t* entry : Unlocked(skillID, level)) {
        for (const auto& [type, amount] : BonusesOf(*entry)) sums[type] += amount;
    }
    return sums;
}

OrderedMap<std::string, AttributeMap> StaticSkillEntry::GetUnlockAttrDicMult(const std::string& skillID,
                                                                             int level) const {
    // The shared types come from the requested skill and are applied to every group member.
    const std::vector<AttributeType> shared = StaticDataInterface::Skill().GetCommonSystemAttributeType(skillID);
    OrderedMap<std::string, AttributeMap> bySkill;
    for (const Static_SkillEntry_t* entry : GetSkillEntryDatasBySkillID(skillID)) {
        if (!HasBonuses(*entry) || !IsUnlocked(*entry, level)) continue;
        // Made before the filter below, so a skill whose bonuses are all left out still appears,
        // with an empty map.
        AttributeMap& sums = bySkill[entry->SkillID];
        for (const auto& [type, amount] : BonusesOf(*entry)) {
            if (!IsAttackPart(type) && std::find(shared.begin(), shared.end(), type) == shared.end())
                sums[type] += amount;
        }
    }
    return bySkill;
}

// The row of the level itself is not counted: on a ladder starting at 1, level 3 adds rows 1 and
// 2, and level 1 gives 0. Rows must ascend, as the sum stops at the first key that reaches the
// level.
float StaticSkillUpLv::GetSkillUpAdd(int level, SkillAttrType type) const {
    switch (type) {
        case SkillAttrType::Hurt: return SumBelow(level, &Static_SkillUpLv_t::BaseAttackUp);
        case SkillAttrType::Duration: return SumBelow(level, &Static_SkillUpLv_t::DurationUp);
        case SkillAttrType::DemageScope: return SumBelow(level, &Static_SkillUpLv_t::DamageScopeUp);
        default: return 0;
    }
}

float StaticSkillUpLv::GetAllSKillUpAdd(int level) const { return SumBelow(level, &Static_SkillUpLv_t::SkillUp); }

int64_t StaticSkillUpLv::GetCurCostSuiAll(int level) const {
    return SumBelow(level, &Static_SkillUpLv_t::CostShardCount);
}

// No int key reaches this limit, so the sum runs through the last row.
int64_t StaticSkillUpLv::GetAllCostSui() const { return SumBelow(INT64_MAX, &Static_SkillUpLv_t::CostShardCount); }

// Each container is made here, on first use, so that only this file compiles its code.
const StaticSkill& StaticDataInterface::Skill() { return Global<StaticSkill>(); }
// Loading and reading both go through these accessors, so they must give the same object on each
// call.
const StaticSkillEntry& StaticDataInterface::SkillEntry() { return Global<StaticSkillEntry>(); }
const StaticSkillUpLv& StaticDataInterface::SkillUpLv() { return Global<StaticSkillUpLv>(); }

}  // namespace keld
