#pragma once

#include "combat/abilities/SkillAbility.h"
#include "combat/actions/ActionRecords.h"

namespace QV::Combat {

/// A skill that runs an authored action list.
class SkillConfig_ActionList : public keld::SkillConfigBase {
public:
    EventData mEventData{ActionExcutionReason::SkillRelease};

    SkillConfig_ActionList() { InfoLabel = "通用技能：执行动作列表"; }
    void Describe(keld::Fields& fields) override;
};

/// Runs the skill's list at its release step, and ends with it.
class SkillExecution_ActionList : public SkillExecution {
public:
    std::shared_ptr<SkillConfig_ActionList> mSkillConfig;
    std::shared_ptr<ExecutionEntity> mCurExecutionEntity;

    void Awake(InitValue initData) override;
    void SkillExecuting() override { RunList(); }

protected:
    void OnDestroy() override;

private:
    keld::Task RunList();
};

/// Enters the framework's own actions, behaviours, conditions and skill configuration in their registries; a class
/// that is there already stays.
void RegisterFrameworkClasses();

}  // namespace QV::Combat
