#pragma once

#include "battle/bullet/SpawnOffset.h"
#include "battle/object/BattleTypes.h"
#include "engine/assets/Template.h"

namespace keld {

/// When a bullet hits: on contact until its pierce count is spent (the first two), once after a delay, at intervals,
/// or on contact and at the end of its arc.
enum class BulletDamageType { None, CollisionAndDestroy, Delay, Interval, MoveTarget };
DESCRIBE_ENUM(BulletDamageType, None, CollisionAndDestroy, Delay, Interval, MoveTarget)

/// When a bullet releases its follow-ups. `Delay` never does.
enum class TriggerBulletsType { None, Immediately, Delay, Interval, Hit, MoveTarget, AttackAllEnemy, FirstAttackEnemy };
DESCRIBE_ENUM(TriggerBulletsType, None, Immediately, Delay, Interval, Hit, MoveTarget, AttackAllEnemy, FirstAttackEnemy)

/// Whom an appointed bullet flies at. `InternalTarget` gives each bullet of a volley its own enemy in range.
enum class AppointTargetType { None, MinDistance, MaxHp, InternalTarget };
DESCRIBE_ENUM(AppointTargetType, None, MinDistance, MaxHp, InternalTarget)

enum class TriggerSkillChoosePosType { None, SelfPos, EnemyPos };
DESCRIBE_ENUM(TriggerSkillChoosePosType, None, SelfPos, EnemyPos)

struct CommonBulletConfig;
using BulletConfigPtr = std::shared_ptr<CommonBulletConfig>;

/// One kind of bullet: its look, how it moves and hits, and what it releases. Angles are degrees, times seconds.
struct CommonBulletConfig : SpawnOffset {
    /// As `mDurationTime`: the bullet stays, even from one level to the next.
    static constexpr float kUnlimitedLife = -1;

    void Describe(Fields& fields);
    /// A copy for one bullet, without the hit sound and the chain offset. It shares the follow-up records.
    BulletConfigPtr Clone() const;
    /// Whether hits use the bullet up.
    bool IsSpentByHits() const {
        return mBulletDamageType == BulletDamageType::None ||
               mBulletDamageType == BulletDamageType::CollisionAndDestroy;
    }

    // Looks and sounds. The skill's defaults are written over those that the record leaves open.

    Template mBulletRes;
    float mBulletScale = 1;
    /// Takes the look from the list, at the skill's `BulletSpecailResChange`.
    bool mIsSpecialBulletRes = false;
    std::vector<Template> mSpecialBulletResList;
    /// Turns the look along the flight.
    bool mIsResRotate = true;
    BattleObjectHierarchyType mBattleObjectHierarchyType = BattleObjectHierarchyType::DEFAULT;
    float mOffsetZ = 0;
    Template mBoomRes;
    float mBoomScale = 1;
    /// An extra effect at the first hit, once the skill has `SpecialHitEffectProprity`.
    bool mIsHaveSpecailHitEffect = false;
    Template mSpecailHitEffect;
    float mSpecailHitEffectScale = 1;
    float mSpecailDestoryTime = 1;
    std::string mCreateBulletSound, mHitSoundPath, mDelaySound, mIntervalSound;

    // Start and end.

    /// Until then the bullet neither shows, moves nor hits.
    float mDelayTime = 0;
    float mDurationTime = 4;
    bool mIsDestroyWithCreater = false;
    float mStartSpeed = 15;
    /// Added to the skill's direction.
    float mStartDir = 0;
    bool mIsRandomStartDir = false;
    Range mStartDirRange;
    /// A follow-up starts from its parent's creator instead of from its parent.
    bool mIsSpecialDealStartPos = false;
    /// Points at the nearest enemy, and with the second flag starts on it.
    bool mIsAutoAimTarget = false;
    bool mIsStartPosByAimTarget = false;

    // Movement.

    bool mIsHaveAcceleration = false;
    float mAccelerationX = 0, mAccelerationY = 0;

    /// Loses `mBoomerangSpeed` in every battle step, however long, and so comes back.
    bool mIsBoomerangMode = false;
    float mBoomerangSpeed = 0;
    float mBoomerangSelfRotation = 0;

    /// Flies to `mTargetPos` from its creator. For an arc, `mTargetPos` shifts the end point.
    bool mIsMoveToTargetPos = false;
    bool mIsDestroyWhenArrive = false;
    Vec2 mTargetPos;

