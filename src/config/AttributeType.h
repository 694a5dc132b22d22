/*
 * Defines the numeric ids of unit and car attributes from one list, KELD_STATS, so that ids and
 * names cannot drift apart. The list is expanded here into the enum, and in AttributeType.cpp into
 * the arrays behind AllStats and the name catalogue. A new stat therefore needs one new entry,
 * which brings its five parts and their names with it. Entries have to stay in ascending order of
 * id, since AllStats hands them out as they are listed. Ids are written out, so inserting a stat
 * does not shift the others.
 */
#pragma once

#include <span>

#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

// clang-format off
/// Every stat with its id.
#define KELD_STATS(STAT) \
    STAT(Attack, 101) STAT(MaxHp, 201) STAT(Hp, 202) STAT(AttackSpeed, 203) STAT(MagicPower, 204) STAT(Armor, 205) \
    STAT(MagicResistance, 206) STAT(AttackRange, 207) STAT(BulletThroughNumAddition, 208) \
    STAT(BulletCreateNumAddition, 209) STAT(BulletShapeAddition, 210) STAT(BulletContagionNumAddition, 211) \
    STAT(BulletDamageIntervalAddition, 212) STAT(BulletDurationAddition, 213) \
    STAT(BulletSecondCreateNumAddition, 214) STAT(BulletSpecialNumAddition, 215) \
    STAT(BulletBuffEffectAddition, 216) STAT(BulletBuffDurationAddition, 217) \
    STAT(BulletBuffProbabilityAddition, 218) STAT(CurShield, 219) STAT(CurArmor, 220) STAT(TurretCanUseNum, 221) \
    STAT(Force, 222) STAT(InvincibleState, 223) STAT(StunState, 224) STAT(DebuffResistance, 225) STAT(MaxRage, 311) \
    STAT(CurRage, 312) STAT(RageRecoveryKill, 314) STAT(CritProbability, 501) STAT(CritDamageAddition, 502) \
    STAT(Mp, 600) STAT(CommonDamageReduce, 901) STAT(CoolDownReduce, 902) STAT(StartCoolDownReduce, 903) \
    STAT(AttackCoolDownValue, 1013) STAT(AttackCoolDownTimer, 1014) STAT(Gunnery, 6000) STAT(Craft, 6001) \
    STAT(Intelligence, 6002) STAT(ShipCapacity, 6003) STAT(SellRatio, 6004) STAT(SalvageGunNum, 6005) \
    STAT(FoodProduction, 6006) STAT(FoodProductionMax, 6007) STAT(FishPower, 6008) STAT(FishTime, 6009) \
    STAT(FishMax, 6010) STAT(AvoidInjury, 6011) STAT(RecoveHP, 6012) STAT(ClickGunPower, 6013) \
    STAT(CarryGunPower, 6014) STAT(RecoveMP, 6015) STAT(StartMP, 6016) STAT(MaxMp, 6017) STAT(GunDamage, 6018) \
    STAT(SkillDamage, 6019) STAT(ShipSpeed, 6020) STAT(GunMaxBulletNum, 6021) STAT(GunStartBulletNum, 6022) \
    STAT(GunBulletEnergy, 6023) STAT(GunDamageMulpitly, 6024) STAT(GunCoolCD, 6025) STAT(GunCritProbability, 6026) \
    STAT(GunCritDamageMulpitly, 6027) STAT(GunAttackAngle, 6028) STAT(GunAttackRange, 6029) \
    STAT(CurBulletEnergy, 6030) STAT(SalvageGunClickAddEnergy, 6031) STAT(SalvageGunHeroAddEnergy, 6032) \
    STAT(SalvageCapacity, 6033) STAT(RudderClickAddEnergy, 6034) STAT(RudderHeroAddEnergy, 6035) \
    STAT(BattleLoseSaveSalvageCount, 6036) STAT(SailIncome, 6037) STAT(RepairShipReduction, 6038) \
    STAT(CrewShipMoveSpeed, 6039) STAT(CrewShipLoadingSpeed, 6040) STAT(DriftingObjectRefreshGain, 6041) \
    STAT(ChargingValueOfTheCookingTable, 6042) STAT(ClickToIncreaseTheChargingValue, 6043) \
    STAT(CrewMembersIncreaseTheChargingValueOfCooking, 6044) STAT(ChargingValueOfFishingPlatform, 6045) \
    STAT(ClickToIncreaseFishingChargingValue, 6046) STAT(CrewMembersIncreaseFishingChargingValue, 6047) \
    STAT(ShipRepairChargingValue, 6048) STAT(ClickToIncreaseShipRepairChargingValue, 6049) \
    STAT(CrewMembersIncreaseShipRepairChargingValue, 6050) STAT(DrumChargingValue, 6051) \
    STAT(ClickToIncreaseDrumChargingValue, 6052) STAT(CrewMembersIncreaseDrumChargingValue, 6053) \
    STAT(OverallBonusForCrewWorkEfficiency, 6054) STAT(SalvageGain, 6055) STAT(ReductionTimeOfAnimalPark, 6056) \
    STAT(YieldGainOfAnimalPark, 6057) STAT(ReductionTimeOfBotanicalGarden, 6058) \
    STAT(BotanicalGardenYieldGain, 6059) STAT(ReductionTimeOfExhibitionHall, 6060) \
    STAT(ExhibitionHallOutputGain, 6061) STAT(PorterMoveSpeed, 6062) \
    STAT(ClickToIncreaseTheDecompositionTable, 6063) STAT(CrewToIncreaseTheDecompositionTableValue, 6064) \
    STAT(DecompositionTableValue, 6065) STAT(HeroCritProbability, 6066) STAT(HeroCritDamageMulpitly, 6067) \
    STAT(HeroCoolDownReduce, 6068) STAT(HeroStartCoolDownReduce, 6069) STAT(PullForce, 6073) \
    STAT(UseOilAddForceCount, 6075) STAT(MaxPullForce, 6079) STAT(TheMedallion, 6084) STAT(OnceThrowCount, 6085) \
    STAT(HitRecoveryHpProbability, 6086) STAT(HitRecoveryHp, 6087) STAT(SkillDamageRatio, 6088) \
    STAT(BuffDuration, 6090) STAT(BuffDemage, 6091) STAT(ChainCount, 6094) STAT(TriggerBulletsProbability, 6095) \
    STAT(ContinuoueFiringCount, 6096) STAT(BuffChangeProprity, 6097) STAT(BulletSpecailResChange, 6098) \
    STAT(NormalAttackInterval, 6099) STAT(GetScore, 6100) STAT(MaxChainCount, 6101) STAT(ReleaseSkillCount, 6102) \
    STAT(BrickPropAppearProproty, 6103) STAT(SpecialHitEffectProprity, 6108) \
    STAT(LightningDamageLightningStrike, 6112) STAT(AddUnitCount, 6113) STAT(BrickTransformationEffect, 6114) \
    STAT(UnitDuration, 6115) STAT(PhysicCommonSkillDamage, 6116) STAT(FireCommonSkillDamage, 6117) \
    STAT(IceCommonSkillDamage, 6118) STAT(LightCommonSkillDamage, 6119) STAT(IceBuffContinueTime, 6120) \
    STAT(PhysicCritProbability, 6121) STAT(FireBuffDamage, 6122) STAT(PassiveTriggerProbability, 6123) \
    STAT(ShieldTemp, 6124) STAT(ConditionAttackTime, 6125) STAT(NormalAttack, 6126) \
    STAT(NormalAttackCritProbability, 6127) STAT(HeroExtrScale, 6128) STAT(DuCommonSkillDamage, 6129) \
    STAT(ExtraGetScore, 6130) STAT(StartScore, 6131) STAT(ExtraGetScorePB, 6132) \
    STAT(DuCommonSkillOnWarDamage, 6133) STAT(PhysicCommonOnWarSkillDamage, 6134) \
    STAT(FireCommonOnWarSkillDamage, 6135) STAT(IceCommonOnWarSkillDamage, 6136) \
    STAT(LightCommonOnWarSkillDamage, 6137) STAT(IcenDamageReduce, 6138) STAT(LightDamageArea, 6139) \
    STAT(DuBoomArea, 6140) STAT(DuDamageDuStrike, 6141) STAT(ProbabilitySkillReleasesTwo, 6142) \
    STAT(CopyBrickSuccessProprity, 6143) STAT(RetryCopyBrickSkillProprity, 6144) STAT(FoodProductionTime, 7006) \
    STAT(MoveSpeed, 9001) STAT(Shape, 9002) STAT(Acceleration, 9010)
