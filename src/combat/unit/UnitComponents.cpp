/*
 * Runs the services that a UnitEntity carries as components: event dispatch, cached AI distances,
 * attack cool-down, control of the running behaviour and move, and the bridge to the scene view.
 * Components find their unit by casting EntityPointer() and reach each other through it. A move,
 * for example, goes from MotionComponent to UnitEntity::SetPosition, then to UnitViewComponent and
 * on to the view. The cool-down advances in Update, while AI distances are dropped both there and
 * at the battle's fixed step. The view and the navigation agent may be absent, so they are tested
 * before use.
 */
#include "combat/unit/UnitComponents.h"

#include <algorithm>

#include "combat/context/BattleContext.h"
#include "combat/context/GameFunction.h"
#include "combat/unit/UnitEntity.h"
#include "combat/view/UnitView.h"
#include "engine/core/Logging.h"
#include "engine/physics/Physics3D.h"

namespace QV::Combat {
namespace {

// Compared with a squared speed, so it stands for a speed of 1e-5; squaring the limit spares a
// square root.
constexpr float kStillSquared = 1e-10f;

// Handlers match by address, not by content. An expired entry locks to null and therefore equals
// no live handler.
bool Same(const std::weak_ptr<IEventHandler>& listed, const IEventHandler* handler) {
    return listed.lock().get() == handler;
}

}  // namespace

// ---- events ----

void EventComponent::AddListener(const std::string& eventType, const std::shared_ptr<IEventHandler>& handler) {
    auto& list = mListen[eventType];
    // A handler already listed for this event is not added again, so one trigger never reaches it
    // twice because of a repeated registration.
    if (std::ranges::none_of(list, [&](const auto& listed) { return Same(listed, handler.get()); })) {
        list.push_back(handler);
    }
}

void EventComponent::RemoveListener(const std::string& eventType, const IEventHandler* handler) {
    const auto found = mListen.find(eventType);
    if (found != mListen.end()) std::erase_if(found->second, [&](const auto& listed) { return Same(listed, handler); });
}

void EventComponent::RemoveAllListener(const IEventHandler* handler) {
    for (auto& [name, list] : mListen) std::erase_if(list, [&](const auto& listed) { return Same(listed, handler); });
}

// Walks from the last index down, which makes the newest listener first. A listener added by a
// handler lands at the end, behind the walk, and waits for the next trigger.
void EventComponent::TriggerEvent(const std::string& eventType, const TriggerDataBase* triggerData) {
    const auto found = mListen.find(eventType);
    if (found == mListen.end()) return;
    // The list is read again at every step, so that a handler may leave it.
    for (size_t i = found->second.size(); i-- > 0;) {
        // Handlers may shrink the list under the index. With three listeners, if the one at index
        // 2 removes itself and the one at index 1, the size is 1: index 1 is skipped here and
        // index 0 is still called.
        if (i >= found->second.size()) continue;
        // The list holds weak pointers and so keeps no handler alive. The locked pointer does so
        // for the length of the call, even if the handler drops its last other owner meanwhile.
        if (const auto handler = found->second[i].lock()) handler->EventHandler(eventType, triggerData);
    }
}

size_t EventComponent::ListenerCount(const std::string& eventType) const {
    const auto found = mListen.find(eventType);
    return found == mListen.end() ? 0 : found->second.size();
}

// ---- AI ----

UnitEntity* AIComponent::mOwnerUnit() const { return dynamic_cast<UnitEntity*>(EntityPointer()); }

// Needs the owner's mUnitDataObject to be set already. Without it, or with AI data disabled,
// mAIData stays null and no status is forbidden, but the fixed-step subscription is still made.
void AIComponent::Setup(InitValue initData) {
    Component::Setup(std::move(initData));
    UnitEntity* owner = mOwnerUnit();
    if (owner && owner->mUnitDataObject && owner->mUnitDataObject->AIData.Enable) {
        // Points into the unit's data object without owning it, so it is valid only as long as
        // that object lives.
        mAIData = &owner->mUnitDataObject->AIData;
        const int flags = static_cast<int>(mAIData->FrobidType);
        for (StatusType status : AllStatusTypes()) {
            int& count = owner->StatusCount(status);
            // The flags are one bit mask, while the unit keeps a count per status. Raising the
            // count instead of setting it preserves what others have added to the same status.
            if (flags & static_cast<int>(status)) ++count;
        }
    }
    if (BattleContext* context = BattleContext::Instance()) {
        // The callback captures this, and the component itself is the key under which OnDestroy
        // removes it. Without that removal the battle would call into a destroyed component.
        context->OnFixedUpdate.Add(this, [this](float dt) { FixedUpdate(dt); });
    }
}

void AIComponent::OnDestroy() {
    if (BattleContext* context = BattleContext::Instance()) context->OnFixedUpdate.Remove(this);
    mTargetUnit.reset();
}

// kNotComputed marks both caches as empty; the next read of a distance fills its own again.
void AIComponent::FixedUpdate(float /*dt*/) { mCachedTargetDistance = mCachedEnemyDistance = kNotComputed; }

void AIComponent::Update(float dt) {
    FixedUpdate(dt);
    // Letting go of a dead target also releases the shared ownership that would keep the unit in
    // memory.
    if (mTargetUnit && mTargetUnit->mIsDead) mTargetUnit.reset();
}

// Computed at most once between two resets, however many conditions ask. Without a target the
// result is the largest float, so a test for "closer than" fails without a special case. A cached
// value stays until the next reset, even if mTargetUnit changes in between.
float AIComponent::mTargetDistance() {
    if (mCachedTargetDistance != kNotComputed) return mCachedTargetDistance;
    if (!mTargetUnit) return kNotComputed;
    return mCachedTargetDistance = GameFunction::UnitDistance(mTargetUnit.get(), mOwnerUnit());
}

float AIComponent::mEnemyDistance() {
    if (mCachedEnemyDistance != kNotComputed) return mCachedEnemyDistance;
    BattleContext* context = BattleContext::Instance();
    UnitEntity* owner = mOwnerUnit();
    const auto enemy = context && owner ? context->FindNearUnit(owner, GroupType::EnemyTeam, Range::Max()) : nullptr;
    if (!enemy) return kNotComputed;
    // The straight length between the two positions, whereas the target distance is left to
    // GameFunction::UnitDistance.
    return mCachedEnemyDistance = (enemy->mPosition() - owner->mPosition()).Length();
}

// ---- attack and behaviour ----

void AttackComponent::Update(float dt) {
    if (mAttackIntervalTime <= 0) return;
    const auto* unit = dynamic_cast<UnitEntity*>(EntityPointer());
    const int speed = unit && unit->mAttributeComponent ? (*unit->mAttributeComponent)[AttributeType::AttackSpeed] : 0;
    // Attack speed counts as a percentage on top of the normal rate. At 50 the timer loses 1.5 per
    // second, so a cool-down of 2 ends after about 1.33 seconds. The cast keeps 50 / 100 from
    // becoming 0 in integer division. The last step may end below zero, which is why readiness is
    // tested with <= 0.
    mAttackIntervalTime -= (1 + static_cast<float>(speed) / 100) * dt;
}

// Locks are counted, so behaviours stay held back until each holder has removed its own. With
// false the running behaviour goes on and only the count rises.
void BehaviorComponent::AddBehaviorLock(bool isStopCurAction) {
    if (isStopCurAction) StopBehavior();
    ++mBehaviorLockCount;
}

void BehaviorComponent::StopBehavior() {
    if (mIsCurBehaviorValid()) mCurBehaviorExection->EndExecute();
}

// ---- motion ----

keld::NavMeshAgent* MotionComponent::mNavMeshAgent() {
    if (!mAgent) {
        auto* unit = dynamic_cast<UnitEntity*>(EntityPointer());
        if (unit && unit->mUnitViewComponent) mAgent = unit->mUnitViewComponent->GetNavMeshAgent();
    }
    return mAgent.Get();
}

bool MotionComponent::ApplyMove(const std::shared_ptr<ExecutionEntity>& execution) {
    if (mCurMoveExecution) {
        keld::LogWarn("正在执行其他移动操作");
        // The slot is emptied before EndExecute runs, so an execution that calls UnApplyMove or
        // StopMove while ending finds nothing left to end. The value returned by exchange keeps it
        // alive for the call.
        std::exchange(mCurMoveExecution, nullptr)->EndExecute();
    }
    mCurMoveExecution = execution;
    return true;
}

void MotionComponent::StopMove() {
    if (const auto current = std::exchange(mCurMoveExecution, nullptr)) current->EndExecute();
    SetNavStop(true);
}

// Uses only an agent that mNavMeshAgent() has found before; unlike the other methods it starts no
// lookup.
void MotionComponent::SetNavStop(bool isStop) {
    if (keld::NavMeshAgent* agent = mAgent.Get()) agent->isStopped = isStop;
}

bool MotionComponent::IsNavFinished() {
    const keld::NavMeshAgent* agent = mNavMeshAgent();
    // A unit without an agent counts as arrived, so that nothing waits for a navigation that
    // cannot run.
    if (!agent) return true;
    // Standing still is not enough: an agent whose path is still pending also has no speed yet, so
    // all three conditions must hold.
    return agent->velocity.LengthSquared() < kStillSquared && !agent->pathPending && agent->remainingDistance == 0;
}

void MotionComponent::Move(keld::Vec3 offset) {
    if (auto* unit = dynamic_cast<UnitEntity*>(EntityPointer())) unit->SetPosition(unit->mPosition() + offset);
}

// Takes an absolute position, where Move takes an offset. Both go through the unit to the view's
// SetPosition, not to its MovePosition.
void MotionComponent::MovePosition(keld::Vec3 position) {
    if (auto* unit = dynamic_cast<UnitEntity*>(EntityPointer())) unit->SetPosition(position);
}

void MotionComponent::SetObstacleAvoidanceEnable(bool isEnable) {
    if (keld::NavMeshAgent* agent = mNavMeshAgent()) {
        agent->obstacleAvoidanceType = isEnable ? keld::ObstacleAvoidanceType::LowQualityObstacleAvoidance
                                                : keld::ObstacleAvoidanceType::NoObstacleAvoidance;
    }
}

// ---- the view ----

void UnitViewComponent::Setup(InitValue initData) {
    // Passed as a copy and not moved, since initData is read again on the next line.
    Component::Setup(initData);
    if (const auto view = initData.As<keld::Ref<UnitViewBase>>()) mView = *view;
}

void UnitViewComponent::OnDestroy() {
    // The component owns the view's node in this sense: when it goes, the node goes too.
    if (UnitViewBase* view = mView.Get()) view->GetNode().Destroy();
}

UnitViewBase* UnitViewComponent::mUnitView() const { return mView.Get(); }
UnitEntity* UnitViewComponent::mOwnerUnit() const { return dynamic_cast<UnitEntity*>(EntityPointer()); }

void UnitViewComponent::SetPosition(keld::Vec3 position) {
    if (UnitViewBase* view = mView.Get()) view->SetPosition(position);
}
// Zero is also a real position, so a caller that must know whether a view exists has to ask
// mUnitView().
keld::Vec3 UnitViewComponent::GetPosition() const {
    const UnitViewBase* view = mView.Get();
    return view ? view->GetPosition() : keld::Vec3();
}
void UnitViewComponent::SetRotation(float eulerAngel) {
    if (UnitViewBase* view = mView.Get()) view->SetRotation(eulerAngel);
}
float UnitViewComponent::GetRotation() const {
    const UnitViewBase* view = mView.Get();
    return view ? view->GetRotation() : 0;
}
float UnitViewComponent::GetRaduis() const {
    const UnitViewBase* view = mView.Get();
    return view ? view->GetRaduis() : 0;
}
void UnitViewComponent::MovePosition(keld::Vec3 position) {
    if (UnitViewBase* view = mView.Get()) view->MovePosition(position);
}
keld::Node* UnitViewComponent::GetPointSceneObject(keld::ViewPointType viewPointType) const {
    UnitViewBase* view = mView.Get();
    return view ? view->GetPointSceneObject(viewPointType) : nullptr;
}
void UnitViewComponent::UpdateMode(const keld::Template& unitMode, float unitModeScale) {
    if (UnitViewBase* view = mView.Get()) view->UpdateMode(unitMode, unitModeScale);
}
keld::NavMeshAgent* UnitViewComponent::GetNavMeshAgent() const {
    const UnitViewBase* view = mView.Get();
    return view ? view->GetNavMeshAgent() : nullptr;
}
keld::RigidBody3D* UnitViewComponent::GetRigidbody() const {
    const UnitViewBase* view = mView.Get();
    return view ? view->GetRigidbody() : nullptr;
}
void UnitViewComponent::PlayAnimation(AnimationType animationType, float speed) {
    UnitViewBase* view = mView.Get();
    const UnitEntity* owner = mOwnerUnit();
    if (!view || !owner) return;
    // A dead unit accepts nothing but Dead, which keeps a late attack or move from replacing its
    // death animation. The lock is the unit's LockAnimation count.
    if ((owner->mIsDead && animationType != AnimationType::Dead) || owner->mIsLockAnimation()) return;
    view->PlayAnimation(animationType, speed);
}
void UnitViewComponent::SetAnimationSpeed(float speed) {
    if (UnitViewBase* view = mView.Get()) view->SetAnimationSpeed(speed);
}
// Zero without a view, as with the two key point reads below, so a caller that waits for this time
// goes on at once.
float UnitViewComponent::GetAnimTotalTime(AnimationType animationType) const {
    UnitViewBase* view = mView.Get();
    return view ? view->GetAnimTotalTime(animationType) : 0;
}
float UnitViewComponent::GetAnimKeyPointTime(AnimationType animationType) const {
    UnitViewBase* view = mView.Get();
    return view ? view->GetAnimKeyPointTime(animationType) : 0;
}
float UnitViewComponent::GetAnimKeyPointLeftTime(AnimationType animationType) const {
    UnitViewBase* view = mView.Get();
    return view ? view->GetAnimKeyPointLeftTime(animationType) : 0;
}
void UnitViewComponent::OnHited() {
    if (UnitViewBase* view = mView.Get()) view->OnHited();
}
void UnitViewComponent::OnDead() {
    if (UnitViewBase* view = mView.Get()) view->OnDead();
}
void UnitViewComponent::OnDelete() {
    if (UnitViewBase* view = mView.Get()) view->OnDelete();
}
void UnitViewComponent::SetVisiable(bool isShow) {
    if (UnitViewBase* view = mView.Get()) view->SetVisiable(isShow);
}

}  // namespace QV::Combat
