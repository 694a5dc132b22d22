/*
 * Hands every setting of a configured effect to `Fields`, in the order in which the struct
 * declares them, and computes nothing itself.
 */
#include "combat/AttributeBuffData.h"

namespace keld {

// A member added to the struct needs a line here as well. Without it `Fields` never sees the
// member, which then keeps its default, as `mDuration` would stay at -1 and never run out.
void AttributeBuffData::Describe(Fields& fields) {
    FIELD(mSkillID);
    FIELD(mEffectTargetType);
    FIELD(mEffectTargetRange);
    FIELD(mAttackType);
    FIELD(mAttributeType);
    FIELD(mAttributeValue);
    FIELD(mLevelChangeFormulaType);
    FIELD(mLevelChangeValue);
    FIELD(mIsSpecialAttributeValue);
    FIELD(mIsUseTargetAttributeValue);
    FIELD(mSpecialAttributeType);
    FIELD(mIsHaveSpecialChange);
    FIELD(mSpecialChangeProbability);
    FIELD(mSpecialBuffValue);
    FIELD(mSpecialSign);
    FIELD(mIsBuff);
    FIELD(mEffectUseType);
    FIELD(mIntervalTime);
    FIELD(mRoundTime);
    FIELD(mDuration);
    FIELD(mIsUniqueness);
    FIELD(mUniquenessId);
    FIELD(mIsStackable);
    FIELD(mCanStackableNum);
    FIELD(mIsBeneficial);
    FIELD(mIsExitByOtherRound);
    FIELD(mForcePower);
    FIELD(mForceDuration);
    FIELD(mIsFixedForceDir);
    FIELD(mForceDir);
    FIELD(mIsHaveEffectRes);
    FIELD(mEffectRes);
    FIELD(mEffectResTimer);
    FIELD(mEffectResScale);
}

}  // namespace keld
