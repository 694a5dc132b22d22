#pragma once

#include <array>
#include <optional>

#include "battle/bullet/KeptHeading.h"
#include "battle/bullet/SkillConfig_Common.h"
#include "battle/object/BattleBaseObjectData.h"
#include "battle/unit/BattleHurtData.h"
#include "model/ActiveRun.h"

namespace keld {

class BattleBulletObjectUnit;

/// The logic half of whatever a skill puts on the field to do damage: a shot, a beam, a mine, a pool. Its record
/// steers it; `BattleBulletObjectUnit::Create` makes one.
class BattleBulletObjectData : public BattleBaseObjectData {
public:
    // Life and the skill's bonuses (BattleBulletObjectData.cpp).

    void Init() override;
    void BattleUpdate(float dt) override;
    void OnRemoved() override;
    /// Takes the start values from the records. `hurt` is the template of its hits.
    void Configure(BulletConfigPtr record, CommonSkillPtr skill, HurtPtr hurt, float direction, const Bag& parameters);

    /// The factor on the bullet's size and reach.
    float GetBulletShapeAddition() const;
    float GetCommonScaleNum(float base) const { return GetBulletShapeAddition() * base; }
    float GetBulletAttackInterval(float base) const;
    float GetBulletSecondCreateNum(float base) const;
    float GetBulletDurationNum(float base) const;
    float GetBulletCanAttackEnemyNum() const;
    float GetCurContagionNum() const;

    // Movement (BulletMovement.cpp).

    void UpdateAI(float dt);
    /// Points at the target's position; with `startOffset` it then moves there, off by that much.
    void AimAt(const BattleBaseObjectData& target, std::optional<Vec2> startOffset);
    /// Turns and stretches a beam so that it reaches the bullet's creator.
    void StretchToCreater(float length, float offsetX);

    // Hits (BulletHits.cpp).

    void UpdateCollision();
    void UpdateIntervalDamage(float dt);
    void UpdateDelayDamage(float dt);
    void UpdateMoveTargetPointDamage();
    /// Hits the unit, if the bullet can and may.
    void AttackEnemy(BattleUnitObjectData& unit);
    bool IsAlreadyAttack(const BattleUnitObjectData& unit) const;
    bool IsNeedAttackEnemy(const BattleUnitObjectData& unit) const;
    /// Hits have used it up.
    bool IsNeedDestroy() const;

    // What it releases (BulletFollowUps.cpp).

    void CreateTriggerBullets();
    /// The follow-ups of `AttackAllEnemy`, which appear on the unit hit.
    void CreateSpecialTriggerBullets(Vec2 pos);
    void CreateTriggerSkills(Vec2 unitPos);
    void ContagionSelf();

    // What the frame's walks read of every bullet comes first, right after the common fields, so that a crowd's
    // thousands of bullets each cost it a few cache lines; what a hit, a mode or a follow-up reads comes after.

