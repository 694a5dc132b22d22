/*
 * Carries a unit's skill from being granted to each use of it. Activating the ability sets the
 * starting cooldown and gives the owner the skill's child buffs, which are destroyed when the
 * ability ends. For one use, the skill's configuration has the registry pick the execution class,
 * and that execution reaches the skill asset through the ability it holds as init data. It then
 * goes through sound, release effect and cooldown to SkillExecuting, from where a concrete class
 * can turn an action list into an execution with CreateEventExecution.
 */
#include "combat/abilities/SkillAbility.h"

#include "app/audio/AudioManager.h"
#include "combat/abilities/BuffAbility.h"
#include "combat/actions/ActionExecutions.h"
#include "combat/context/BattleContext.h"
#include "combat/objects/EffectEntity.h"
#include "combat/unit/UnitEntity.h"
#include "combat/view/ShowBattleInfo.h"
#include "engine/core/Logging.h"

namespace keld {

std::shared_ptr<QV::Combat::SkillExecution> SkillConfigBase::CreateExecution(
    QV::Combat::UnitEntity* excutor, const std::shared_ptr<QV::Combat::SkillAbilityEntity>& initData) const {
    auto execution = SkillRegistry::Instance().CreateExecution<QV::Combat::SkillExecution>(this);
    if (!execution) return nullptr;
    // The ability travels as init data, which is where mSkillAbility() and mSkillData() look for
    // it.
    QV::Combat::Entity::Attach(execution, excutor, initData);
    if (excutor) execution->mExecutor = excutor->SelfAs<QV::Combat::UnitEntity>();
    return execution;
}

}  // namespace keld

