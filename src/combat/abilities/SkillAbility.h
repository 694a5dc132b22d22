#pragma once

// A unit's skill as an ability, and the executions that one use of it runs.

#include <memory>
#include <vector>

#include "combat/SkillDataObject.h"
#include "combat/actions/ExecData.h"
#include "combat/runtime/Entity.h"

namespace QV::Combat {

class BuffAbilityEntity;
class DamageRangeConfig;
class EventData;

/// One skill of a unit: its cooldown and the buffs it grants its owner.
class SkillAbilityEntity : public AbilityEntity {
public:
    float mCooldownTime = 0;
    std::vector<std::shared_ptr<BuffAbilityEntity>> mChildBuffList;
    int mLevel = 1;

    std::shared_ptr<keld::SkillDataObject> mSkillData() const { return mInitData.As<keld::SkillDataObject>(); }
    void Update(float dt) override;
    void ActivateAbility() override;
    /// The skill's execution, a child of the owner, not yet begun; none without a configuration that names one.
    std::shared_ptr<class SkillExecution> CreateExecution();

protected:
    void EndAbility() override;
};

/// What one use of a skill runs: sound, release effect, cooldown, then the release step of the concrete class.
class SkillExecution : public ExecutionEntity {
public:
    std::shared_ptr<UnitEntity> mInputTarget;
    keld::Vec3 mInputPoint;
    bool mIsInSkillAfter = false;

    std::shared_ptr<SkillAbilityEntity> mSkillAbility() const { return GetInitData().As<SkillAbilityEntity>(); }
    std::shared_ptr<keld::SkillDataObject> mSkillData() const;

    void Awake(InitValue initData) override;
    virtual void PlayAnimation() {}
    virtual void SkillExecuting() {}
    virtual void InputAttack() {}
    virtual void InputSkill(const keld::SkillDataObject* /*skillData*/) {}

    keld::Task AsyncExcuting();
    /// Enters the closing phase once, then ends.
    keld::Task EndExecuteWithSkillAfter();
    keld::Task WaitSkillBefore() { return keld::Task::FromResult(true); }
    keld::Task WaitSkillAfter() { return keld::Task::FromResult(true); }
    /// Completes the use with success; the entity stays.
    void FinishedAction() { CompleteExecution(true); }
    /// An execution of the list, not yet begun: the one action's own, or an interpreter; none for an empty list.
    std::shared_ptr<ExecutionEntity> CreateEventExecution(const std::shared_ptr<EventData>& eventData,
                                                          const std::shared_ptr<UnitEntity>& excutor,
                                                          const std::shared_ptr<UnitEntity>& targetUnit,
                                                          keld::Vec3 targetPosition);
    virtual void ShowDamageRange(keld::Vec3 /*position*/, float /*rotation*/, const DamageRangeConfig& /*range*/) {}

protected:
    void Executing() override { AsyncExcuting(); }
    void OnDestroy() override;
    /// The release effect's position: the executor's view position.
    virtual keld::Vec3 EffectPosition() const;
};

/// The same for a car skill; nothing in this build makes one.
class CarExecution : public SkillExecution {
public:
    void ShowDamageRange(keld::Vec3 position, float rotation, const DamageRangeConfig& range) override;

protected:
    keld::Vec3 EffectPosition() const override;
};

/// Makes an action list's execution for a context; shared by skills and behaviours.
std::shared_ptr<ExecutionEntity> CreateListExecution(const std::shared_ptr<EventData>& eventData,
                                                     const ExecData& context, Entity* parent);

}  // namespace QV::Combat
