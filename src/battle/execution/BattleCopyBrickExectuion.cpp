/*
 * Runs the brick-copying skill as a chain of steps: waiting, flight to the source, flight to the
 * target, done. Luck is rolled once, in the first active update, but the bricks are chosen later,
 * each when its flight begins, so a lucky roll can still come to nothing. Every active update
 * tries the steps in order, and one update can pass through several. Finishing and breaking off
 * both go through `EndFlight`, which removes the flying node.
 */
#include "battle/execution/BattleCopyBrickExectuion.h"

#include "app/util/RandomHelper.h"
#include "battle/level/ActiveLevel.h"
#include "battle/unit/BattleUnitObjectData.h"

namespace keld {
namespace {

constexpr int kPerCent = 100;
constexpr float kOverSource = 0.1f;
constexpr float kScanTime = 0.3f;

}  // namespace

REGISTER_CLASS(SkillConfig_CopyBrick);

void SkillConfig_CopyBrick::Describe(Fields& fields) {
    SkillConfigBase::Describe(fields);
    DescribeTiming(fields);
    DescribeSelfEffect(fields);
    FIELD(mCopyDelayTime);
    FIELD(mCopySuccessProprity);
    FIELD(mMoveBrickPrefab);
    FIELD(mMoveBrickSpeed);
    FIELD(mMoveBrickSpeed2);
    FIELD(mSucessCopyEffectRes);
    FIELD(mFailCopyEffectRes);
    FIELD(mSuccesAnim);
}

// The caster's stat is a fraction and the record's value is per cent: 30 with a stat of 0.25 gives
// 30 + 25 = 55. Nothing caps the sum, so the default of 10000 beats every roll.
int BattleCopyBrickExectuion::GetSuccessProprity() const {
    const UnitPtr caster = mCreater.lock();
    const float bonus = caster ? caster->Stat(AttributeType::CopyBrickSuccessProprity) : 0;
    return Config().mCopySuccessProprity + TruncToInt(kPerCent * bonus);
}

void BattleCopyBrickExectuion::Execute(BattleUnitObjectData& caster, float dt) {
    if (mIsFirstActiveUpdate) {
        IBrickWall* wall = ActiveWall();
        mIsSuccesCopy =
            wall && wall->GetRandomBrickPropCtr() && RandomHelper::RandomRange(0, kPerCent) < GetSuccessProprity();
    }
    UpdateSelfEffect(caster, Config());
    if (mStep == Step::Waiting && mSkillTimer > Config().mCopyDelayTime) Launch(caster);
    if (mStep == Step::ToSource) FlyToSource(dt);
    if (mStep == Step::ToTarget) FlyToTarget(dt);
}

void BattleCopyBrickExectuion::Launch(const BattleUnitObjectData& caster) {
    IBrickWall* wall = ActiveWall();
    if (!wall) return EndFlight();
    mRandomBrickCtr = wall->GetRandomBrickPropCtr();
    // The prop brick seen at the roll may be gone by now. The flight then goes to a plain brick
    // and ends there as a failure.
    if (!mRandomBrickCtr) {
        mIsSuccesCopy = false;
        mRandomBrickCtr = wall->GetRandomNoPropBrickCtr();
    }
    if (!Config().mSuccesAnim.empty()) SendTrigger(caster, "ChengGong");
    mFlightPos = caster.mPos - Vec3(0, 0, 1);
    if (Config().mMoveBrickPrefab)
        mMoveBrickTemp = Config().mMoveBrickPrefab.Instantiate(ActiveScene()->mBattleRootObject);
    mStep = Step::ToSource;
}

float BattleCopyBrickExectuion::StepTo(const IBrick& brick, float step) {
    const Vec2 goal = brick.GetNode().XY();
    // Measured before the move, so a step that lands on the brick still returns the old distance,
    // and `FlyToSource` may notice the arrival one update later.
    const float distance = Distance(mFlightPos.XY(), goal);
    mFlightPos = {MoveTowards(mFlightPos.XY(), goal, step), mFlightPos.z};
    if (mMoveBrickTemp) mMoveBrickTemp->SetPosition(mFlightPos);
    return distance;
}

void BattleCopyBrickExectuion::FlyToSource(float dt) {
    if (!mRandomBrickCtr) return EndFlight();
    if (StepTo(*mRandomBrickCtr, Config().mMoveBrickSpeed * dt) > kOverSource) return;
    // The effect shows once, on arrival; later updates only add to the scan time.
    if (!std::exchange(mIsShowSuceessAnim, true)) {
        ShowEffect(mIsSuccesCopy ? Config().mSucessCopyEffectRes : Config().mFailCopyEffectRes,
                   mRandomBrickCtr->GetNode().XY());
    }
    mCheckTimer += dt;
    if (mCheckTimer < kScanTime) return;
    IBrickWall* wall = ActiveWall();
    if (!mIsSuccesCopy || !wall) return EndFlight();
    mTargetBrickCtr = wall->GetRandomNoPropBrickCtr();
    mStep = Step::ToTarget;
}

void BattleCopyBrickExectuion::FlyToTarget(float dt) {
    if (!mRandomBrickCtr || !mTargetBrickCtr) return EndFlight();
    const float step = Config().mMoveBrickSpeed2 * dt;
    // A distance within one step means that `StepTo` has just put the brick exactly on its target.
    if (StepTo(*mTargetBrickCtr, step) > step) return;
    ShowEffect(Config().mSucessCopyEffectRes, mFlightPos.XY());
    mTargetBrickCtr->SetPropID(mRandomBrickCtr->mPropID, false);
    EndFlight();
}

void BattleCopyBrickExectuion::EndFlight() {
    // Stops the steps while the active phase runs on to `mNeedTime`, whose end calls this again.
    mStep = Step::Done;
    if (mMoveBrickTemp) mMoveBrickTemp->Destroy();
    mMoveBrickTemp = nullptr;
}

void BattleCopyBrickExectuion::FinishExecution() {
    EndFlight();
    UnitSkillOf::FinishExecution();
}

void BattleCopyBrickExectuion::BreakExecution() {
    EndFlight();
    UnitSkillOf::BreakExecution();
}

}  // namespace keld
