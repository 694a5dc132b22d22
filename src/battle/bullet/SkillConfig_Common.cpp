/*
 * Registers the class of the volley skill and describes its record to `Fields`, inherited parts
 * first.
 */
#include "battle/bullet/SkillConfig_Common.h"

namespace keld {

REGISTER_CLASS(SkillConfig_Common);

void SkillConfig_Common::Describe(Fields& fields) {
    // This override replaces the base's `Describe`, and the other four parents are separate parts
    // with methods of their own. Each therefore needs its call here, or its fields drop out of the
    // description.
    SkillConfigBase::Describe(fields);
    DescribeTiming(fields);
    DescribeAnimation(fields);
    DescribeSelfEffect(fields);
    DescribeTalk(fields);
    FIELD(mDefaultDamageRate);
    FIELD(mAttackType);
    FIELD(mIsLeiJi);
    FIELD(mIsDuBoom);
    FIELD(mStartMoveTime);
    FIELD(mMoveSpeed);
    FIELD(mMoveDir);
    FIELD(mDefaultBulletRes);
    FIELD(mDefaultBulletScale);
    FIELD(mDefaultBoomRes);
    FIELD(mDefaultBoomScale);
    FIELD(mDefaultBulletDamageType);
    FIELD(mIsOtherRes);
    FIELD(mOtherRes);
    FIELD(mOtherResTime);
    FIELD(mOtherResScale);
    FIELD(mIsStartWithCreater);
    FIELD(mIsSetPosByCreater);
    FIELD(mIsBulletPosWithEnemy);
    FIELD(mDefaultBulletStartPos);
    FIELD(mShiftDisByDir);
    FIELD(mIsRadomDealyY);
    FIELD(mRandomDealyRange);
    FIELD(mIsSameDirWithCreater);
    FIELD(mIsBulletMoveDirWithCreater);
    FIELD(mDefaultBulletMoveDir);
    FIELD(mIsBulletMoveTargetPosWithCreater);
    FIELD(mIsAffectedByBulletCreateNumAddition);
    FIELD(mIsAffectFirstLevelBullet);
    FIELD(mIsAffectSecondLevelBullet);
    FIELD(mIsIgnoreBulletCountAttackAreaEnemy);
    FIELD(mIsDelayCreateMode);
    FIELD(mFixedDelayTime);
    // Read only while `mFixedDelayTime` is 0; otherwise the fixed step wins.
    FIELD(mMaxDelayTime);
    FIELD(mIsAutoSurroundMode);
    FIELD(mIsAutoScatterMode);
    FIELD(mIsScatterInRange);
    FIELD(mScatterRange);
    FIELD(mIsScatterWithIntervalAngle);
    FIELD(mScatterIntervalAngle);
    FIELD(mIsHaveAdditionalEffect);
    FIELD(mIsEffectAllBullet);
    FIELD(mAdditionalEffectList);
    // The order of the entries matters: `PlanVolley` clones the first for added bullets and also
    // takes the follow-ups it multiplies from the first.
    FIELD(mBullets);
}

}  // namespace keld
