/*
 * Runs the active phase of a unit's skill for as long as its caster exists, and gives the concrete
 * skills their one-time steps. `ExecuteUpdate` locks the caster and hands it to the skill's own
 * `Execute`, which calls the helpers on each update. The helpers compare `mSkillTimer` with the
 * record's delay and remember in a flag that they have acted.
 */
#include "battle/execution/UnitSkillExecution.h"

#include "battle/object/BattleEffectObject.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "battle/view/BattleUnitConfig.h"
#include "engine/core/Logging.h"

namespace keld {

void UnitSkillExecution::FinishExecution() {
    PhasedExecution::FinishExecution();
    LogDebug("BattleSkillExecution FinishExecution");
}

void UnitSkillExecution::ExecuteUpdate(float dt) {
    // The lock keeps the caster alive through this update. Once it is gone, the execution finishes
    // instead of running on.
    if (const UnitPtr caster = mCreater.lock()) {
        Execute(*caster, dt);
    } else {
        FinishExecution();
    }
}

void UnitSkillExecution::SendTrigger(const BattleUnitObjectData& caster, const std::string& trigger) {
    if (const ViewPtr view = caster.View()) view->SetCommonTrigger(trigger);
}

void UnitSkillExecution::UpdateTrigger(const BattleUnitObjectData& caster, const std::string& trigger) const {
    if (mIsFirstActiveUpdate) SendTrigger(caster, trigger);
}

void UnitSkillExecution::UpdateSelfEffect(const BattleUnitObjectData& caster, const SkillSelfEffect& effect) {
    // The exchange must stay last, so that the flag is set only when the time has come. With a
    // delay of 0.3 and the timer at 0.25, 0.35 and 0.45, the effect shows at 0.35 alone.
    if (!effect.mIsHaveSelfEffect || mSkillTimer < effect.mSelfEffectTime || std::exchange(mIsAlreadySelfEffect, true))
        return;
    // A target at the same height counts as not below, and so does having no target.
    const bool isDown =
        effect.mIsChangeResWithY && caster.mCurLockOnTarget && caster.mCurLockOnTarget->mPos.y < caster.mPos.y;
    const float scale = effect.mSelfEffectScale == 0 ? 1 : effect.mSelfEffectScale;
    BattleEffectObjectData* shown =
        ShowEffect(isDown ? effect.mSelfEffectResDown : effect.mSelfEffectRes, caster.mPos, scale);
    if (!shown) return;
    shown->mBattleObjectHierarchyType = effect.mSelfEffectHierarchyType;
    if (effect.mIsSameEffectDirWithCreater) shown->mCurDirection = caster.mCurDirection;
}

void UnitSkillExecution::UpdateTalk(const BattleUnitObjectData& caster, const SkillTalk& talk) {
    if (!talk.mIsTalk || talk.mTalkString.empty() || mSkillTimer < talk.mTalkDelayTime ||
        std::exchange(mIsAlreadyTalk, true))
        return;
    if (BattleUnitConfig* config = caster.Config()) config->Talk(talk.mTalkString);
}

// `distance` is the length of this one update's step, not of the whole dash.
void UnitSkillExecution::Dash(BattleUnitObjectData& caster, float angle, float distance) {
    caster.ChangeDirectionByAngle(angle);
    caster.ChangePosWithOutZ(Vec2::FromAngle(angle) * distance);
}

}  // namespace keld
