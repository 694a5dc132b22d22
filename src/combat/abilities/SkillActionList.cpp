/*
 * Runs a skill whose release step is an authored action list, and enters the framework's classes
 * in their registries. Awake picks the list's configuration out of the skill asset, RunList awaits
 * the execution made from it and then ends the skill, and OnDestroy ends a list that is still
 * running.
 */
#include "combat/abilities/SkillActionList.h"

#include "combat/abilities/BuffAbility.h"
#include "combat/actions/ActionExecutions.h"
#include "combat/ai/Behaviors.h"

namespace QV::Combat {

REGISTER_CLASS(SkillConfig_ActionList);

void SkillConfig_ActionList::Describe(keld::Fields& fields) {
    SkillConfigBase::Describe(fields);
    FIELD(mEventData);
}

void SkillExecution_ActionList::Awake(InitValue initData) {
    SkillExecution::Awake(std::move(initData));
    if (const auto data = mSkillData()) {
        // Null when the asset's template is of another class; RunList then has nothing to run and
        // ends the skill at once.
        mSkillConfig = std::dynamic_pointer_cast<SkillConfig_ActionList>(data->SkillTemplateConfig);
    }
}

keld::Task SkillExecution_ActionList::RunList() {
    const std::weak_ptr<Entity> alive = weak_from_this();
    if (mSkillConfig) {
        // This pointer shares ownership of the whole configuration but points at its member, so
        // the list stays alive without being copied.
        const std::shared_ptr<EventData> list(mSkillConfig, &mSkillConfig->mEventData);
        mCurExecutionEntity = CreateEventExecution(list, mExecutor, mInputTarget, mInputPoint);
    }
    // The local copy keeps the execution alive across the wait, since OnDestroy may clear the
    // member meanwhile.
    if (const auto current = mCurExecutionEntity) {
        co_await current->BeginExecute();
        if (alive.expired() || IsDisposed || IsDestroying()) co_return false;
        mCurExecutionEntity.reset();
    }
    EndExecute();
    co_return true;
}

void SkillExecution_ActionList::OnDestroy() {
    if (const auto current = std::exchange(mCurExecutionEntity, nullptr)) current->EndExecute();
    SkillExecution::OnDestroy();
}

void RegisterFrameworkClasses() {
    ActionRegistry& actions = ActionRegistry::Instance();
    // The number given here is what ActionBase::ActionType() reads back, and EventExecution
    // switches on it.
    actions.Register<ActionTag, ActionExecutionEntity>("添加标签", static_cast<int>(ActionType::Tag));
    actions.Register<ActionGotoTag, ActionExecutionEntity>("跳转标签", static_cast<int>(ActionType::GotoTag));
    actions.Register<ActionDelayTime, ActionExecutionEntity>("延迟时间", static_cast<int>(ActionType::DelayTime));
    actions.Register<Action_WaitTime, ActionExecution_WaitTime>("等待时间", static_cast<int>(ActionType::WaitTime));

    ConditionRegistry& conditions = ConditionRegistry::Instance();
    conditions.Register<AICondition_TargetNull, Entity>("目标是否为空", static_cast<int>(AIConditionType::TargetNull));
    conditions.Register<AICondition_TargetDist, Entity>("目标距离", static_cast<int>(AIConditionType::TargetDist));
    conditions.Register<AICondition_EnnemyDist, Entity>("敌人距离", static_cast<int>(AIConditionType::EnemyDist));

    BehaviorRegistry::Instance().Register<BehaviorNormal, BehaviorNormalExecution>("普通行为");
    keld::SkillRegistry::Instance().Register<SkillConfig_ActionList, SkillExecution_ActionList>("自定义通用技能");
}

}  // namespace QV::Combat
