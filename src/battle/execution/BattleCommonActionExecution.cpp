/*
 * Runs a melee attack from its record. Each Execute() fires the animation trigger and effects,
 * lunges if asked, and from the damage time on looks for units to hit, either the lock-on target
 * or foes in range. The keys in mAlreadyAttackUnit let that search repeat without hurting a unit
 * twice. FinishExecution() then deals with what belongs to the end: the exploder's death and the
 * key event.
 */
#include "battle/execution/BattleCommonActionExecution.h"

#include "battle/level/ActiveLevel.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "engine/core/Logging.h"

namespace keld {
namespace {

/// Degrees by which a hit effect strays from the direction of the blow.
constexpr Range kHitEffectSway{-10, 10};

}  // namespace

REGISTER_CLASS(SkillConfig_NormalAttack);

void SkillConfig_NormalAttack::Describe(Fields& fields) {
    SkillConfigBase::Describe(fields);
    DescribeTiming(fields);
    DescribeSelfEffect(fields);
    DescribeTalk(fields);
    FIELD(mAttackType);
    FIELD(mDefaultDamageRate);
    FIELD(mDamageCheckTime);
    FIELD(mIsOnlyAttackTarget);
    FIELD(mDamageRange);
    FIELD(mIsUsePointCheck);
    FIELD(mDefaultHitRes);
    FIELD(mIsHitWithBeattacker);
    FIELD(mActionName);
    FIELD(mIsNeedActionOver);
    FIELD(mOverActionName);
    FIELD(mIsStartMove);
    FIELD(mStartMoveTime);
    FIELD(mMoveSpeed);
    FIELD(mMoveDir);
    FIELD(mIsMoveDirWithCreater);
    FIELD(mIsTrackPlayer);
    FIELD(mIsExploder);
    FIELD(mIsTriggerKey);
    FIELD(mTriggerKey);
    FIELD(mIsHaveAttackEffect);
    FIELD(mAttackEffectRes);
    FIELD(mAttackEffectTime);
    FIELD(mAttackEffectDis);
}

void BattleCommonActionExecution::Execute(BattleUnitObjectData& caster, float dt) {
    const SkillConfig_NormalAttack& attack = Config();
    UpdateTrigger(caster, attack.mActionName);
    UpdateSelfEffect(caster, attack);
    UpdateSlash(caster);
    // Comes before the damage check, so reach is measured after this update's dash. Speed times dt
    // gives the distance: 6 at 0.05 s is 0.3.
    if (attack.mIsStartMove && mSkillTimer >= attack.mStartMoveTime)
        Dash(caster, LungeAngle(caster), attack.mMoveSpeed * dt);
    bool hasHit = false;
    // The check stays open on later updates too, so a foe that comes into range after the first
    // one is still hit.
    if (mSkillTimer >= attack.mDamageCheckTime) {
        LogDebug("Creater.CampType === {}", caster.mCampType == BattleObjectCampType::PLAYER ? "PLAYER" : "ENEMY");
        if (attack.mIsOnlyAttackTarget) {
            HitTarget(caster);
        } else {
            hasHit = HitArea(caster);
        }
    }
    UpdateTalk(caster, attack);
    // hasHit is set only by HitArea(), so tracking does not cut short an attack on the lock-on
    // target alone. It stands last because it closes the active phase.
    if (hasHit && attack.mIsTrackPlayer) OnActiveTimeOver();
}

// If the caster is gone, only its trigger is skipped; the phase still ends through the base class.
void BattleCommonActionExecution::OnActiveTimeOver() {
    if (const UnitPtr caster = mCreater.lock(); caster && Config().mIsNeedActionOver)
        SendTrigger(*caster, Config().mOverActionName);
    UnitSkillOf::OnActiveTimeOver();
}

// The exchange must stay the last operand: tested earlier, it would use up the single slash before
// its time had come. Without a lock-on target the slash takes angle 0.
void BattleCommonActionExecution::UpdateSlash(const BattleUnitObjectData& caster) {
    const SkillConfig_NormalAttack& attack = Config();
    if (!attack.mIsHaveAttackEffect || mSkillTimer < attack.mAttackEffectTime ||
        std::exchange(mIsAlreadyAttackEffect, true))
        return;
    const float angle = caster.mCurLockOnTarget ? Heading(caster.mPos, caster.mCurLockOnTarget->mPos) : 0;
    ShowEffect(attack.mAttackEffectRes, caster.mPos + Vec3(Vec2::FromAngle(angle) * attack.mAttackEffectDis), 1, angle);
}

// Tracking wins over both other sources. Otherwise, with mMoveDir 90 and a "MoveDir" of 30, the
// result is 30 if mIsMoveDirWithCreater is set and 90 if not.
float BattleCommonActionExecution::LungeAngle(const BattleUnitObjectData& caster) const {
    float angle = Config().mMoveDir;
    if (const std::optional<float> given = FindParameter(Param::MoveDir); Config().mIsMoveDirWithCreater && given) {
        angle = *given;
        LogDebug("MoveDir = {}", angle);
    }
    return Config().mIsTrackPlayer ? Heading(caster.BodyPos(), {}) : angle;
}

// The local pointer keeps the target for the effect below, even if the hit changes the lock-on. An
// exploder stops after the damage because FinishExecution() shows its effect. With a heading of
// 90, the effect's angle falls between 80 and 100.
void BattleCommonActionExecution::HitTarget(BattleUnitObjectData& caster) {
    const UnitPtr target = caster.mCurLockOnTarget;
    if (!target || IsAlreadyAttack(*target)) return;
    Hit(caster, *target);
    if (Config().mIsExploder) return;
    const float angle =
        Config().mIsHitWithBeattacker ? Heading(caster.mPos, target->mPos) + kHitEffectSway.Random() : 0;
    ShowEffect(Config().mDefaultHitRes, target->mPos, 1, angle);
}

bool BattleCommonActionExecution::HitArea(BattleUnitObjectData& caster) {
    const BattleController* controller = ActiveController();
    if (!controller) return false;
    bool hasHit = false;
    for (const UnitPtr& unit : controller->GetHostileUnitList(caster.mCampType)) {
        if (IsAlreadyAttack(*unit) || !unit->IsEnableAttacked()) continue;
        const float distance = Config().mIsUsePointCheck
                                   ? PlanarDistance(caster.BodyPos(), unit->BodyPos())
                                   : GetDisByBodyComponent(caster.mBattleBodyComponent, unit->mBattleBodyComponent);
        // A foe at exactly mDamageRange is hit.
        if (distance > Config().mDamageRange) continue;
        Hit(caster, *unit);
        hasHit = true;
    }
    return hasHit;
}

// Units are remembered by key, not pointer, so the list does not keep them alive.
void BattleCommonActionExecution::Hit(BattleUnitObjectData& caster, BattleUnitObjectData& unit) {
    unit.Onhurt(caster.GetBattleHurtData(Config().mDefaultDamageRate, {Param::Attack(Config().mAttackType)}), "");
    mAlreadyAttackUnit.push_back(unit.mUniqueKey);
}

bool BattleCommonActionExecution::IsAlreadyAttack(const BattleUnitObjectData& unit) const {
    return std::ranges::count(mAlreadyAttackUnit, unit.mUniqueKey) > 0;
}

void BattleCommonActionExecution::FinishExecution() {
    const SkillConfig_NormalAttack& attack = Config();
    if (const UnitPtr caster = mCreater.lock(); caster && attack.mIsExploder) {
        ShowEffect(attack.mDefaultHitRes, caster->mPos);
        // Must precede Dead(), so that whatever the death sets off can already see that it was a
        // self-explosion.
        caster->mIsSelfExplosion = true;
        caster->Dead();
    }
    // Independent of the caster: the event goes out even when the attacker no longer exists, and
    // after an exploder has died.
    if (const BattleController* controller = ActiveController(); controller && attack.mIsTriggerKey) {
        for (const UnitPtr& unit : controller->GetAppointCampUnitListWithoutTarget(BattleObjectCampType::NONE)) {
            unit->mEventComponent.TriggerEvent(EventTriggerBaseType::Key,
                                               TriggerData(Bag{Param::Key(attack.mTriggerKey)}));
        }
    }
    UnitSkillOf::FinishExecution();
}

}  // namespace keld
