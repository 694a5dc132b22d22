/*
 * Names the fields of the small records nested in the buff, unit and skill assets, so that the
 * field system can reach them when it handles the asset around them.
 */
#include "combat/FrameworkRecords.h"

#include "combat/SkillDataObject.h"

namespace keld {

void EffectConfig::Describe(Fields& fields) {
    FIELD(Enable);
    FIELD(EffectRes);
    FIELD(IsAttachUnit);
    FIELD(ViewPointType);
    FIELD(LayerOrder);
    FIELD(Scale);
    FIELD(IsAutoDestory);
    FIELD(AutoDestoryTime);
    FIELD(EffectDirection);
}

void SkillParameter::Describe(Fields& fields) {
    FIELD(Note);
    FIELD(Value);
    FIELD(Grow);
}

void AttributeModify::Describe(Fields& fields) {
    FIELD(NumericType);
    FIELD(OperatorType);
    FIELD(Value);
}

void AttributeValue::Describe(Fields& fields) {
    FIELD(AttributeType);
    FIELD(Value);
}

// A subclass that overrides this has to call it as well, or its trigger interval is left out of
// the described fields.
void BuffExpandAbilityConfigBase::Describe(Fields& fields) { FIELD(mTriggerIntervalTime); }

void UnitAIDataConfig::Describe(Fields& fields) {
    FIELD(Enable);
    FIELD(FrobidType);
    FIELD(PatrolType);
    FIELD(IsActiveAttack);
    FIELD(WarningRange);
    FIELD(OutOfRange);
    FIELD(CustomAIBehavior);
    FIELD(AIBehaviorConfigList);
}

}  // namespace keld
