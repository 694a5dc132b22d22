/*
 * Assembles the hero's and the car's numbers from the config tables and the player's records, and
 * copies the set-up with which a chapter starts. An attribute map begins as a full map of zeros,
 * takes in the columns of its table row and then the bonuses of equipment, talents and manor.
 * Attack goes its own way: GetPlayBaseAttack folds its bonuses into one number, which
 * GetPlayerAttr stores as a finished base. Nothing is cached here, so a result reflects the
 * records at the time of the call.
 */
#include "model/rules/stats/BattleStats.h"

#include "config/CarTables.h"
#include "config/GeneralTables.h"
#include "engine/core/Logging.h"
#include "model/ActiveRun.h"
#include "model/record/UserModel.h"
#include "model/rules/equip/EquipStats.h"
#include "model/rules/progress/Progress.h"
#include "model/rules/shop/Vip.h"
#include "model/rules/stats/Attributes.h"
#include "model/rules/stats/GrowthStats.h"
#include "model/rules/stats/SkillValues.h"

namespace keld::GameFunction {

namespace {

const Static_Hero_t* HeroRow(const std::string& heroID) {
    const auto* hero = StaticDataInterface::Hero().GetHeroData(heroID);
    if (!hero) LogError("The hero '{}' has no row", heroID);
    return hero;
}

void AddHeroColumns(AttributeMap& attributes, const Static_Hero_t& hero) {
    // The "Up" columns are paid per level above the first: a hero at level 5 gets them four times.
    // A hero without a record gets none, which equals level 1.
    const auto* owned = UserModel::Instance().mHeroInfos.Find(hero.ID);
    // In floats, so that a level that only a damaged save holds cannot overflow.
    const float raises = owned ? static_cast<float>(owned->level) - 1 : 0;
    attributes[AttributeType::CritProbabilityBase] += hero.CritProbability + hero.CritProbabilityUp * raises;
    attributes[AttributeType::MaxHpBase] += hero.Hp + hero.HpUp * raises;
    attributes[AttributeType::CurShieldBase] += hero.Defence + hero.DefenceUp * raises;
    attributes[AttributeType::OnceThrowCountBase] += static_cast<float>(hero.OnceAttackCount);
    attributes[AttributeType::CritDamageAdditionBase] += hero.CritDamageAddition;
    attributes[AttributeType::CommonDamageReduceBase] += hero.CommonDamageReduce;
}

// 0 stands for a car that is not owned; the car entry lookups receive it like any other level.
int OwnedCarLevel(const std::string& carID) {
    const CarInfo* car = UserModel::Instance().mCarInfoDic.Find(carID);
    return car ? car->level : 0;
}

}  // namespace

float GetAllSkillEntryNormalAttack() {
    const UserModel& user = UserModel::Instance();
    float sum = 0.0f;
    for (const std::string& skillID : user.mOnWarSkillIDs) {
        // A skill without a record must be skipped here, because GetSkillEntryAttrDic would give
        // it the entries of level 1.
        if (user.mSkillInfoDic.Contains(skillID))
            sum += GetSkillEntryAttrDic(skillID).Get(AttributeType::NormalAttackPct);
    }
    return sum;
}

// Works for the hero on the field, not for one that the caller names. If that hero has no row, its
// attack counts as 0 and only the flat bonus from growth remains.
float GetPlayBaseAttack() {
    const auto* hero = HeroRow(UserModel::Instance().mOnWarHeroID);
    const float attack = hero ? hero->Attack : 0.0f;
    const AttributeMap growth = GetCompoundAttr(GetTalentTreeAttr(kHeroArea), GetManorUnlockAttr(kManorHeroArea));
    const float attackFactor =
        1.0f + growth.Get(AttributeType::AttackPct) + GetEquipMainAttr().Get(AttributeType::AttackPct);
    const float entryFactor =
        1.0f + GetAllEquipUnlockEntryAttr().Get(AttributeType::NormalAttackPct) + GetAllSkillEntryNormalAttack();
    // The flat bonus is raised by the entry factor but not by the attack factor. With attack 100,
    // attack bonuses of 0.5, a flat 20 and entry bonuses of 0.2, the result is (20 + 100 x 1.5) x
    // 1.2 = 204.
    return (growth.Get(AttributeType::NormalAttackBase) + attack * attackFactor) * entryFactor;
}

AttributeMap GetPlayerAttr(const std::string& heroID) {
    AttributeMap attributes = FullAttributeMap();
    if (const auto* hero = HeroRow(heroID)) AddHeroColumns(attributes, *hero);
    AddAttributes(attributes, GetEquipAndBaseEntryAttr(EquipAttrAreaType::RoleAttr));
    AddAttributes(attributes, GetTalentTreeAttr(kHeroArea));
    AddAttributes(attributes, GetManorUnlockAttr(kManorHeroArea));
    // The base attack has these bonuses folded in already; left standing, they would count twice.
    attributes[AttributeType::AttackBase] = GetPlayBaseAttack();
    attributes[AttributeType::AttackPct] = 0.0f;
    attributes[AttributeType::NormalAttackBase] = 0.0f;
    attributes[AttributeType::NormalAttackPct] = 0.0f;
    return attributes;
}

float GetAllCarForceAddPct() {
    float sum = 0.0f;
    for (const auto& [carID, car] : UserModel::Instance().mCarInfoDic) {
        if (const auto* row = StaticDataInterface::Car().GetCarData(carID)) {
            // A car's bonus counts whether or not it is on the field. With 0.05 at the start and
            // 0.01 per raise, a car at level 3 gives 0.05 + 0.01 x 2 = 0.07.
            sum += row->GlobalForceBonus + row->GlobalForceBonusUp * (static_cast<float>(car.level) - 1);
        }
    }
    return sum;
}

AttributeMap GetCarAttr(const std::string& carID, bool isNeedThree) {
    AttributeMap attributes = FullAttributeMap();
    const auto* row = StaticDataInterface::Car().GetCarData(carID);
    // An unknown car gets the bare map of zeros, without the bonuses that do not depend on its
    // row.
    if (!row) return attributes;
    attributes[AttributeType::PullForceBase] += static_cast<float>(row->Pull);
    attributes[AttributeType::UseOilAddForceCountBase] += row->UserOilAddForce;
    attributes[AttributeType::ChainCountBase] += static_cast<float>(row->ChainCount);
    if (HasVipEntry(VipEntryType::AddOneChainCount)) attributes[AttributeType::ChainCountBase] += 1.0f;
    AddAttributes(attributes, GetTalentTreeAttr(kCarArea));
    AddAttributes(attributes, GetManorUnlockAttr(kManorCarArea));
    for (const auto& [key, value] : StaticDataInterface::CarEntry().GetCarEntryAttr(carID, OwnedCarLevel(carID))) {
        // Going through AddAttribute means that a key which is no known attribute is logged and
        // left out of the map.
        AddAttribute(attributes, static_cast<int>(key), value);
    }
    AddAttributes(attributes, GetEquipAndBaseEntryAttr(EquipAttrAreaType::CarAttr));
    attributes[AttributeType::PullForcePct] += GetAllCarForceAddPct();
    // Without an active run the flag changes nothing.
    if (IRun* run = isNeedThree ? ActiveRun() : nullptr)
        AddAttributes(attributes, run->GetIntensifyAttrDataByEffectArea(kCarArea));
    return attributes;
}

BattleChapterData GetBattleLevelData(int chapterID) {
    const UserModel& user = UserModel::Instance();
    // This only reports the problem: the data is still built, with level 0 for the skill lookup.
    if (!user.mCarInfoDic.Contains(user.mOnWarCarID))
        LogError("The car on the field, '{}', is not owned", user.mOnWarCarID);
    BattleChapterData data;
    data.chapterID = chapterID;
    data.carID = user.mOnWarCarID;
    data.carSkillID = StaticDataInterface::CarEntry().GetUnlockSkillID(data.carID, OwnedCarLevel(data.carID));
    data.onWarSkillIDs = user.mOnWarSkillIDs;
    // The normal attack is appended to the copy, so the player's own list of chosen skills stays
    // as it was.
    data.onWarSkillIDs.push_back(kNormalAttackSkillID);
    data.specialEquipEntryAttrDic = GetEquipAndBaseEntryAttr(EquipAttrAreaType::SkillSpecialAttr);
    data.equipEntryPropIDs = GetEquipEntryOwnerSkill(EquipAttrAreaType::RoleSkill);
    return data;
}

}  // namespace keld::GameFunction
