/*
 * Sets up a bullet, runs its clock and works out its bonuses. `Init` resets the common state and
 * the hit list, and `Configure` takes the start values from the records. An update waits out the
 * delay, releases the immediate follow-ups once, moves the bullet, deals damage in the record's
 * mode, and then sees to interval follow-ups and lifetime. The bonus methods combine a base number
 * with the attacker's stats or the skill's effect; period and lifetime are worked out anew each
 * time, so a bonus gained in flight counts.
 */
#include "battle/bullet/BattleBulletObjectData.h"

#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "engine/core/BlockPool.h"
#include "engine/core/Logging.h"
#include "model/rules/stats/RunValues.h"
#include "model/rules/stats/SkillValues.h"

namespace keld {
namespace {

/// Stands in for a lifetime of 0.
constexpr float kDefaultLife = 1;

// Treats a factor of 0 as "no change". This keeps a stat of 0 from becoming a divisor and a
// duration from being multiplied away.
float OneIfZero(float factor) { return factor == 0 ? 1 : factor; }

}  // namespace

void BattleBulletObjectData::Init() {
    BattleBaseObjectData::Init();
    mBaseType = BattleBaseObjectType::BULLET;
    mIsHaveAttackEnemy = false;
    // A new list instead of a cleared one, because contagion copies may still share the old one.
    mAlreadyAttackUnit = MakePooled<UnitList>();
}

void BattleBulletObjectData::Configure(BulletConfigPtr config, CommonSkillPtr owner, HurtPtr hurt, float direction,
                                       const Bag& parameters) {
    mCommonBulletConfig = std::move(config);
    mSkillConfig_Common = std::move(owner);
    // The stamp tells only that the caches have changed, not that the bullet now belongs to
    // another skill, so the kept pointer must be dropped here.
    mSkillEffect = nullptr;
    mBattleHurtData = std::move(hurt);
    // A plain pointer into what `mBattleHurtData` keeps alive; the two must be replaced together.
    mAttacker = mBattleHurtData ? mBattleHurtData->mAttacker.get() : nullptr;
    const CommonBulletConfig& record = Record();
    const SkillConfig_Common& skill = *mSkillConfig_Common;

    mBelongSkill = skill.Name;
    mDamageScope = GameFunction::GetSkillBaseDamageScope(skill.Name);
    mAdditionalPosZ = record.mOffsetZ;
    mBattleObjectHierarchyType = record.mBattleObjectHierarchyType;
    mAppearDelayTimer = record.mDelayTime;
    mIsNeedSave = record.mDurationTime == CommonBulletConfig::kUnlimitedLife;

    mMoveSpeed = record.mStartSpeed;
    // Directions add up: a start of 10 and a creator's direction of 90 give 100, before the random
    // part. The skill decides whether the passed direction or its own default is used.
    mMoveDir = record.mStartDir + (skill.mIsBulletMoveDirWithCreater ? direction : skill.mDefaultBulletMoveDir);
    if (record.mIsRandomStartDir) mMoveDir += record.mStartDirRange.Random();
    if (skill.mIsBulletMoveTargetPosWithCreater) {
        const std::optional<Vec3> end = Param::MoveTargetPos.Find(parameters);
        if (!end) LogWarn("A bullet of \"{}\" was given no \"{}\"", skill.Name, Param::MoveTargetPos.Name());
        // Without the parameter the bullet is still created and gets a default point as its
        // target; the warning is the only sign.
        mTargetPos = end.value_or(Vec3()).XY();
    }
    if (record.mIsSurroundMode) {
        mCurSurroundDir = record.mSurroundStartDir;
        mCurSurroundRange = record.mSurroundRange;
        mCurChangeRangeSpeed = record.mChangeRangeSpeed;
        mCurSelfSurroundDir = record.mSelfSurroundStartDir;
        if (record.mIsSelfSurround) LogDebug("data.mCurSelfSurroundDir ==== {}", mCurSelfSurroundDir);
    }
    if (skill.mIsHaveAdditionalEffect && skill.mIsEffectAllBullet) {
        mBattleAdditionalEffectComponent.Init(skill.mAdditionalEffectList);
        mBattleAdditionalEffectComponent.SetOwner(mBattleHurtData->mAttacker);
    }
}

void BattleBulletObjectData::BattleUpdate(float dt) {
    if (!mIsActive) return;
    if (mAppearDelayTimer > 0) {
        // Time beyond the delay is not lost. With 0.02 left and a `dt` of 0.05, the bullet appears
        // and lives the remaining 0.03 of this frame. With 0.05 left and a `dt` of 0.02, the
        // overshoot is -0.03, so the timer becomes 0.03 and the bullet waits.
        const float overshoot = dt - mAppearDelayTimer;
        mAppearDelayTimer = std::max(-overshoot, 0.0f);
        if (overshoot <= 0) return;
        dt = overshoot;
    }
    // `std::exchange` returns the old flag, so this happens once, after the delay and before the
    // first move.
    if (!std::exchange(mIsAlreadyFirstInit, true)) ReleaseFollowUps(TriggerBulletsType::Immediately);
    mBaseTimer += dt;
    UpdateAI(dt);
    switch (Record().mBulletDamageType) {
        case BulletDamageType::Interval: UpdateIntervalDamage(dt); break;
        case BulletDamageType::Delay: UpdateDelayDamage(dt); break;
        default: UpdateCollision();
    }
    UpdateIntervalFollowUps(dt);
    // Last, so that a bullet whose time runs out in this frame still gets its move, its damage
    // step and its interval follow-ups.
    UpdateLifetime(dt);
}

void BattleBulletObjectData::UpdateIntervalFollowUps(float dt) {
    if (!HasFollowUps(TriggerBulletsType::Interval)) return;
    mCurTriggerBulletsIntervalTime += dt;
    const float period = GetBulletSecondCreateNum(Record().mTriggerBulletsIntervalTime);
    if (mCurTriggerBulletsIntervalTime < period) return;
    // Subtracting keeps the remainder: 0.6 seconds with a period of 0.5 leave 0.1 for the next
    // round. An update releases at most once, so a long frame's backlog is worked off by later
    // ones.
    mCurTriggerBulletsIntervalTime -= period;
    CreateTriggerBullets();
}

void BattleBulletObjectData::UpdateLifetime(float dt) {
    if (mIsNeedSave) return;
    const float life = GetBulletDurationNum(Record().mDurationTime);
    mBattleBulletTimer += dt;
    if (mBattleBulletTimer >= (life == 0 ? kDefaultLife : life)) End();
}

// However the bullet ended, its target may be picked again.
void BattleBulletObjectData::OnRemoved() {
    if (mTargetEnemy) mTargetEnemy->mLineChooseState = false;
}

// The caches hold what they handed out until their stamp moves, so the pointer kept lasts as long as the stamp.
float BattleBulletObjectData::SkillValue(AttributeType type) const {
    if (!mSkillEffect || mSkillEffectStamp != SkillEffectCache::Stamp()) {
        mSkillEffect = GameFunction::GetSkillEffect(mSkillConfig_Common->Name).get();
        mSkillEffectStamp = SkillEffectCache::Stamp();
    }
    return mSkillEffect->Get(type);
}

// The attacker's stat is a whole factor, while the other bonuses are shares added to 1: a stat of
// 1.2, a scope of 0.1 and a skill bonus of 0.5 give 1.2 * 1.1 * 1.5 = 1.98. Equipment counts only
// for the player's camp.
float BattleBulletObjectData::GetBulletShapeAddition() const {
    float factor = Attacker() ? Attacker()->Stat(AttributeType::BulletShapeAddition) : 1;
    factor *= mDamageScope + 1;
    if (mCampType == BattleObjectCampType::PLAYER) {
        if (mSkillConfig_Common->mIsLeiJi) {
            factor *= 1 + EquipEffect(AttributeType::LightDamageAreaPct);
        } else if (mSkillConfig_Common->mIsDuBoom) {
            factor *= 1 + EquipEffect(AttributeType::DuBoomAreaPct);
        }
    }
    return factor * (1 + SkillValue(AttributeType::BulletShapeAdditionPct));
}

// A positive bonus shortens the wait between hits: 0.5 seconds with a bonus of 0.2 become 0.4.
float BattleBulletObjectData::GetBulletAttackInterval(float base) const {
    return base - base * SkillValue(AttributeType::BulletDamageIntervalAdditionPct);
}

// The stat divides the period, so a higher one brings follow-ups more often: 2 seconds with a stat
// of 4 become 0.5.
float BattleBulletObjectData::GetBulletSecondCreateNum(float base) const {
    return base / OneIfZero(Attacker() ? Attacker()->Stat(AttributeType::BulletSecondCreateNumAddition) : 1);
}

// A bonus of 0.5 turns 4 seconds into 6. A bonus of exactly -1 would leave nothing, and so leaves
// the base unchanged.
float BattleBulletObjectData::GetBulletDurationNum(float base) const {
    return base * OneIfZero(1 + SkillValue(AttributeType::BulletDurationAdditionPct));
}

// `HasHitsLeft` asks for strictly more than the hits made, so a base of 1 and a bonus of 2 allow
// three hits.
float BattleBulletObjectData::GetBulletCanAttackEnemyNum() const {
    return static_cast<float>(Record().mBulletCanAttackEnemyNum) +
           SkillValue(AttributeType::BulletThroughNumAdditionBase);
}

float BattleBulletObjectData::GetCurContagionNum() const {
    return static_cast<float>(Record().mCanContagionMaxNum) + SkillValue(AttributeType::BulletContagionNumAdditionBase);
}

}  // namespace keld
