#pragma once

#include "battle/execution/UnitSkillExecution.h"
#include "combat/SkillDataObject.h"

namespace keld {

/// The record of a melee attack. Its times count from the start of the active phase.
class SkillConfig_NormalAttack : public SkillConfigBase, public SkillTiming, public SkillSelfEffect, public SkillTalk {
public:
    void Describe(Fields& fields) override;

    AttackType mAttackType = AttackType::NONE;
    float mDefaultDamageRate = 1;
    float mDamageCheckTime = 0;
    /// Hits the lock-on target at any distance, instead of every foe within `mDamageRange`.
    bool mIsOnlyAttackTarget = false;
    float mDamageRange = 1;
    /// Measures between the bodies' centres rather than their shapes.
    bool mIsUsePointCheck = true;
    /// Shown on the lock-on target, or on an exploder itself.
    Template mDefaultHitRes;
    /// Turns that effect towards the target.
    bool mIsHitWithBeattacker = false;

    std::string mActionName;
    bool mIsNeedActionOver = false;
    std::string mOverActionName;

    /// The lunge: along `mMoveDir`, or "MoveDir", or towards the origin until it hits.
    bool mIsStartMove = false;
    float mStartMoveTime = 0;
    float mMoveSpeed = 0;
    float mMoveDir = 0;
    bool mIsMoveDirWithCreater = false;
    bool mIsTrackPlayer = false;

    /// The attacker dies when the attack ends.
    bool mIsExploder = false;
    /// Every unit gets a `Key` event when the attack ends.
    bool mIsTriggerKey = false;
    std::string mTriggerKey;

    /// A slash in front of the attacker.
    bool mIsHaveAttackEffect = false;
    Template mAttackEffectRes;
    float mAttackEffectTime = 0;
    float mAttackEffectDis = 0;
};

/// Runs a melee attack, which hits each unit once at most.
class BattleCommonActionExecution : public UnitSkillOf<SkillConfig_NormalAttack> {
public:
    void FinishExecution() override;

private:
    void Execute(BattleUnitObjectData& caster, float dt) override;
    void OnActiveTimeOver() override;
    void UpdateSlash(const BattleUnitObjectData& caster);
    float LungeAngle(const BattleUnitObjectData& caster) const;
    void HitTarget(BattleUnitObjectData& caster);
    /// True when it hit somebody.
    bool HitArea(BattleUnitObjectData& caster);
    void Hit(BattleUnitObjectData& caster, BattleUnitObjectData& unit);
    bool IsAlreadyAttack(const BattleUnitObjectData& unit) const;

    /// By `mUniqueKey`.
    std::vector<int> mAlreadyAttackUnit;
    bool mIsAlreadyAttackEffect = false;
};

}  // namespace keld