    BulletConfigPtr mCommonBulletConfig;
    CommonSkillPtr mSkillConfig_Common;
    float mAppearDelayTimer = 0;
    float mMoveSpeed = 0;
    float mMoveDir = 0;
    /// The spin that the view shows.
    float mSelfRotationDir = 0;
    int mAlreadyAttackEnemyNum = 0;
    /// Its life is unlimited, so it is kept when the level changes.
    bool mIsNeedSave = false;

private:
    /// The attacker of `mBattleHurtData`, which it keeps alive: kept here too, as every frame asks for it and the
    /// template lies elsewhere in memory.
    BattleUnitObjectData* mAttacker = nullptr;
    /// The skill's bonuses, which every frame reads several of, and the stamp of the caches when they were asked
    /// for: they hold while it stands, so a bullet asks again only after a change instead of at every read.
    mutable const AttributeMap* mSkillEffect = nullptr;
    mutable std::uint64_t mSkillEffectStamp = 0;
    /// What the card's level adds to the size.
    float mDamageScope = 0;
    /// Seconds since it appeared, and those of them that count towards a limited life.
    float mBaseTimer = 0;
    float mBattleBulletTimer = 0;
    float mDelayDamageTimer = 0;
    float mIntervalDamageTimer = 0;
    float mCurTriggerBulletsIntervalTime = 0;
    bool mIsAlreadyFirstInit = false;
    bool mIsAlreadyDelayDamage = false;
    /// The first-hit follow-ups, bullets or skill, have been released.
    bool mIsHaveAttackEnemy = false;
    /// A homing bullet has not finished its turn.
    bool mNeedChange = true;
    /// The direction of its last straight flight.
    KeptHeading mHeading;
    /// The velocity gained by acceleration.
    Vec2 mCurAcceleration;

public:
    /// The caster, or the parent of a follow-up or a contagion copy. It and the target stay readable after their end.
    ObjectPtr mCreater;
    UnitPtr mTargetEnemy;
    std::string mBelongSkill;
    /// The contagion generation; 0 for a bullet that a skill fired.
    int mAlreadyContagionNum = 0;

private:
    static constexpr int kArcPoints = 10;

    const CommonBulletConfig& Record() const { return *mCommonBulletConfig; }
    BattleUnitObjectData* Attacker() const { return mAttacker; }
    float SkillValue(AttributeType type) const;
    void UpdateIntervalFollowUps(float dt);
    void UpdateLifetime(float dt);

    void FollowTarget();
    void UpdateHoming(float dt);
    void TurnTowards(float desired, float step);
    void FlyToPoint(float dt);
    void FlyStraight(float dt);
    void FlyToTarget(float dt);
    void Fly(float direction, float dt);
    /// One step towards the point; true when that puts the bullet on it.
    bool StepTo(Vec2 point, float dt);
    void UpdateOrbit(float dt);
    float UpdateOrbitRadius(float dt);
    void UpdateArc(float dt);
    /// Plans the arc.
    void Bizer();
    void StrikeOnArrival();

    BattleObjectCampType HostileCamp() const;
    float Reach() const { return GetCommonScaleNum(Record().mCollisionRange); }
    bool HasHitsLeft() const { return GetBulletCanAttackEnemyNum() > static_cast<float>(mAlreadyAttackEnemyNum); }
    bool HasEnemyInReach() const;
    void ShowBoom(Vec3 pos) const;
    void ShowFirstHitEffect() const;
    BattleHurtData RollHit(BattleUnitObjectData& unit) const;
    void RaiseHitEvent(BattleUnitObjectData& unit);
    /// The bag of a hit event: the one that the last hit gave back, or a new one.
    std::shared_ptr<Bag> TakeHitBag(BattleUnitObjectData& unit);
    void AddAttackUnit(BattleUnitObjectData& unit);

    bool HasFollowUps(TriggerBulletsType when) const {
        return Record().mIsUseTriggerBullets && Record().mTriggerBulletsType == when;
    }
    void ReleaseFollowUps(TriggerBulletsType when);
    void ReleaseFirstHitFollowUps();
    bool RollFollowUp(bool bySkill, float chance) const;
    std::shared_ptr<BattleBulletObjectUnit> CreateFollowUp(const CommonBulletConfig& entry);
    void CreateSkillByFirstNear(Vec2 pos) const;
    UnitList ContagionCandidates() const;
    void CreateContagionCopy(const CommonBulletConfig& entry, UnitPtr target);

    /// Contagion copies share both.
    HurtPtr mBattleHurtData;
    std::shared_ptr<UnitList> mAlreadyAttackUnit;
    BattleAdditionalEffectComponent mBattleAdditionalEffectComponent;
    float mCurSurroundDir = 0, mCurSelfSurroundDir = 0;
    float mCurSurroundRange = 0, mCurChangeRangeSpeed = 0;
    Vec2 mTargetPos;
    std::optional<std::array<Vec2, kArcPoints>> mBizerPath;
    int mMoveIndex = 0;
};

}  // namespace keld