namespace QV::Combat {

// ---- the ability ----

void SkillAbilityEntity::ActivateAbility() {
    const auto data = mSkillData();
    if (!data) return keld::LogWarn("SkillAbilityEntity: no skill asset");
    keld::LogDebug("添加技能:{}", data->Name);
    // Set before the owner check, so an ability without an owner still starts on its cooldown,
    // though it grants no buffs.
    mCooldownTime = data->AwakeColdTime;
    UnitEntity* owner = mOwnerUnit();
    if (!owner) return;
    for (const auto& buffData : data->ChildBuffs) {
        if (!buffData) continue;
        const auto buff = owner->AttachBuffAbility(buffData);
        // The owner is the caster of its own skill's buffs; this is set ahead of ActivateAbility
        // so that the activation can already read it.
        buff->mCasterUnit = owner->SelfAs<UnitEntity>();
        mChildBuffList.push_back(buff);
        buff->ActivateAbility();
    }
}

void SkillAbilityEntity::Update(float dt) {
    AbilityEntity::Update(dt);
    // The last step can end below zero, e.g. 0.01 - 0.03 = -0.02, and the value then stays there;
    // test for readiness with <= 0, not == 0.
    if (mCooldownTime > 0) mCooldownTime -= dt;
}

void SkillAbilityEntity::EndAbility() {
    if (const auto data = mSkillData()) keld::LogDebug("移除技能:{}", data->Name);
    // The member list is emptied before the first Destroy, so code running during the loop finds
    // no buffs here, while the local list keeps them alive.
    const auto buffs = std::exchange(mChildBuffList, {});
    for (const auto& buff : buffs) Entity::Destroy(buff);
}

std::shared_ptr<SkillExecution> SkillAbilityEntity::CreateExecution() {
    const auto data = mSkillData();
    if (!data || !data->SkillTemplateConfig) return nullptr;
    return data->SkillTemplateConfig->CreateExecution(mOwnerUnit(), SelfAs<SkillAbilityEntity>());
}

// ---- one use ----

std::shared_ptr<keld::SkillDataObject> SkillExecution::mSkillData() const {
    const auto ability = mSkillAbility();
    return ability ? ability->mSkillData() : nullptr;
}

void SkillExecution::Awake(InitValue initData) {
    ExecutionEntity::Awake(std::move(initData));
    const auto data = mSkillData();
    keld::LogDebug("创建技能执行器:{}", data ? std::string_view(data->Name) : std::string_view());
}

void SkillExecution::OnDestroy() {
    ExecutionEntity::OnDestroy();
    const auto data = mSkillData();
    keld::LogDebug("销毁技能执行器:{}", data ? std::string_view(data->Name) : std::string_view());
}

keld::Vec3 SkillExecution::EffectPosition() const {
    // The view position and the logic position differ only in z, which a view reports as 0.
    return mExecutor ? mExecutor->mPosition() : keld::Vec3();
}

keld::Vec3 CarExecution::EffectPosition() const { return mExecutor ? mExecutor->mPosition() : keld::Vec3(); }

keld::Task SkillExecution::AsyncExcuting() {
    const std::weak_ptr<Entity> alive = weak_from_this();
    const auto data = mSkillData();
    if (!data) co_return false;
    if (!data->mSkillAudioClip.empty()) {
        // Scheduled, not awaited: mAudioDelay holds back the sound alone. The callback has its own
        // copy of the clip name and so does not read the asset later.
        StartSchedulerOnce(
            [clip = data->mSkillAudioClip] {
                if (auto* audio = keld::AudioManager::Instance()) audio->PlaySound(clip, true, 1);
            },
            data->mAudioDelay);
    }
    const keld::EffectConfig& effect = data->mSkillReleaseEffect;
    if (effect.Enable && mExecutor) {
        auto config = std::make_shared<keld::EffectConfig>(effect);
        Entity* parent = effect.IsAttachUnit ? static_cast<Entity*>(mExecutor.get()) : &Entity::Master();
        const auto entity = Entity::CreateWithParent<EffectEntity>(parent, config);
        entity->InitEffect(*config, mExecutor, mExecutor, EffectPosition());
    }
    // The cooldown starts before the release step, so a use that stops at the check below has
    // already spent it.
    if (const auto ability = mSkillAbility()) ability->mCooldownTime = data->ColdTime;
    PlayAnimation();
    co_await WaitSkillBefore();
    // expired() has to come first: once the entity is gone, reading its members would touch freed
    // memory.
    if (alive.expired() || IsDisposed || IsDestroying()) co_return false;
    SkillExecuting();
    co_return true;
}

keld::Task SkillExecution::EndExecuteWithSkillAfter() {
    // The closing phase runs once; a repeated call, or one after the end, returns false and
    // changes nothing.
    if (mIsInSkillAfter || mIsEnded) co_return false;
    mIsInSkillAfter = true;
    co_await WaitSkillAfter();
    EndExecute();
    co_return true;
}

std::shared_ptr<ExecutionEntity> SkillExecution::CreateEventExecution(const std::shared_ptr<EventData>& eventData,
                                                                      const std::shared_ptr<UnitEntity>& excutor,
                                                                      const std::shared_ptr<UnitEntity>& targetUnit,
                                                                      keld::Vec3 targetPosition) {
    ExecData context;
    context.mSkillReleaseUnit = excutor;
    context.mSkillAttackedUnit = targetUnit;
    context.mInputPoint = targetPosition;
    context.mSkillAbilityEntity = mSkillAbility();
    return CreateListExecution(eventData, context, excutor.get());
}

void CarExecution::ShowDamageRange(keld::Vec3 position, float rotation, const DamageRangeConfig& range) {
    ShowBattleInfo::ShowDamageRange(position, rotation, range, 0);
}

std::shared_ptr<ExecutionEntity> CreateListExecution(const std::shared_ptr<EventData>& eventData,
                                                     const ExecData& context, Entity* parent) {
    if (!eventData || eventData->ActionList.empty()) {
        keld::LogWarn("执行行为：未设置动作");
        return nullptr;
    }
    // A single action needs no interpreter: its own registered execution is returned, and `parent`
    // plays no part because ActionBase::CreateExecution attaches without one.
    if (eventData->ActionList.size() == 1) return ActionBase::CreateExecution(eventData->ActionList.front(), context);
    auto incoming = std::make_shared<ExecutionIncomingData>();
    incoming->mIncomingData = eventData;
    incoming->mExecData = context;
    return parent ? parent->CreateChild<EventExecution>(incoming) : Entity::Create<EventExecution>(incoming);
}

}  // namespace QV::Combat
