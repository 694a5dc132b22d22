#pragma once

#include "battle/unit/EventComponent.h"
#include "combat/AttributeBuffData.h"

namespace keld {

/// Effects that a skill's execution or bullets apply on an event, such as a chance to slow what they hit.
struct BattleAdditionalEffectConfig {
    /// The skill whose upgrades give the chance when `mOtherTriggerProbility` is set.
    std::string mSkillID;
    /// `Always` fires in every update.
    EventTriggerBaseType TriggerType = EventTriggerBaseType::None;
    /// Fires on the first event and then on every `mTriggerCountValue`-th.
    bool mIsNeedTriggerCount = false;
    float mTriggerCountValue = 0;
    int mTriggerProbability = kFullChance;
    bool mOtherTriggerProbility = false;
    /// Seconds of updates before it can fire at all.
    float mTriggerColdTime = 0;
    std::vector<AttributeBuffData> mAttributeBuffDataList;

    void Describe(Fields& fields);
};

using AdditionalEffectList = std::vector<std::shared_ptr<const BattleAdditionalEffectConfig>>;

/// The running state of one additional effect.
struct BattleAdditionalEffectData {
    std::shared_ptr<const BattleAdditionalEffectConfig> mBattleAdditionalEffectConfig;
    float mCooldownTime = 0;
    float mCountValue = 0;

    bool CanUse() const { return mCooldownTime == 0; }
    EventTriggerBaseType GetEventTriggerBaseType() const { return mBattleAdditionalEffectConfig->TriggerType; }
    /// Rolls the chance and applies the effects for the bag's "Creater".
    void TriggerEffect(const TriggerData& data) const;
};

/// The additional effects of one execution or bullet.
class BattleAdditionalEffectComponent {
public:
    void Init(const AdditionalEffectList& configs);
    /// The caster, for whom `Always` effects are applied.
    void SetOwner(const UnitPtr& owner) { mOwner = owner; }
    void TriggerEvent(EventTriggerBaseType event, const TriggerData& data);
    void BattleUpdate(float dt);

private:
    std::vector<BattleAdditionalEffectData> mBattleAdditionalEffectDataList;
    std::weak_ptr<BattleUnitObjectData> mOwner;
};

}  // namespace keld