    bool mIsParabola = false;
    float mParabolaY = 1;
    bool mIsRandomParabolaY = false;
    float mRandomMinParabolaY = 1, mRandomMaxParabolaY = 1;
    /// Ends with its arc.
    bool mIsMastDestory = false;

    /// Homing: one turn towards the target, from `mAngleMoveStartTime` on.
    bool mIsUseAngleSpeed = false;
    float mAngleSpeed = 0;
    float mAngleMoveStartTime = 0;

    /// Gets one target, flies at it and hits nothing else.
    bool mIsAppointTargetEnemy = false;
    AppointTargetType mAppointTargetType = AppointTargetType::MinDistance;

    /// Stands still, pointing left, for the first `mDelayAimTimer` of its life.
    bool mIsDelayAim = false;
    float mDelayAimTimer = 0;

    /// Orbits its creator.
    bool mIsSurroundMode = false;
    float mSurroundStartDir = 0, mSurroundSpeedDir = 0, mSurroundRange = 0;
    /// The radius swings between the limits, of which 0 is none.
    bool mIsChangeRange = false;
    Range mChangeRangeLimit;
    float mChangeRangeSpeed = 0;
    bool mIsSurroundSelfRotation = false;
    float mSurroundSelfRotation = 0;
    /// Faces along the orbit.
    bool mIsChangeRotationBySpeedDir = false;
    /// A second orbit around the point of the first.
    bool mIsSelfSurround = false;
    float mSelfSurroundStartDir = 0, mSelfSurroundSpeedDir = 0, mSelfSurroundRange = 0;

    /// The look is a beam from the bullet to its creator, `mChainModeValue` long at scale 1.
    bool mIsChainMode = false;
    float mChainModeValue = 0;
    float mChainOffsetX = 0;
    /// Other than 0, it hides the first beam of a volley.
    float mFirstChainModeValue = 0;
    /// A volley has at most one laser for each enemy; with `mChainIsFallowUnit` the beam stays on its target.
    bool mIsLaserMode = false;
    bool mChainIsFallowUnit = false;

    // Hits.

    BulletDamageType mBulletDamageType = BulletDamageType::None;
    float mAdditionalDamageRate = 1;
    float mCollisionRange = 0.4f;
    /// The pierce count, which limits the hits of every mode.
    int mBulletCanAttackEnemyNum = 1;
    bool mCanAttackRepeatEnemy = false;
    bool mIsOnlyAttackTarget = false;
    float mDelayDamageTime = 0;
    float mIntervalDamageTime = 0;
    bool mIntervalNeedAttackAnim = false;
    std::string mIntervalAttackAnimName, mIntervalNormalAnimName;

    // Contagion: copies that spread to nearby enemies when the bullet strikes or is spent.

    bool mIsContagionMode = false;
    /// Generations in all, and those of them that spread without a roll.
    int mCanContagionMaxNum = 3, mCanContagionMinNum = 1;
    float mContagionProbability = 1;
    float mContagionRange = 1;
    /// Enemies tried by one spread, and the chance of a copy for each.
    int mContagionTargetNum = 1;
    float mContagionDivisionProbability = 1;
    bool mIsContagionAutoAimTarget = false;
    bool mIsContagionRandomAimTarget = false;

    // Follow-up bullets and the follow-up skill. Their own chances are fractions, of which 0 means always.

    bool mIsUseTriggerBullets = false;
    TriggerBulletsType mTriggerBulletsType = TriggerBulletsType::None;
    float mTriggerBulletsIntervalTime = 0;
    float mTriggerBulletsProbability = 0;
    /// Takes the chance from the skill's `TriggerBulletsProbability` instead.
    bool mIsOtherTriggerBulletsProbability = false;
    std::vector<BulletConfigPtr> mBullets;

    bool mIsNeedTriggerOtherSkill = false;
    /// `Hit` or `FirstAttackEnemy`.
    TriggerBulletsType mTriggerSkillsType = TriggerBulletsType::None;
    std::string mTriggerSkillModelID;
    float mTriggerOtherSkilProbability = 10000;
    bool mCanChangeSkilProbabilityByOther = false;
    /// For `FirstAttackEnemy`: a clip that plays before the skill starts.
    std::string mTriggerAnimationName;
    TriggerSkillChoosePosType mTriggerSkillChoosePosType = TriggerSkillChoosePosType::None;
};

}  // namespace keld
