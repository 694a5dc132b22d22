/*
 * Gives an enemy one of three outcomes per settled update, tested in this order: attack, stand
 * still or walk left.
 */
#include "battle/ai/BattleNormalEnemyAI.h"

#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleKeys.h"
#include "battle/unit/BattleUnitObjectData.h"

namespace keld {

void BattleNormalEnemyAI::BattleUpdate(float dt) {
    if (mOwner.mIsHitFly || !IsFightSettled() || mOwner.IsHaveExecuteAction()) return;
    // The hero is only the fallback; a lock that still holds is kept.
    if (!mOwner.IsHaveLockOnTarget()) mOwner.mCurLockOnTarget = ActiveController()->mBattlePlayerObjectData;
    if (!mOwner.mCurLockOnTarget) return;

    // Range is tested before the static state, so an enemy in range gets to its attack call
    // without that test.
    if (mOwner.mBaseAttackSkill && GetDis(*mOwner.mCurLockOnTarget) <= mOwner.mBaseAttackSkill->mCheckRange) {
        mOwner.SetMoveStatus(false);
        mOwner.StartBaseAttack({Param::MoveDir(0)});
    } else if (const float speed = mOwner.GetMoveSpeed(); mOwner.JudgeIsStatic() || speed < 0) {
        // Frozen and slowed at once, its speed is below 0.
        mOwner.SetMoveStatus(false);
    } else {
        // At a speed of 2 and a `dt` of 0.5, x goes from 10 to 9.
        mOwner.SetPos({mOwner.mPos.x - speed * dt, mOwner.mPos.y, 0});
        mOwner.SetMoveStatus(true);
    }
}

}  // namespace keld