// clang-format on

namespace keld {

/// A number of a unit or car. A stat X has five parts, X * 100 + 1 to 5, and the value
/// ((Base + Add) * (1 + Pct) + FinalAdd) * (1 + FinalPct). Tables hold these ids as plain integers.
enum class AttributeType : int {
// Hp, with id 202, yields Hp = 202, HpBase = 20201, HpAdd = 20202, HpPct = 20203, HpFinalAdd =
// 20204 and HpFinalPct = 20205. For an id above Max, dividing by 100 gives the stat and the
// remainder gives the part. With Base 100, Add 20, Pct 0.5, FinalAdd 10 and FinalPct 0.1 the
// formula runs 120, 180, 190 and ends at 209. Percent parts are thus fractions, where 0.5 means
// half as much again.
#define KELD_STAT_MEMBERS(name, id)                                                             \
    name = (id), name##Base = (id)*100 + 1, name##Add = (id)*100 + 2, name##Pct = (id)*100 + 3, \
    name##FinalAdd = (id)*100 + 4, name##FinalPct = (id)*100 + 5,
    // A stat id has to lie from 100 to 9999: 99 would put its parts at 9901 and up, below Max, and
    // 10000 would collide with Max itself. Two stats with the same id would still compile, but the
    // name map would keep only the later name. A stat must not be named like another's part
    // either; a stat called HpAdd would clash with the part of Hp and stop the build.
    KELD_STATS(KELD_STAT_MEMBERS)
#undef KELD_STAT_MEMBERS

