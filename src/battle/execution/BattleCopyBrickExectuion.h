#pragma once

#include "battle/execution/UnitSkillExecution.h"
#include "battle/level/WallInterfaces.h"
#include "combat/SkillDataObject.h"

namespace keld {

/// The record of a skill that copies a brick's prop. It has no recovery, and `mNeedTime` must cover both flights.
class SkillConfig_CopyBrick : public SkillConfigBase, public SkillTiming, public SkillSelfEffect {
public:
    void Describe(Fields& fields) override;

    float mCopyDelayTime = 0;
    /// Per cent.
    int mCopySuccessProprity = 10000;
    Template mMoveBrickPrefab;
    /// To the source, and from there to the target.
    float mMoveBrickSpeed = 8;
    float mMoveBrickSpeed2 = 8;
    Template mSucessCopyEffectRes;
    Template mFailCopyEffectRes;
    /// Unless it is empty, the caster cheers as the brick leaves.
    std::string mSuccesAnim;
};

/// Flies a brick to one that carries a prop and, with luck, on to a plain one, which gets the same prop.
class BattleCopyBrickExectuion : public UnitSkillOf<SkillConfig_CopyBrick> {
public:
    void FinishExecution() override;
    void BreakExecution() override;
    /// Per cent, with the caster's bonus.
    int GetSuccessProprity() const;

private:
    enum class Step { Waiting, ToSource, ToTarget, Done };

    void Execute(BattleUnitObjectData& caster, float dt) override;
    void OnActiveTimeOver() override { FinishExecution(); }
    void Launch(const BattleUnitObjectData& caster);
    void FlyToSource(float dt);
    void FlyToTarget(float dt);
    /// Gives the distance that was left before the step.
    float StepTo(const IBrick& brick, float step);
    void EndFlight();

    Step mStep = Step::Waiting;
    bool mIsSuccesCopy = false;
    bool mIsShowSuceessAnim = false;
    /// Seconds spent over the source.
    float mCheckTimer = 0;
    Vec3 mFlightPos;
    Ref<Node> mMoveBrickTemp;
    /// The source and the target.
    Ref<IBrick> mRandomBrickCtr, mTargetBrickCtr;
};

}  // namespace keld
