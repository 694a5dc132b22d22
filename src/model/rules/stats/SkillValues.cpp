/*
 * Works out a skill's damage, duration and scope from its table row, its level and the player's
 * growth, leaving out what a run adds. The damage getters find the row and pass it to Damage,
 * which takes the hero's base attack for the normal attack and CardDamage for an owned skill, then
 * applies the remote coefficient and the ratio. The level travels as a parameter, and the helpers
 * ending in "With" put it in place of the owned one, so a preview and a fight share the same
 * arithmetic. Bonuses tied to a damage type are looked up through BonusOf.
 */
#include "model/rules/stats/SkillValues.h"

#include <algorithm>
#include <array>

#include "app/remote/RemoteConfigLoader.h"
#include "config/SkillTables.h"
#include "engine/core/Logging.h"
#include "model/record/UserModel.h"
#include "model/rules/equip/EquipStats.h"
#include "model/rules/progress/Progress.h"
#include "model/rules/stats/Attributes.h"
#include "model/rules/stats/BattleStats.h"
#include "model/rules/stats/GrowthStats.h"

namespace keld::GameFunction {

namespace {

constexpr int kIceDamageType = 3;

struct DamageTypeBonus {
    AttributeType common;
    AttributeType perSkillOnField;
};

// Damage types count from 1, so type 3 takes the third row, the ice one; the order of the rows is
// therefore part of the rule. Any type outside 1 to 5 gives null, which callers treat as no bonus.
const DamageTypeBonus* BonusOf(int damageType) {
    static constexpr std::array<DamageTypeBonus, 5> kBonuses = {{
        {AttributeType::PhysicCommonSkillDamagePct, AttributeType::PhysicCommonOnWarSkillDamagePct},
        {AttributeType::FireCommonSkillDamagePct, AttributeType::FireCommonOnWarSkillDamagePct},
        {AttributeType::IceCommonSkillDamagePct, AttributeType::IceCommonOnWarSkillDamagePct},
        {AttributeType::LightCommonSkillDamagePct, AttributeType::LightCommonOnWarSkillDamagePct},
        {AttributeType::DuCommonSkillDamagePct, AttributeType::DuCommonSkillOnWarDamagePct},
    }};
    return damageType >= 1 && damageType <= std::ssize(kBonuses) ? &kBonuses[damageType - 1] : nullptr;
}

// Depends on the chapter in the player's records, so the same skill can have another damage value
// after that changes.
float RemoteSkillCoefficient() {
    return RemoteConfigLoader::Instance()->mRemoteConfigLevelDifficulty.GetSkillCoefficientValue(
        UserModel::Instance().mChapterID);
}

/// The bonuses of the level entries of the skills on the field, with `skillID` at `level`.
AttributeMap OnWarEntriesWith(const std::string& skillID, int level) {
    AttributeMap attributes;
    // `level` has an effect only if `skillID` is on the field; the other skills keep their owned
    // levels.
    for (const std::string& id : UserModel::Instance().mOnWarSkillIDs) {
        AddAttributes(attributes, StaticDataInterface::SkillEntry().GetUnlockAttrDic(
                                      id, id == skillID ? level : GetOwnedSkillLevel(id)));
    }
    return attributes;
}

/// The bonus that the levels of the owned skills give to every skill, with `skillID` at `level`.
float AllSkillAttackPctWith(const std::string& skillID, int level) {
    float sum = 0.0f;
    for (const auto& [id, skill] : UserModel::Instance().mSkillInfoDic) {
        // The owned level decides whether a skill counts, so passing a `level` for one that is
        // still at 0 adds nothing.
        if (skill.level > 0)
            sum += StaticDataInterface::SkillUpLv().GetAllSKillUpAdd(id == skillID ? level : skill.level);
    }
    return sum;
}

// Wherever the card's own level counts, in its growth, its entries and the bonus that its level gives every skill,
// `level` stands in for it, so that the damage at the next level is what an upgrade then gives.
float CardDamage(const Static_Skill_t& skill, int level) {
    const float base = skill.BaseAttack;
    const float attackPct = GetTalentTreeAttr(kHeroArea).Get(AttributeType::AttackPct) +
                            GetManorUnlockAttr(kManorHeroArea).Get(AttributeType::AttackPct) +
                            GetEquipMainAttr().Get(AttributeType::AttackPct);
    // Percentages apply to the base alone, not to the growth per level. With base 100, a level
    // bonus of 0.2, BaseAttackUp 10, level 3 and attackPct 0.5, this is 20 + 100 + 20 + 50 = 190.
    const float grown = StaticDataInterface::SkillUpLv().GetSkillUpAdd(level, SkillAttrType::Hurt) * base + base +
                        skill.BaseAttackUp * static_cast<float>(level - 1) + base * attackPct;

    const AttributeMap equipment = GetAllEquipUnlockEntryAttr();
    const AttributeMap own = StaticDataInterface::SkillEntry().GetUnlockAttrDic(skill.SkillID, level);
    // The bonuses from here on are summed before they multiply: 0.1 and 0.2 give a factor of 1.3,
    // not 1.32.
    float factor = 1.0f + own.Get(AttributeType::SkillDamageRatioPct);
    factor += GetCommonSystemTypeSkillAddPct(skill.DemageType, OnWarEntriesWith(skill.SkillID, level));
    // This is the attack bonus of the equipment's unlocked entries; that of its main attribute is
    // already part of `grown`.
    factor += equipment.Get(AttributeType::AttackPct);
    factor += GetCommonSystemTypeSkillAddPct(skill.DemageType, equipment);
    factor += GetCommonSystemTypeCountSkillAddPct(skill.DemageType, equipment);
    factor += AllSkillAttackPctWith(skill.SkillID, level);
    return grown * factor;
}

float Damage(const Static_Skill_t& skill, int level, float pct) {
    const bool isNormalAttack = skill.SkillID == kNormalAttackSkillID;
    // A skill that the player does not own yields the plain base attack, to which neither the
    // remote coefficient nor `pct` is applied.
    if (!isNormalAttack && !UserModel::Instance().mSkillInfoDic.Contains(skill.SkillID)) return GetPlayBaseAttack();
    const float damage = isNormalAttack ? GetPlayBaseAttack() : CardDamage(skill, level);
    // Damage 200 with a coefficient of 0.1 and a `pct` of 0.5 gives 200 x 1.1 x 0.5 = 110.
    return damage * (1.0f + RemoteSkillCoefficient()) * pct;
}

}  // namespace

AttributeMap GetSkillEntryAttrDic(const std::string& skillID) {
    return StaticDataInterface::SkillEntry().GetUnlockAttrDic(skillID, GetOwnedSkillLevel(skillID));
}

AttributeMap GetAllSkillEntryAttrDic() { return OnWarEntriesWith(std::string(), 0); }

float GetCommonSystemTypeSkillAddPct(int damageType, const AttributeMap& attributes) {
    const DamageTypeBonus* bonus = BonusOf(damageType);
    return bonus ? attributes.Get(bonus->common) : 0.0f;
}

float GetCommonSystemTypeCountSkillAddPct(int damageType, const AttributeMap& attributes) {
    const DamageTypeBonus* bonus = BonusOf(damageType);
    if (!bonus) return 0.0f;
    const auto onField = std::ranges::count_if(UserModel::Instance().mOnWarSkillIDs, [&](const std::string& skillID) {
        const auto* skill = StaticDataInterface::Skill().GetSkillData(skillID);
        return skill && skill->DemageType == damageType;
    });
    // A bonus of 0.05 with three skills of the type on the field gives 0.15. Skills without a row
    // are not counted.
    return attributes.Get(bonus->perSkillOnField) * static_cast<float>(onField);
}

std::vector<AttributeType> GetCommonSystemAttributeType(const std::string& skillID) {
    const auto* skill = StaticDataInterface::Skill().GetSkillData(skillID);
    const DamageTypeBonus* bonus = skill ? BonusOf(skill->DemageType) : nullptr;
    if (!bonus) return {};
    return {bonus->perSkillOnField, bonus->common};
}

float GetAllSkillAttackPct() { return AllSkillAttackPctWith(std::string(), 0); }

float GetAllSkillAttackPct(const std::string& skillID) {
    const SkillInfo* skill = UserModel::Instance().mSkillInfoDic.Find(skillID);
    // For a skill that is not owned or still at level 0 there is no next level to preview, so the
    // present sum is returned.
    return skill && skill->level > 0 ? AllSkillAttackPctWith(skillID, skill->level + 1) : GetAllSkillAttackPct();
}

float GetSkillNoInBattleAttack(const std::string& skillID, float pct) {
    const auto* skill = StaticDataInterface::Skill().GetSkillData(skillID);
    return skill ? Damage(*skill, GetOwnedSkillLevel(skillID), pct) : 0.0f;
}

float GetSkillBaseAttack(const std::string& skillID, float pct) { return GetSkillNoInBattleAttack(skillID, pct); }

float GetSkillNoInBattleAttackPassLv(const std::string& skillID, int level) {
    const auto* skill = StaticDataInterface::Skill().GetSkillData(skillID);
    if (!skill) return 0.0f;
    LogDebug("远程修改技能伤害系数{0}", RemoteSkillCoefficient());
    // The ratio comes from the skill's own row, whereas GetSkillNoInBattleAttack leaves it to the
    // caller.
    return Damage(*skill, level, skill->SkillRatio);
}

OrderedMap<SkillAttrType, float> GetSkillBaseAttr(const std::string& skillID, int level) {
    OrderedMap<SkillAttrType, float> values;
    const auto* own = StaticDataInterface::Skill().GetSkillData(skillID);
    // A skill in a group takes its ratio, duration and scope from the row that the GroupID names.
    // Damage still gets the skill's own row, because ownership and entries are looked up by its
    // own id. `own` cannot be null once `row` is set.
    const auto* row = own && !own->GroupID.empty() ? StaticDataInterface::Skill().GetSkillData(own->GroupID) : own;
    if (!row) {
        LogError("The skill '{}', or the group that it belongs to, has no row", skillID);
        return values;
    }

    const AttributeMap entries = StaticDataInterface::SkillEntry().GetUnlockAttrDic(skillID, level);
    // An ice skill with a ratio of 0 gets no damage value at all, while another type with that
    // ratio is listed with its computed value.
    const bool onlyChills = row->DemageType == kIceDamageType && row->SkillRatio == 0.0f;
    if (row->BaseAttack != 0.0f && !onlyChills) values[SkillAttrType::Hurt] = Damage(*own, level, row->SkillRatio);
    // A value whose column is 0 is left out of the map instead of being stored as 0, so readers
    // have to expect missing keys.
    if (row->Duration != 0.0f) {
        values[SkillAttrType::Duration] = GetSkillDuration(*row, level) + entries.Get(AttributeType::BuffDurationBase);
    }
    if (row->DamageScope != 0.0f) {
        // With DamageScope 2, a level bonus of 0.1, DamageScopeUp 0.05 and level 3, the scope is
        // 0.2 + 2 x 1.1 = 2.4. An entry bonus of 0.25 then raises it to 3.
        const float scope =
            StaticDataInterface::SkillUpLv().GetSkillUpAdd(level, SkillAttrType::DemageScope) * row->DamageScope +
            row->DamageScope * (1.0f + row->DamageScopeUp * static_cast<float>(level - 1));
        values[SkillAttrType::DemageScope] = scope * (1.0f + entries.Get(AttributeType::BulletShapeAdditionPct));
    }
    return values;
}

float GetSkillDuration(const Static_Skill_t& skill, int level) {
    // With Duration 4, a level bonus of 0.25, DurationUp 0.5 and level 3, this is 1 + 4 + 1 = 6
    // seconds. At level 1 the last term vanishes.
    return StaticDataInterface::SkillUpLv().GetSkillUpAdd(level, SkillAttrType::Duration) * skill.Duration +
           skill.Duration + skill.DurationUp * static_cast<float>(level - 1);
}

float GetSkillBaseDamageScope(const std::string& skillID) {
    const auto* skill = StaticDataInterface::Skill().GetSkillData(skillID);
    if (!skill) return 0.0f;
    const int level = GetOwnedSkillLevel(skillID);
    // Only the growth is returned, without DamageScope itself: scope 2, a level bonus of 0.1,
    // DamageScopeUp 0.05 and level 3 give 0.2 + 0.1 = 0.3.
    return StaticDataInterface::SkillUpLv().GetSkillUpAdd(level, SkillAttrType::DemageScope) * skill->DamageScope +
           skill->DamageScopeUp * static_cast<float>(level - 1);
}

}  // namespace keld::GameFunction