    /// Stats lie below, parts above.
    Max = 10000,

    // Irregular spellings, which data files use for these parts.
    ReductionTimeOfBotanicalGardenParkPct = ReductionTimeOfBotanicalGardenPct,
    // An alias shares the number of the regular member, here 605903, so code may use either
    // spelling and compare them as equal. The name catalogue holds one name per number and keeps
    // the alias. An alias added here therefore needs a matching line in NamesByMember, or the
    // catalogue goes on using the regular name.
    BotanicalGardenYieldGainParkPct = BotanicalGardenYieldGainPct,
    // Stands for 608702, the Add part of HitRecoveryHp.
    HiHitRecoveryHpAdd = HitRecoveryHpAdd,
    // Stands for 612203, the Pct part of FireBuffDamage.
    FireBuffDamageyPct = FireBuffDamagePct,
    // Stands for 612904, the FinalAdd part of DuCommonSkillDamage. Aliases must follow the
    // expanded list, because an enumerator can refer only to those declared before it.
    LDuCommonSkillDamageFinalAdd = DuCommonSkillDamageFinalAdd,
};

/// Amounts by attribute id.
using AttributeMap = OrderedMap<AttributeType, float>;

/// The stats, without their parts, in ascending order.
std::span<const AttributeType> AllStats();
/// Every stat, `Max` and every part, in ascending order.
std::span<const AttributeType> AllAttributeTypes();
/// Whether a number from a table names a stat or a part.
bool IsAttributeType(int id);
/// Lets data assets spell attributes by name, and serves `EnumName`.
const EnumNames& NamesOfEnum(AttributeType);

}  // namespace keld
