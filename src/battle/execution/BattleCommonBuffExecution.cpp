/*
 * Applies a skill's list of attribute effects in one go, once its time has come. Execute() passes
 * each record to DealAttributeBuffEffect(), which finds the targets. Timed buffs and pushes are
 * handed to the controller; for other records the value is worked out here from level and stats,
 * and ChangeAtOnce() puts it into effect.
 */
#include "battle/execution/BattleCommonBuffExecution.h"

#include "app/core/ConstantProps.h"
#include "battle/level/ActiveLevel.h"
#include "battle/unit/BattleUnitObjectData.h"

namespace keld {
namespace {

// The medical kit and the shields take their amount from the skill's card; the value is a bonus on that.
void ChangeAtOnce(BattleController& controller, BattleUnitObjectData& target, const AttributeBuffData& record,
                  float value) {
    // A lambda, so the card is looked up only in the branches that use it.
    const auto cardValue = [&] { return controller.GetSkillBaseAttr(record.mSkillID).Get(SkillAttrType::Hurt); };
    // Tested before the attribute type, which therefore has no say for this skill. With a card
    // value of 100, a value of 0 heals 100 and 0.5 heals 150.
    if (record.mSkillID == Constant::YiLiaoBao) return target.RecoveryHp((value + 1) * cardValue());
    switch (record.mAttributeType) {
        case AttributeType::Hp: return target.RecoveryHp(value);
        case AttributeType::HpPct: return target.RecoveryHpPerfect(value);
        case AttributeType::HpFinalPct: return target.RecoveryCurHpPerfect(value);
        // Here the card value is added, not scaled: 20 on a card of 100 scores 120.
        case AttributeType::GetScoreBase: return controller.ChangeScore(value + cardValue());
        case AttributeType::ShieldTempPct: return target.RecoveryShildTemp((value + 1) * cardValue());
        default: return target.mAttributeComponent.ChangeAbilityByType(record.mAttributeType, value);
    }
}

}  // namespace

REGISTER_CLASS(SkillConfig_CommonBuff);

void SkillConfig_CommonBuff::Describe(Fields& fields) {
    SkillConfigBase::Describe(fields);
    DescribeTiming(fields);
    DescribeAnimation(fields);
    DescribeSelfEffect(fields);
    DescribeTalk(fields);
    FIELD(mAttributeBuffDataTime);
    FIELD(mAttributeBuffDataList);
}

void BattleCommonBuffExecution::Execute(BattleUnitObjectData& caster, float /*dt*/) {
    const SkillConfig_CommonBuff& skill = Config();
    if (skill.mIsChangeAnim) UpdateTrigger(caster, skill.mActionName);
    // The flag is taken only after the time test passes; the other way round, the effects would be
    // lost. They are not tried again, even if no controller is active at that moment.
    if (mSkillTimer > skill.mAttributeBuffDataTime && !std::exchange(mIsAlreadyAttributeBuffData, true)) {
        for (const AttributeBuffData& record : skill.mAttributeBuffDataList) DealAttributeBuffEffect(caster, record);
    }
    UpdateSelfEffect(caster, skill);
    UpdateTalk(caster, skill);
}

void BattleCommonBuffExecution::DealAttributeBuffEffect(BattleUnitObjectData& caster,
                                                        const AttributeBuffData& record) const {
    BattleController* controller = ActiveController();
    if (!controller) return;
    const UnitList targets = controller->GetEffectTargetList(record, {Param::Creater(caster.Self())});
    // Timed buffs and pushes work as they do on a hit.
    if (record.mIsBuff || record.mAttributeType == AttributeType::Force) {
        return controller->DealAttributeBuffEffect(targets, record, caster.Self(), mSkillLevel, {});
    }
    for (const UnitPtr& target : targets) {
        float value = ApplyLevelFormula(record.mLevelChangeFormulaType, BaseEffectValue(record),
                                        record.mLevelChangeValue, mSkillLevel);
        // The value becomes a share of a stat: 0.2 of 500 gives 100. It is worked out inside the
        // loop because the stat may be the target's own.
        if (record.mIsSpecialAttributeValue)
            value *= (record.mIsUseTargetAttributeValue ? *target : caster).Stat(record.mSpecialAttributeType);
        ChangeAtOnce(*controller, *target, record, value);
        ShowEffectOf(record, target->mPos);
    }
}

}  // namespace keld
