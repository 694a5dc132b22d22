/*
 * Names the fields of the skill, car-skill and effect-list assets, and links the first two to the
 * registries that make their configuration records. An author picks a caption, which is stored in
 * `SkillTypeName`, and the matching create method then brings `SkillTemplateConfig` into line with
 * it. Unit skills and car skills use separate registries, so a caption entered in one is not found
 * through the other.
 */
#include "combat/SkillDataObject.h"

#include "combat/FrameworkAssets.h"

namespace keld {

REGISTER_CLASS(SkillDataObject);
REGISTER_CLASS(SpecialPropDataObject);
REGISTER_CLASS(SpecialBuffDataObject);

void CustomSerializedDataAsset::Describe(Fields& fields) {
    FIELD(Id);
    FIELD(Name);
}

void ConfigBase::Describe(Fields& fields) {
    FIELD(Name);
    FIELD(InfoLabel);
}

void SkillDataObject::Describe(Fields& fields) {
    CustomSerializedDataAsset::Describe(fields);
    FIELD(SkillIcon);
    FIELD(Description);
    FIELD(ChildBuffs);
    FIELD(AwakeColdTime);
    FIELD(ColdTime);
    FIELD(SkillCheckRange);
    FIELD(mAutoUseSkillTargetType);
    FIELD(TriggerType);
    FIELD(IsTriggerCountEffectByOther);
    FIELD(mTriggerKey);
    FIELD(mIsNeedTriggerCount);
    FIELD(mTriggerCountValue);
    FIELD(mTriggerNeedMoveDis);
    FIELD(TriggerProbability);
    FIELD(mIsEffectByOtherTriggerProbability);
    FIELD(mNeedRage);
    FIELD(mIsNotCdWhenNoRage);
    FIELD(mNeedItemId);
    FIELD(mSkillUsePriority);
    FIELD(mSkillAudioClip);
    FIELD(mAudioDelay);
    FIELD(mBattleBaseSkillType);
    FIELD(mBattleSkillLabel);
    FIELD(mIsSkillUnique);
    FIELD(mSkillReleaseEffect);
    FIELD(SkillTypeName);
    FIELD(SkillTemplateConfig);
    FIELD(IsAICheckAffectTarget);
    FIELD(SpecialAICondition);
    FIELD(AIConditionBaseList);
}

void SpecialPropDataObject::Describe(Fields& fields) {
    CustomSerializedDataAsset::Describe(fields);
    FIELD(Description);
    FIELD(AwakeColdTime);
    FIELD(ColdTime);
    FIELD(SkillCheckRange);
    FIELD(SkillTypeName);
    FIELD(SkillTemplateConfig);
}

void SpecialBuffDataObject::Describe(Fields& fields) {
    CustomSerializedDataAsset::Describe(fields);
    FIELD(TriggerType);
    FIELD(mTriggerProbability);
    FIELD(mAttributeBuffDataList);
}

// A model "Fireball" gives "Common/Data/Skill/Fireball.asset". The name goes in unchecked, so an
// empty one still yields a path, "Common/Data/Skill/.asset".
std::string SkillAssetPath(const std::string& model) { return "Common/Data/Skill/" + model + ".asset"; }

std::vector<std::string> SkillDataObject::SkillTypeSelect() { return SkillRegistry::Instance().Captions(); }

// Call this after `SkillTypeName` changes. A record already of the chosen class keeps its
// settings, while one of another class is replaced by a new record with default values. A caption
// without an entry, such as a misspelt one, leaves the present record in place.
void SkillDataObject::CreateSkillConfig() { SkillRegistry::Instance().Choose(SkillTypeName, SkillTemplateConfig); }

std::vector<std::string> SpecialPropDataObject::CarTypeSelect() { return CarRegistry::Instance().Captions(); }

void SpecialPropDataObject::CreateCarConfig() { CarRegistry::Instance().Choose(SkillTypeName, SkillTemplateConfig); }

}  // namespace keld
