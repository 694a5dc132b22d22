#pragma once

// The components that every unit receives: events, AI, attack cool-down, behaviour, motion and the link to its view.

#include <limits>
#include <map>
#include <string>
#include <vector>

#include "combat/FrameworkRecords.h"
#include "combat/actions/ExecData.h"
#include "combat/runtime/Entity.h"
#include "engine/scene/Object.h"

namespace keld {
class Node;
class NavMeshAgent;
class RigidBody3D;
class Template;
}  // namespace keld

namespace QV::Combat {

class UnitEntity;
class UnitViewBase;
enum class AnimationType;

/// What listens to a unit's events.
class IEventHandler {
public:
    virtual ~IEventHandler() = default;
    virtual void EventHandler(const std::string& eventType, const TriggerDataBase* triggerData) = 0;
};

/// A unit's listeners by event name; the newest is called first.
class EventComponent final : public Component {
public:
    void AddListener(const std::string& eventType, const std::shared_ptr<IEventHandler>& handler);
    void AddListener(EventTriggerType eventType, const std::shared_ptr<IEventHandler>& handler) {
        AddListener(EventName(eventType), handler);
    }
    void RemoveListener(const std::string& eventType, const IEventHandler* handler);
    void RemoveListener(EventTriggerType eventType, const IEventHandler* handler) {
        RemoveListener(EventName(eventType), handler);
    }
    void RemoveAllListener(const IEventHandler* handler);
    void TriggerEvent(const std::string& eventType, const TriggerDataBase* triggerData);
    void TriggerEvent(EventTriggerType eventType, const TriggerDataBase* triggerData) {
        TriggerEvent(EventName(eventType), triggerData);
    }
    size_t ListenerCount(const std::string& eventType) const;

private:
    std::map<std::string, std::vector<std::weak_ptr<IEventHandler>>> mListen;
};

/// A unit's target and the distances that AI conditions test. It takes no decisions of its own.
class AIComponent : public Component {
public:
    static constexpr float kNotComputed = std::numeric_limits<float>::max();

    std::shared_ptr<UnitEntity> mTargetUnit;
    const keld::UnitAIDataConfig* mAIData = nullptr;
    bool mAIEnable = true;

    UnitEntity* mOwnerUnit() const;
    void Setup(InitValue initData) override;
    void Update(float dt) override;
    void OnDestroy() override;
    void FixedUpdate(float dt);
    float mTargetDistance();
    float mEnemyDistance();

private:
    float mCachedTargetDistance = kNotComputed;
    float mCachedEnemyDistance = kNotComputed;
};

class DefaultAIComponent : public AIComponent {};

/// The cool-down between two attacks, which runs faster with attack speed.
class AttackComponent : public Component {
public:
    static constexpr float kTotalCoolTime = 2;

    float mAttackIntervalTime = 0;

    void Update(float dt) override;
    void SetCoolTime(float interval) { mAttackIntervalTime = interval; }
    void ResetCoolTime() { mAttackIntervalTime = kTotalCoolTime; }
    float GetTotalCoolTime() const { return kTotalCoolTime; }
    void ClearCoolTime() { mAttackIntervalTime = 0; }
};

/// The behaviour a unit runs, and the locks that hold behaviours back.
class BehaviorComponent : public Component {
public:
    std::shared_ptr<ExecutionEntity> mCurBehaviorExection;
    int mBehaviorLockCount = 0;

    bool mIsCurBehaviorValid() const { return Entity::IsVaild(mCurBehaviorExection); }
    virtual void AddBehaviorLock(bool isStopCurAction);
    virtual void RemoveBehaviorLock() { --mBehaviorLockCount; }
    virtual void StopBehavior();
    bool IsBehaviorLocked() const { return mBehaviorLockCount > 0; }
    /// Lets go of the behaviour, which points back at the unit.
    void OnDestroy() override { mCurBehaviorExection.reset(); }
};

/// The one move a unit makes at a time, and its navigation agent.
class MotionComponent : public Component {
public:
    std::shared_ptr<ExecutionEntity> mCurMoveExecution;
    bool mIsMoveLocked = false;

    keld::NavMeshAgent* mNavMeshAgent();
    bool IsEnableNav() { return mNavMeshAgent() != nullptr; }
    /// Ends a move that runs already, with a warning.
    bool ApplyMove(const std::shared_ptr<ExecutionEntity>& execution);
    void UnApplyMove() { mCurMoveExecution.reset(); }
    void StopMove();
    void SetNavStop(bool isStop);
    bool IsNavFinished();
    void Move(keld::Vec3 offset);
    void MovePosition(keld::Vec3 position);
    void SetObstacleAvoidanceEnable(bool isEnable);
    /// Lets go of the move, which points back at the unit.
    void OnDestroy() override { mCurMoveExecution.reset(); }

private:
    keld::Ref<keld::NavMeshAgent> mAgent;
};

/// A unit's link to its view. Without a view every read gives zero or none and every call does nothing.
class UnitViewComponent : public Component {
public:
    void Setup(InitValue initData) override;
    void OnDestroy() override;

    UnitViewBase* mUnitView() const;
    UnitEntity* mOwnerUnit() const;

    void SetPosition(keld::Vec3 position);
    keld::Vec3 GetPosition() const;
    virtual void SetRotation(float eulerAngel);
    float GetRotation() const;
    float GetRaduis() const;
    void MovePosition(keld::Vec3 position);
    keld::Node* GetPointSceneObject(keld::ViewPointType viewPointType) const;
    void UpdateMode(const keld::Template& unitMode, float unitModeScale);
    keld::NavMeshAgent* GetNavMeshAgent() const;
    keld::RigidBody3D* GetRigidbody() const;
    /// Only for a living unit, or for `Dead`; never while the unit's animation is locked.
    void PlayAnimation(AnimationType animationType, float speed);
    void SetAnimationSpeed(float speed);
    float GetAnimTotalTime(AnimationType animationType) const;
    float GetAnimKeyPointTime(AnimationType animationType) const;
    float GetAnimKeyPointLeftTime(AnimationType animationType) const;
    void OnHited();
    void OnDead();
    void OnDelete();
    void SetVisiable(bool isShow);

private:
    keld::Ref<UnitViewBase> mView;
};

}  // namespace QV::Combat
