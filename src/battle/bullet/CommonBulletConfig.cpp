/*
 * Copies a bullet record and lists its fields for `Fields`. `PlanVolley` asks for a clone when a
 * volley has to differ from the skill's own records, so delays and angles are written to copies
 * while the shared originals stay as they were. The description starts with the base struct's
 * offsets and goes on with the record's own fields.
 */
#include "battle/bullet/CommonBulletConfig.h"

namespace keld {

// The copy goes member by member, so `mBullets` in the clone holds the same pointers as the
// original: with two follow-ups, both records point at the same two. Giving the clone a new list
// touches only the clone, but a write through one of those pointers reaches the original's
// follow-up too.
BulletConfigPtr CommonBulletConfig::Clone() const {
    const auto copy = std::make_shared<CommonBulletConfig>(*this);
    // Only the clone loses the path. The skill's first entry, which gives the volley's sound,
    // still has it.
    copy->mHitSoundPath.clear();
    copy->mChainOffsetX = 0;
    return copy;
}

// A member added to the struct needs a line here too, or `fields` never learns of it.
void CommonBulletConfig::Describe(Fields& fields) {
    // The offsets belong to `SpawnOffset`, so they come in through its own method.
    DescribeOffset(fields);
    FIELD(mBulletRes);
    FIELD(mBulletScale);
    FIELD(mIsSpecialBulletRes);
    FIELD(mSpecialBulletResList);
    FIELD(mIsResRotate);
    FIELD(mBattleObjectHierarchyType);
    FIELD(mOffsetZ);
    FIELD(mBoomRes);
    FIELD(mBoomScale);
    FIELD(mIsHaveSpecailHitEffect);
    FIELD(mSpecailHitEffect);
    FIELD(mSpecailHitEffectScale);
    FIELD(mSpecailDestoryTime);
    FIELD(mCreateBulletSound);
    FIELD(mHitSoundPath);
    FIELD(mDelaySound);
    FIELD(mIntervalSound);
    FIELD(mDelayTime);
    FIELD(mDurationTime);
    FIELD(mIsDestroyWithCreater);
    FIELD(mStartSpeed);
    FIELD(mStartDir);
    FIELD(mIsRandomStartDir);
    FIELD(mStartDirRange);
    FIELD(mIsSpecialDealStartPos);
    FIELD(mIsAutoAimTarget);
    FIELD(mIsStartPosByAimTarget);
    FIELD(mIsHaveAcceleration);
    FIELD(mAccelerationX);
    FIELD(mAccelerationY);
    FIELD(mIsBoomerangMode);
    FIELD(mBoomerangSpeed);
    FIELD(mBoomerangSelfRotation);
    FIELD(mIsMoveToTargetPos);
    FIELD(mIsDestroyWhenArrive);
    FIELD(mTargetPos);
    FIELD(mIsParabola);
    FIELD(mParabolaY);
    FIELD(mIsRandomParabolaY);
    FIELD(mRandomMinParabolaY);
    FIELD(mRandomMaxParabolaY);
    FIELD(mIsMastDestory);
    FIELD(mIsUseAngleSpeed);
    FIELD(mAngleSpeed);
    FIELD(mAngleMoveStartTime);
    FIELD(mIsAppointTargetEnemy);
    FIELD(mAppointTargetType);
    FIELD(mIsDelayAim);
    FIELD(mDelayAimTimer);
    FIELD(mIsSurroundMode);
    FIELD(mSurroundStartDir);
    FIELD(mSurroundSpeedDir);
    FIELD(mSurroundRange);
    FIELD(mIsChangeRange);
    FIELD(mChangeRangeLimit);
    FIELD(mChangeRangeSpeed);
    FIELD(mIsSurroundSelfRotation);
    FIELD(mSurroundSelfRotation);
    FIELD(mIsChangeRotationBySpeedDir);
    FIELD(mIsSelfSurround);
    FIELD(mSelfSurroundStartDir);
    FIELD(mSelfSurroundSpeedDir);
    FIELD(mSelfSurroundRange);
    FIELD(mIsChainMode);
    FIELD(mChainModeValue);
    FIELD(mChainOffsetX);
    FIELD(mFirstChainModeValue);
    FIELD(mIsLaserMode);
    FIELD(mChainIsFallowUnit);
    FIELD(mBulletDamageType);
    FIELD(mAdditionalDamageRate);
    FIELD(mCollisionRange);
    FIELD(mBulletCanAttackEnemyNum);
    FIELD(mCanAttackRepeatEnemy);
    FIELD(mIsOnlyAttackTarget);
    FIELD(mDelayDamageTime);
    FIELD(mIntervalDamageTime);
    FIELD(mIntervalNeedAttackAnim);
    FIELD(mIntervalAttackAnimName);
    FIELD(mIntervalNormalAnimName);
    FIELD(mIsContagionMode);
    FIELD(mCanContagionMaxNum);
    FIELD(mCanContagionMinNum);
    FIELD(mContagionProbability);
    FIELD(mContagionRange);
    FIELD(mContagionTargetNum);
    FIELD(mContagionDivisionProbability);
    FIELD(mIsContagionAutoAimTarget);
    FIELD(mIsContagionRandomAimTarget);
    FIELD(mIsUseTriggerBullets);
    FIELD(mTriggerBulletsType);
    FIELD(mTriggerBulletsIntervalTime);
    FIELD(mTriggerBulletsProbability);
    FIELD(mIsOtherTriggerBulletsProbability);
    // These are records of this same type, so a follow-up can have follow-ups of its own.
    FIELD(mBullets);
    FIELD(mIsNeedTriggerOtherSkill);
    FIELD(mTriggerSkillsType);
    FIELD(mTriggerSkillModelID);
    FIELD(mTriggerOtherSkilProbability);
    FIELD(mCanChangeSkilProbabilityByOther);
    FIELD(mTriggerAnimationName);
    FIELD(mTriggerSkillChoosePosType);
}

}  // namespace keld
