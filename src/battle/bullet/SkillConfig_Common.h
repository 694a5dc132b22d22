#pragma once

#include "battle/bullet/CommonBulletConfig.h"
#include "battle/execution/SkillParts.h"
#include "battle/unit/BattleAdditionalEffect.h"
#include "combat/SkillDataObject.h"

namespace keld {

/// The record of a skill that fires a volley of bullets. All its executions and bullets share it.
class SkillConfig_Common : public SkillConfigBase,
                           public SkillTiming,
                           public SkillAnimation,
                           public SkillSelfEffect,
                           public SkillTalk {
public:
    /// As a default scale: each bullet record's own scale counts.
    static constexpr float kOwnScale = -1;

    void Describe(Fields& fields) override;

    /// Counts for a skill without a row.
    float mDefaultDamageRate = 1;
    AttackType mAttackType = AttackType::NONE;
    /// A lightning strike, or a poison burst: the equipment has bonuses for each.
    bool mIsLeiJi = false;
    bool mIsDuBoom = false;

    // The caster moves from `mStartMoveTime` of the active phase on.

    float mStartMoveTime = 0;
    float mMoveSpeed = 0;
    float mMoveDir = 0;

    // Defaults for the bullets.

    Template mDefaultBulletRes;
    float mDefaultBulletScale = 1;
    Template mDefaultBoomRes;
    float mDefaultBoomScale = 1;
    /// With `Interval`, `Hit` follow-ups come with every hit.
    BulletDamageType mDefaultBulletDamageType = BulletDamageType::None;
    /// An effect where each bullet starts.
    bool mIsOtherRes = false;
    Template mOtherRes;
    float mOtherResTime = 0;
    float mOtherResScale = 1;

    // Where the bullets start: at the caster, else at "TargetPos", else on their target, else at the origin.

    bool mIsStartWithCreater = true;
    bool mIsSetPosByCreater = false;
    bool mIsBulletPosWithEnemy = false;
    Vec2 mDefaultBulletStartPos;
    /// Moves the start along the bullet's direction.
    float mShiftDisByDir = 0;
    /// Raises each bullet by its index times a draw from the range.
    bool mIsRadomDealyY = false;
    Range mRandomDealyRange;

    // Where they go.

    bool mIsSameDirWithCreater = true;
    /// Takes the direction from "MoveDir" instead of `mDefaultBulletMoveDir`.
    bool mIsBulletMoveDirWithCreater = false;
    float mDefaultBulletMoveDir = 0;
    /// Takes the end of an arc from "MoveTargetPos".
    bool mIsBulletMoveTargetPosWithCreater = false;

    // How many there are.

    /// The skill's `BulletCreateNumAddition` adds bullets (first level) or follow-ups (second level).
    bool mIsAffectedByBulletCreateNumAddition = false;
    bool mIsAffectFirstLevelBullet = false;
    bool mIsAffectSecondLevelBullet = false;
    /// One bullet for each enemy in the skill's range.
    bool mIsIgnoreBulletCountAttackAreaEnemy = false;

    // How a volley spreads. These count only while a bonus adds to it.

    /// Staggers by a fixed step, or else over `mMaxDelayTime`.
    bool mIsDelayCreateMode = false;
    float mFixedDelayTime = 0;
    float mMaxDelayTime = 0;
    bool mIsAutoSurroundMode = false;
    bool mIsAutoScatterMode = false;
    bool mIsScatterInRange = false;
    Range mScatterRange;
    bool mIsScatterWithIntervalAngle = false;
    float mScatterIntervalAngle = 0;

    bool mIsHaveAdditionalEffect = false;
    /// The bullets carry the additional effects too, as those on `Hit` need.
    bool mIsEffectAllBullet = false;
    AdditionalEffectList mAdditionalEffectList;

    /// The first entry also gives the volley's sound, and stands in for the bullets that a bonus adds.
    std::vector<BulletConfigPtr> mBullets;
};

using CommonSkillPtr = std::shared_ptr<const SkillConfig_Common>;

}  // namespace keld
