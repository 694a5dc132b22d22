/*
 * Runs the buffs and pushes that act on a unit. A buff is filled from its record, and `AddEffect`
 * then adds its value to the unit's attributes and notes the change in `mApplied`, so that
 * `RemoveEffect` can take it back. Expiry only sets `mIsOver`; nothing here removes the effect at
 * that moment, so the owner of the buff has to call `RemoveEffect`. A push is separate and moves
 * its unit directly until its time is up.
 */
#include "battle/unit/BattleBuffData.h"

#include "battle/level/ActiveLevel.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "engine/core/Logging.h"
#include "model/rules/stats/RunValues.h"

namespace keld {
namespace {

constexpr float kSnapDistance = 0.1f;

/// How long a buff lasts the first time: the skill's own duration, if it has one, and the upgrades.
float FirstDuration(const AttributeBuffData& record) {
    BattleController* controller = ActiveController();
    const float ofSkill = controller ? controller->GetSkillBaseAttr(record.mSkillID).Get(SkillAttrType::Duration) : 0;
    // A skill duration of 0 counts as none. With 5 seconds from the skill, 3 in the record and 1
    // from upgrades, the buff first lasts 6.
    float seconds = ofSkill != 0 ? ofSkill : record.mDuration;
    seconds += GameFunction::GetSkillEffectValue(record.mSkillID, AttributeType::BuffDurationBase);
    if (record.mAttackType == AttackType::Ice) {
        seconds += SystemEffect(AttackType::Ice, AttributeType::IceBuffContinueTimeBase);
    }
    return seconds;
}

}  // namespace

void BattleBuffData::Init(AttributeType type, float value, float duration) {
    mAttributeType = type;
    mAttributeValue = value;
    mDuration = mBuffTimer = duration;
}

void BattleBuffData::InitByAttributeBuffData(const AttributeBuffData& record, int level, std::optional<float> value) {
    const float base = value.value_or(record.mAttributeValue);
    Init(record.mAttributeType,
         ApplyLevelFormula(record.mLevelChangeFormulaType, base, record.mLevelChangeValue, level), record.mDuration);
    mEffectUseType = record.mEffectUseType;
    mIntervalTime = mMaxIntervalTime = record.mIntervalTime;
    mMaxRoundCount = record.mRoundTime;
    mRoundCount = 0;
    mAttackType = record.mAttackType;
    mIsExitByOtherRound = record.mIsExitByOtherRound;
    mBelongSkillName = record.mSkillID;
    mIsBeneficial = record.mIsBeneficial;
    mIsmIsUniqueness = record.mIsUniqueness;
    if (mIsmIsUniqueness) mUniquenessId = record.mUniquenessId;
    mIsStackable = record.mIsStackable;
    if (mIsStackable) mCanStackableNum = record.mCanStackableNum;
    // This comes after the level formula and the uniqueness id are in place, since a successful
    // roll replaces both results; the special value is not scaled by level.
    if (record.mIsHaveSpecialChange) RollSpecialChange(record);
    // `Init` has put the record's plain duration in the timer, so this must follow it. `mDuration`
    // stays as it was, and a refresh therefore restarts at the record's duration without the
    // upgrades.
    mBuffTimer = FirstDuration(record);
}

void BattleBuffData::RollSpecialChange(const AttributeBuffData& record) {
    const float bonus = GameFunction::GetSkillEffectValue(record.mSkillID, AttributeType::BuffChangeProprityPct);
    if (!RollFraction(bonus, record.mSpecialChangeProbability)) return;
    mAttributeValue = record.mSpecialBuffValue;
    if (mIsmIsUniqueness) mUniquenessId = record.mSpecialSign;
}

void BattleBuffData::battleUpdate(float dt) {
    if (mIsOver || mDuration <= 0) return;
    mBuffTimer -= dt;
    mIsOver = mBuffTimer <= 0;
}

void BattleBuffData::UpdateByUnitObjectData(BattleUnitObjectData& unit, float dt) {
    if (mEffectUseType != EffectUseType::Interval || mIsOver) return;
    mIntervalTime -= dt;
    if (mIntervalTime > 0) return;
    // The interval restarts in full and any overshoot is dropped, so there is at most one hit per
    // update. An interval of 1 in steps of 0.3 hits on the fourth step, after 1.2 seconds.
    mIntervalTime = mMaxIntervalTime;
    if (mAttributeType != AttributeType::Hp) return;
    BattleHurtData hurt;
    hurt.mDamage = mAttributeValue;
    hurt.mAttackType = mAttackType;
    unit.Onhurt(hurt, mBelongSkillName);
}

void BattleBuffData::StartBufferByRoundType() {
    // The round is counted before the comparison, so a maximum of 2 ends the buff at the second
    // call.
    if (mEffectUseType == EffectUseType::Round && ++mRoundCount >= mMaxRoundCount) mIsOver = true;
}

void BattleBuffData::Absorb(const BattleBuffData& newer, BattleUnitObjectData& unit) {
    // A new stack leaves the timer running as it was. With a maximum of 3 the second and third
    // buffs add their effect, and the fourth only restarts the timer.
    if (mIsStackable && !IsMaxStackableNum()) {
        AddStackableNum(1);
        AddEffectOf(newer, unit);
        return;
    }
    if (!mIsStackable) ResetBuffRound();
    ResetBuffTimer();
}

void BattleBuffData::AddEffectOf(const BattleBuffData& source, BattleUnitObjectData& unit) {
    if (source.mEffectUseType != EffectUseType::None) return;
    // Recovery happens once and returns before the note in `mApplied`, so the end of the buff does
    // not take the health back.
    if (source.mAttributeType == AttributeType::HpFinalPct) return unit.RecoveryCurHpPerfect(source.mAttributeValue);
    unit.mAttributeComponent.ChangeAbilityByType(source.mAttributeType, source.mAttributeValue);
    mApplied.emplace_back(source.mAttributeType, source.mAttributeValue);
}

void BattleBuffData::RemoveEffect(BattleUnitObjectData& unit) {
    if (mApplied.empty()) return;
    float total = 0;
    for (const auto& [type, value] : mApplied) {
        // Subtracting what was added, rather than restoring an old value, keeps the changes that
        // other buffs made meanwhile.
        unit.mAttributeComponent.ChangeAbilityByType(type, -value);
        total += value;
    }
    LogDebug("移除buff{0}--{1}---层数:{2}", mUniquenessId, total, mApplied.size());
    mApplied.clear();
}

Vec2 SnapAxes(Vec2 pos, Vec2 goal) {
    // Each axis snaps alone: an x that is 0.05 off lands on the goal while a y that is 3 off
    // stays.
    return {std::abs(pos.x - goal.x) < kSnapDistance ? goal.x : pos.x,
            std::abs(pos.y - goal.y) < kSnapDistance ? goal.y : pos.y};
}

void BattleForceData::BattleUpdate(float dt, BattleBaseObjectData& unit) {
    if (!mIsActive) return;
    if (!mIsStatic) {
        unit.ChangePosWithOutZ(Vec2::FromAngle(mForceDir) * mForcePower * dt);
        if (mEndPos) {
            unit.SetPosWithOutZ(SnapAxes(unit.mPos.XY(), *mEndPos));
            // Reaching the end point stops the movement but not the timer, so the push stays
            // active for its full duration.
            mIsStatic = Distance(unit.mPos.XY(), *mEndPos) < kSnapDistance;
        }
    }
    mForceTimer += dt;
    mIsActive = mForceTimer < mForceDuration;
}

}  // namespace keld
