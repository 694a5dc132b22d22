/*
 * Names the fields of the skill records, base fields first, and registers the record classes. The
 * skill classes override a virtual `Describe`, while the projectile structs have plain ones that
 * hide their base's. In both families a version has to call its base's itself, or the inherited
 * fields are left out.
 */
#include "battle/car/CarConfigs.h"

namespace keld {

REGISTER_CLASS(CarConfig_YunShi);
REGISTER_CLASS(CarConfig_DaoDan);
REGISTER_CLASS(CarConfig_JiGuanQiang);
REGISTER_CLASS(CarConfig_PaoDan);
REGISTER_CLASS(CarConfig_BoLi);
REGISTER_CLASS(CarConfig_BlcakHole);
REGISTER_CLASS(CarConfig_YanHua);
REGISTER_CLASS(CarConfig_TNT);
REGISTER_CLASS(CarConfig_BoLiProp);
REGISTER_CLASS(CarConfig_Attribute);

void CarSkillConfig::Describe(Fields& fields) {
    CarConfigBase::Describe(fields);
    DescribeTiming(fields);
    DescribeAnimation(fields);
    FIELD(mSkillAudioClip);
}

void ProjectileConfig::Describe(Fields& fields) {
    FIELD(mDelayTime);
    FIELD(mBulletRes);
    FIELD(mBulletScale);
}

void CommonCarConfig::Describe(Fields& fields) {
    ProjectileConfig::Describe(fields);
    // `SpawnOffset` is a second base, which the call above does not reach.
    DescribeOffset(fields);
    FIELD(mMoveSpeed);
    FIELD(mAttackArea);
}

void ImpactConfig::Describe(Fields& fields) {
    CommonCarConfig::Describe(fields);
    FIELD(mHitPrefab);
    FIELD(mHitSize);
}

void YunShiCommonConfig::Describe(Fields& fields) {
    ProjectileConfig::Describe(fields);
    FIELD(mDefaultBulletMass);
}

void DaoDanCommonConfig::Describe(Fields& fields) {
    ProjectileConfig::Describe(fields);
    FIELD(mHitRes);
    FIELD(mHitScale);
    // Not the inherited `mDelayTime`: with `mDelayTime` 0.5 and `mDealyTime` 0.2 the missile drops
    // 0.5 s into the active phase and blasts 0.2 s after its contact.
    FIELD(mDealyTime);
    FIELD(mAttackArea);
}

void JiGuanQiangCommonConfig::Describe(Fields& fields) {
    ImpactConfig::Describe(fields);
    FIELD(mStartDir);
    FIELD(mIsRandomDir);
    FIELD(mRandomDirRange);
}

void PaoDanCommonConfig::Describe(Fields& fields) {
    ImpactConfig::Describe(fields);
    FIELD(mDealyAttackTime);
    FIELD(mIsRandomTargetPos);
    FIELD(mRandomTargetRadius);
    FIELD(mIsUseTriggerBullets);
    // The entries are of this same struct, so sub-shells can nest. A sub-shell's `mDelayTime`
    // counts from its parent's arrival, and the list is used only with `mIsUseTriggerBullets` set.
    FIELD(mBullets);
}

void BlcakHoleCommonConfig::Describe(Fields& fields) {
    CommonCarConfig::Describe(fields);
    FIELD(mForceValue);
    FIELD(mContinueTime);
    FIELD(mHitRes);
    FIELD(mHitScale);
}

void YanHuaCommonConfig::Describe(Fields& fields) {
    ImpactConfig::Describe(fields);
    FIELD(mChooseArea);
    FIELD(mDealyDestory);
}

void CarConfig_YanHua::Describe(Fields& fields) {
    // Goes through the volley class, since `CarSkillConfig::Describe` alone would leave out
    // `mBullets`.
    CarVolleyConfig::Describe(fields);
    FIELD(mSelfEffect);
    FIELD(mSelfEffectSize);
}

void CarConfig_TNT::Describe(Fields& fields) {
    CarSkillConfig::Describe(fields);
    FIELD(mTntType);
    FIELD(mAttackArea);
    FIELD(mAttackVec);
    FIELD(mTNTDirType);
    FIELD(mIsOneDir);
    FIELD(mHitEffect);
    FIELD(mHitScale);
    FIELD(mDealyDestory);
}

void CarConfig_BoLiProp::Describe(Fields& fields) {
    CarSkillConfig::Describe(fields);
    FIELD(mAttackArea);
    FIELD(mDealyAttackTime);
    FIELD(mHitEffectObj);
    FIELD(mHitScale);
}

void CarConfig_Attribute::Describe(Fields& fields) {
    CarSkillConfig::Describe(fields);
    FIELD(mAtributeType);
    FIELD(mAtributeValue);
}

}  // namespace keld
