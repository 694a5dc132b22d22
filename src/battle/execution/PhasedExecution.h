#pragma once

#include "battle/execution/SkillParts.h"

namespace keld {

/// Wind-up, active phase and recovery.
enum class BattleBaseSkillState { BEHIND_SHAKE = 1, EXECUTE, AFTER_SHAKE };

/// Gives an execution class the three phases that unit skills and car skills share. A change of phase takes effect in
/// the next update.
template <class Base>
class PhasedExecution : public Base {
public:
    void StartExecution() override { Enter(BattleBaseSkillState::BEHIND_SHAKE); }

    void BattleUpdate(float dt) override {
        if (this->mIsFinish) return;
        if (mBattleBaseSkillState == BattleBaseSkillState::EXECUTE) {
            mSkillTimer += dt;
            ExecuteUpdate(dt);
            mIsFirstActiveUpdate = false;
            if (!this->mIsFinish && mSkillTimer >= Timing().mNeedTime) OnActiveTimeOver();
            return;
        }
        mStateTimer += dt;
        if (mBattleBaseSkillState == BattleBaseSkillState::AFTER_SHAKE) {
            if (mStateTimer >= Timing().mAfterShakeTime) this->FinishExecution();
        } else if (mStateTimer >= Timing().mBehindShakeTime) {
            OnWindUpOver();
        }
    }

    BattleBaseSkillState Phase() const { return mBattleBaseSkillState; }

protected:
    virtual const SkillTiming& Timing() const = 0;
    /// One update of the active phase; `mSkillTimer` includes it already.
    virtual void ExecuteUpdate(float dt) = 0;
    virtual void OnWindUpOver() { Enter(BattleBaseSkillState::EXECUTE); }
    virtual void OnActiveTimeOver() { Enter(BattleBaseSkillState::AFTER_SHAKE); }

    /// Seconds in the active phase.
    float mSkillTimer = 0;
    bool mIsFirstActiveUpdate = true;

private:
    void Enter(BattleBaseSkillState phase) {
        mBattleBaseSkillState = phase;
        mStateTimer = 0;
    }

    BattleBaseSkillState mBattleBaseSkillState = BattleBaseSkillState::BEHIND_SHAKE;
    float mStateTimer = 0;
};

}  // namespace keld
