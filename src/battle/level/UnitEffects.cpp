/*
 * Turns effect records into changes on units, and creates summons. For each record the targets are
 * chosen from the parameters, a base value is worked out and scaled for each target, and the
 * result is either attached as a timed buff or applied at once. The parameter bag carries the
 * creator, the trigger, the hit unit and the damage between these steps, and what is absent from
 * it narrows the targets or changes the scaling.
 */
#include "app/util/RandomHelper.h"
#include "battle/execution/SkillParts.h"
#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "combat/SkillDataObject.h"
#include "engine/core/Logging.h"
#include "model/rules/stats/RunValues.h"

namespace keld {
namespace {

/// As a push's direction: towards whatever set it off.
constexpr float kPullDirection = -1;

// Keeps a null unit out of the list, since the loops over targets use each entry unchecked.
UnitList ListOf(UnitPtr unit) { return unit ? UnitList{std::move(unit)} : UnitList(); }

// The number that the base value is multiplied by: 1 for a plain record, otherwise a stat of the
// target or creator. For Attack the damage of the hit takes the place of the creator's stat, so a
// base of 0.2 on a hit of 50 gives 10. Without a creator the factor is 0 and the effect comes to
// nothing.
float SpecialFactor(const AttributeBuffData& record, const BattleUnitObjectData* creator,
                    const BattleUnitObjectData& target, const Bag& parameters) {
    if (!record.mIsSpecialAttributeValue) return 1;
    if (record.mIsUseTargetAttributeValue) return target.Stat(record.mSpecialAttributeType);
    const auto hurt = Param::HurtData.Get(parameters);
    if (hurt && record.mSpecialAttributeType == AttributeType::Attack) return hurt->mDamage;
    return creator ? creator->Stat(record.mSpecialAttributeType) : 0;
}

// Starts from the direction in the parameters. A pull needs a trigger: it then heads from the
// target to the trigger and ends at the trigger's position.
BattleForceData PushOf(const AttributeBuffData& record, const BattleUnitObjectData& target, const Bag& parameters) {
    BattleForceData push{record.mForcePower, Param::ForceDir.Get(parameters), record.mForceDuration};
    if (const ObjectPtr trigger = ObjectIn(parameters, Param::Trigger); trigger && record.mForceDir == kPullDirection) {
        push.mEndPos = trigger->mPos.XY();
        push.mForceDir = Heading(target.mPos, trigger->mPos);
    }
    // Comes last, so a fixed direction replaces the one found above, while a pull's end point
    // stays.
    if (record.mIsFixedForceDir) push.mForceDir = record.mForceDir;
    return push;
}

void ChangeAtOnce(BattleController& controller, BattleUnitObjectData& target, const AttributeBuffData& record,
                  float value, const Bag& parameters) {
    switch (record.mAttributeType) {
        case AttributeType::Hp: return target.RecoveryHp(value);
        case AttributeType::HpPct: return target.RecoveryHpPerfect(value);
        case AttributeType::Force: return target.AddBattleForceData(PushOf(record, target, parameters));
        // Changes the level's score and leaves the target alone. It runs once for each target, so
        // three targets change the score three times.
        case AttributeType::GetScore:
            return controller.ChangeScore(value +
                                          controller.GetSkillBaseAttr(record.mSkillID).Get(SkillAttrType::Hurt));
        // Nothing here takes the change back later, unlike a timed buff.
        default: return target.mAttributeComponent.ChangeAbilityByType(record.mAttributeType, value);
    }
}

}  // namespace

// The skill's bonus is added before the fire percentages, so these raise it too. The two
// percentages are summed, not compounded: a value of 10 with 0.2 from upgrades and 0.1 from
// equipment becomes 13.
float BaseEffectValue(const AttributeBuffData& record) {
    const float value =
        record.mAttributeValue + GameFunction::GetSkillEffectValue(record.mSkillID, AttributeType::BuffDemagePct);
    if (record.mAttackType != AttackType::Fire) return value;
    const float upgrades = SystemEffect(AttackType::Fire, AttributeType::FireBuffDamageyPct);
    if (!record.mIsBuff) LogDebug("同火（其他系）系Buff效果增加{0}", upgrades);
    return value * (1 + upgrades + EquipEffect(AttributeType::FireBuffDamage));
}

UnitList BattleController::GetEffectTargetList(const AttributeBuffData& record, const Bag& parameters) const {
    using enum EffectTargetType;
    // These two kinds are settled first because they need no creator; every other kind gives an
    // empty list without one.
    if (record.mEffectTargetType == Ship) return ListOf(mBattlePlayerObjectData);
    if (record.mEffectTargetType == HitUnit) return ListOf(UnitIn(parameters, Param::TargetEnemy));
    const UnitPtr creator = UnitIn(parameters, Param::Creater);
    if (!creator) return {};

    // Leaves the creator out, so a unit never counts as its own teammate here.
    const auto teammates = [&] { return GetAppointCampUnitListWithoutTarget(creator->mCampType, creator.get()); };
    // Measures from the creator's position for either camp, the enemy's area included, and names
    // no unit to leave out.
    const auto inRange = [&](BattleObjectCampType camp) {
        return GetCanAttackBattleEnemyListInRangeWithoutTarget(creator->mPos, record.mEffectTargetRange, {}, camp);
    };
    switch (record.mEffectTargetType) {
        case Self: return {creator};
        case OneRandomTeammate: return ListOf(RandomHelper::RandomItem(teammates()));
        case AllTeammate: return teammates();
        case AllTeammateInRange: return inRange(creator->mCampType);
        case HitUnitArea: return inRange(GetEnemyCampType(creator->mCampType));
        case AllTeammateRobat: {
            UnitList robots = teammates();
            std::erase_if(robots, [](const UnitPtr& unit) { return !unit->IsRobot(); });
            return robots;
        }
        default: return {};
    }
}

void BattleController::DealAttributeBuffEffect(const UnitList& targets, const AttributeBuffData& record,
                                               const UnitPtr& creator, int level, const Bag& parameters) {
    if (targets.empty()) return;
    // Worked out once for all targets; only the special factor can differ between them.
    float base = BaseEffectValue(record);
    // A timed buff applies the level formula itself.
    if (!record.mIsBuff)
        base = ApplyLevelFormula(record.mLevelChangeFormulaType, base, record.mLevelChangeValue, level);
    for (const UnitPtr& target : targets) {
        const float value = base * SpecialFactor(record, creator.get(), *target, parameters);
        if (record.mIsBuff) {
            // Each target gets a buff object of its own, so no two share its state.
            const auto buff = std::make_shared<BattleBuffData>();
            buff->InitByAttributeBuffData(record, level, value);
            target->AddBuffData(buff);
        } else {
            ChangeAtOnce(*this, *target, record, value, parameters);
        }
        ShowEffectOf(record, target->mPos);
    }
}

// Targets are chosen anew for each record, after the earlier records have taken effect, so the
// order of the records can matter. The level is fixed at 1. Without a creator only records aimed
// at the ship or the hit unit reach anyone.
void BattleController::ApplyEffects(std::span<const AttributeBuffData> records, const Bag& parameters) {
    const UnitPtr creator = UnitIn(parameters, Param::Creater);
    for (const AttributeBuffData& record : records) {
        DealAttributeBuffEffect(GetEffectTargetList(record, parameters), record, creator, 1, parameters);
    }
}

void BattleController::AddBuffBySepcialBuffDataObject(const SpecialBuffDataObject& asset, const TriggerData& data) {
    // One roll decides for the whole list of records.
    if (!RollTriggerChance(asset.mTriggerProbability)) return;
    // A copy, so that removing the damage does not touch the trigger's own parameters. Without it,
    // a record scaled by Attack uses the creator's stat instead of the hit.
    Bag parameters = *data.mParameters;
    Param::HurtData.RemoveFrom(parameters);
    ApplyEffects(asset.mAttributeBuffDataList, parameters);
}

// Gives null when the parameters do not allow a summon. The unit is set up and placed before the
// scene shows it, as the scene expects an initialised unit.
UnitPtr BattleController::CreateSummonUnitByConfig(const Bag& config) {
    const UnitPtr creator = UnitIn(config, Param::Creater);
    const std::string summonId = Param::OwnerSkillID.Get(config);
    const auto look = Param::SummonObj.Get(config);
    // An enemy's summon would have no view, and could never be beaten.
    if (!creator || creator->mCampType != BattleObjectCampType::PLAYER || !look || summonId.empty() || !mScene) {
        LogWarn("\"{}\" cannot be summoned", summonId);
        return nullptr;
    }
    const UnitPtr summon = CreateUnitData(BattleObjectCampType::PLAYER);
    summon->InitBySummonConfig(summonId, BattleObjectCampType::PLAYER, Param::SummonSkillIDs.Get(config));
    summon->mIsSummon = Param::IsSummon.Get(config);
    // Appears at the creator's position unless the parameters give another.
    summon->SetPos(Param::Position.Get(config, creator->mPos));
    mScene->AddSummonUnitByData(summon, look);
    // The scene reports no failure, so the summon returned may already have been ended because its
    // view could not be built.
    return summon;
}

}  // namespace keld
