/*
 * Runs the effects that come with a skill's execution or bullets. `Init` makes a running entry for
 * each config, and `BattleUpdate` counts its first delay down to 0. After that, `TriggerEvent`
 * fires the entries that wait for the given event, while `Always` entries fire from the update
 * itself. Both ways end in `TriggerEffect`, which rolls the chance and hands the buffs to the
 * active controller.
 */
#include "battle/unit/BattleAdditionalEffect.h"

#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleKeys.h"
#include "model/rules/stats/RunValues.h"

namespace keld {

void BattleAdditionalEffectConfig::Describe(Fields& fields) {
    FIELD(mSkillID);
    FIELD(TriggerType);
    FIELD(mIsNeedTriggerCount);
    FIELD(mTriggerCountValue);
    FIELD(mTriggerProbability);
    FIELD(mOtherTriggerProbility);
    FIELD(mTriggerColdTime);
    FIELD(mAttributeBuffDataList);
}

void BattleAdditionalEffectData::TriggerEffect(const TriggerData& data) const {
    const BattleAdditionalEffectConfig& config = *mBattleAdditionalEffectConfig;
    // With `mOtherTriggerProbility` set, the chance comes from the skill's upgrades alone and
    // `mTriggerProbability` is ignored.
    const bool fires = config.mOtherTriggerProbility
                           ? RollFraction(GameFunction::GetSkillEffectValue(
                                 config.mSkillID, AttributeType::BulletBuffProbabilityAdditionPct))
                           : RollTriggerChance(config.mTriggerProbability);
    BattleController* controller = ActiveController();
    if (fires && controller) controller->ApplyEffects(config.mAttributeBuffDataList, *data.mParameters);
}

void BattleAdditionalEffectComponent::Init(const AdditionalEffectList& configs) {
    mBattleAdditionalEffectDataList.clear();
    for (const auto& config : configs) {
        // Null configs are dropped here, because the other methods use an entry's config without a
        // check.
        if (config) mBattleAdditionalEffectDataList.push_back({config, config->mTriggerColdTime});
    }
}

void BattleAdditionalEffectComponent::TriggerEvent(EventTriggerBaseType event, const TriggerData& data) {
    for (BattleAdditionalEffectData& entry : mBattleAdditionalEffectDataList) {
        if (!entry.CanUse() || entry.GetEventTriggerBaseType() != event) continue;
        const BattleAdditionalEffectConfig& config = *entry.mBattleAdditionalEffectConfig;
        // The count is used up before the chance is rolled, so a failed roll is not made up for at
        // the next event.
        if (!config.mIsNeedTriggerCount || CountDown(entry.mCountValue, 1, config.mTriggerCountValue)) {
            entry.TriggerEffect(data);
        }
    }
}

void BattleAdditionalEffectComponent::BattleUpdate(float dt) {
    for (BattleAdditionalEffectData& entry : mBattleAdditionalEffectDataList) {
        // The clamp has to end at exactly 0, as `CanUse` compares with that.
        entry.mCooldownTime = std::max(entry.mCooldownTime - dt, 0.0f);
        if (entry.CanUse() && entry.GetEventTriggerBaseType() == EventTriggerBaseType::Always) {
            entry.TriggerEffect(TriggerData(Bag{Param::Creater(mOwner.lock())}));
        }
    }
}

}  // namespace keld
