/*
 * Carries the unit through one frame and holds the movement helpers that its AI and skills can
 * draw on. BattleUpdate runs the steps in a fixed order: forces and binding first, then, once the
 * fight has started, AI, skills, executions, buffs and the countdown to removal. Running
 * executions sit in mCurAction, mCurActionList or mBattleExecutionList, and mIsRemoved bars new
 * ones from all three after OnRemoved. Longer glides run as a routine beside these updates.
 */
#include "app/util/RandomHelper.h"
#include "battle/ai/BattleBaseAI.h"
#include "battle/execution/BattleExecution.h"
#include "battle/level/ActiveLevel.h"
#include "battle/object/BattleEffectObject.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "engine/scene/Routine.h"

namespace keld {
namespace {

constexpr float kWanderExtent = 9;
constexpr float kGlideDistance = 5;
// The time each step stands for, whatever the real frame length.
constexpr float kGlideStepTime = 0.02f;
// Closer than this, the unit is put straight onto the target.
constexpr float kGlideArrival = 0.5f;
constexpr float kBubbleLife = 1.5f;
constexpr float kBubbleSpeed = 1.5f;

/// The first parameter ties the routine to the scene's life.
Routine Glide(BattleStage&, UnitPtr unit, float speed, Vec3 target, std::function<void()> onArrival) {
    const Vec2 step = (target - unit->mPos).Normalized().XY() * speed * kGlideStepTime;
    for (;;) {
        // A step longer than what is left would never come near enough.
        const bool overshoots = step.Length() >= PlanarDistance(unit->mPos, target);
        unit->SetPosWithOutZ(SnapAxes(unit->mPos.XY() + step, target.XY()));
        if (overshoots || PlanarDistance(unit->mPos, target) < kGlideArrival) break;
        co_await WaitEndOfFrame();
    }
    unit->SetPosWithOutZ(target.XY());
    if (onArrival) onArrival();
    // Comes after the callback, so a callback that stops the movement is overruled here.
    unit->SetMoveStatus(true);
}

}  // namespace

void BattleUnitObjectData::BattleUpdate(float dt) {
    const ViewPtr view = View();
    // A dead unit gets no updates at all, so its executions stand still until it rises.
    if (!view || mIsDead) return;
    UpdateBattleForceDataList(dt);
    if (!std::exchange(mIsAppear, true)) {
        view->StartComing();
        view->SetCommonTrigger("Appear");
    }
    UpdateBindingPos();
    // Until the fight starts, the unit still appears, follows its binding and feels forces, but
    // does not act.
    if (const BattleController* controller = ActiveController(); controller && controller->mIsWaitFightStart) return;

    UpdateAI(dt);
    UpdateSkillList(dt);
    UpdateExecutionList(dt);
    UpdateAlwaysSkill();
    UpdateBuffData(dt);
    UpdateBuffEffectPaint();
    UpdateDestoryDownTime(dt);
}

// Executions hold bags that can point back at units, so letting go of them here breaks such
// circles. The flag is set first, so that nothing started during the clearing is kept.
void BattleUnitObjectData::OnRemoved() {
    mIsRemoved = true;
    mCurLockOnTarget.reset();
    mCurAction.reset();
    mCurActionList.clear();
    mBattleExecutionList.clear();
}

void BattleUnitObjectData::UpdateAI(float dt) {
    if (mIsStatic || mIsDead || mIsGuide || mIsHide) return;
    mBattleBaseAI->BattleUpdate(dt);
    // The copy keeps the action alive while it runs, since its own update may put another in
    // mCurAction.
    if (IsHaveExecuteAction()) ExecutionPtr(mCurAction)->BattleUpdate(dt);
    UpdateExecutions(mCurActionList, dt);
    DropFinishedExecutions(mCurActionList);

    // Leaves the method early, so a step that must run each frame belongs above this line.
    if (Stat(AttributeType::AttackCoolDownTimer) == 0) return;
    mAttributeComponent.ChangeAbilityByType(AttributeType::AttackCoolDownTimer, -dt);
    if (Stat(AttributeType::AttackCoolDownTimer) <= 0)
        mAttributeComponent.SetAbilityByType(AttributeType::AttackCoolDownTimer, 0);
}

void BattleUnitObjectData::UpdateSkillList(float dt) {
    for (const SkillPtr& skill : mBattleSkillDataList) skill->BattleUpdate(dt);
}

void BattleUnitObjectData::UpdateExecutionList(float dt) {
    UpdateExecutions(mBattleExecutionList, dt);
    DropFinishedExecutions(mBattleExecutionList);
    // Has to follow the dropping of finished executions, or a healing skill that has just ended
    // would still count as running.
    SettleRebirth();
}

void BattleUnitObjectData::UpdateBindingPos() {
    if (mBindingObject) SetPosWithOutZ(mBindingObject->XY());
}

void BattleUnitObjectData::UpdateDestoryDownTime(float dt) {
    if (!mIsTimeDestory) return;
    mDestoryDownTime -= dt;
    if (mDestoryDownTime > 0) return;
    // Rules out a second expiry: without it, a unit that came back to life would be killed again
    // on its next update.
    mDestoryDownTime = std::numeric_limits<float>::max();
    Dead();
}

// A removed unit is never updated again, so it takes on no executions: their bags would keep it alive.

void BattleUnitObjectData::StartNewAction(ExecutionPtr action) {
    // The running action is ended even on a removed unit; only the new one is then let go. The
    // copy guards against an end that replaces mCurAction.
    if (IsHaveExecuteAction()) ExecutionPtr(mCurAction)->FinishExecution();
    if (!mIsRemoved) mCurAction = std::move(action);
}

void BattleUnitObjectData::StartNewCurActionList(ExecutionPtr action) {
    if (!mIsRemoved) mCurActionList.push_back(std::move(action));
}

void BattleUnitObjectData::AddBattleExecution(const ExecutionPtr& execution) {
    // Started before the flag is read, because the start itself may remove the unit, and then the
    // execution must not be stored.
    execution->StartExecution();
    if (!mIsRemoved) mBattleExecutionList.push_back(execution);
}

bool BattleUnitObjectData::IsHaveExecuteAction() const { return mCurAction && !mCurAction->mIsFinish; }

void BattleUnitObjectData::CheckPosBoundary() {
    const BattleStage* scene = ActiveScene();
    // A unit knocked into the air may leave the field; the others are held inside it, with their
    // height kept.
    if (scene && mCurBattleUnitState != BattleUnitState::HIT_FLY) mPos = {scene->ClampToField(mPos.XY()), mPos.z};
}

void BattleUnitObjectData::SetMoveStatus(bool moving) const {
    if (const ViewPtr view = View()) view->SetMoveStatus(moving);
}

void BattleUnitObjectData::SetRotationZ(float angle) const {
    if (const ViewPtr view = View()) view->SetRotation(angle);
}

void BattleUnitObjectData::UpdateMoveToTarget(float dt, Vec3 target) {
    const float heading = Heading(mPos, target);
    ChangeDirectionByAngle(heading);
    UpdateMoveForward(dt, heading);
}

void BattleUnitObjectData::UpdateMoveForward(float dt, float angle) {
    // An angle of -1 stands for the way the unit faces: 180 for left, 0 otherwise.
    if (angle == -1) angle = mCurDirection == BattleObjectDirectionType::LEFT ? 180 : 0;
    ChangePosWithOutZ(Vec2::FromAngle(angle) * GetMoveSpeed() * dt);
    SetMoveStatus(true);
}

// The first call only picks a goal, and movement begins with the next one.
void BattleUnitObjectData::UpdateRandomMove(float dt) {
    if (!mCurTargetMovePos) {
        const Range extent{-kWanderExtent, kWanderExtent};
        mCurTargetMovePos = Vec2{extent.Random(), extent.Random()};
        return;
    }
    const Vec2 target = *mCurTargetMovePos;
    // Measured before the step: at speed 3 and a frame of 0.02 the step is 0.06, so a goal 0.05
    // away counts as reached. The unit is then set onto it, where it would otherwise step past and
    // turn back.
    const bool arrives = Distance(mPos.XY(), target) <= GetMoveSpeed() * dt;
    UpdateMoveToTarget(dt, target);
    if (!arrives) return;
    SetPosWithOutZ(target);
    mCurTargetMovePos.reset();
}

void BattleUnitObjectData::UpdateMoveToTargetByAnim(float time, Vec3 target, std::function<void()> onArrival) {
    BattleStage* scene = ActiveScene();
    // The time covers 5 units, not the way to the target: at 0.5 the speed is 10, and a target 10
    // units away takes twice as long. The lower bound avoids a division by zero. Without a scene
    // nothing moves and the callback is not called.
    if (scene) Glide(*scene, Self(), kGlideDistance / std::max(time, kTinyLength), target, std::move(onArrival));
}

void BattleUnitObjectData::AddSwimBubble() {
    const Range scatter{-0.2f, 0.2f};
    const Vec2 pos = mPos.XY() + Vec2{scatter.Random(), scatter.Random()};
    const float scale = RandomHelper::RandomRange(0.3f, 0.6f);
    AddBubble(pos, scale, RandomHelper::RandomRange(80.0f, 100.0f), 0, kBubbleSpeed);
}

// The bubble gets this unit's height and is set up completely before it joins the scene.
void BattleUnitObjectData::AddBubble(Vec2 pos, float scale, float angle, float delay, float speed) {
    BattleStage* scene = ActiveScene();
    const auto view = scene ? scene->CreateParticleUnit("Particle1", 0, scale) : nullptr;
    if (!view) return;
    BattleParticleObjectData& bubble = view->Particle();
    bubble.SetPos({pos, mPos.z});
    bubble.mAppearDelayTimer = delay;
    bubble.mCurMoveDir = angle;
    bubble.mCurMoveSpeed = speed;
    bubble.mNeedDisappearTime = kBubbleLife;
    scene->AddBattleUnit(view);
}

}  // namespace keld
