/*
 * Builds a fighter from its data asset, runs its lifetime and takes it out of the battle. Awake
 * prepares the status counts and data first, then adds components, and last attaches and activates
 * skills and buffs. Update watches for death or an expired lifetime, and both end in Leave, which
 * stops the unit at once but destroys it only after a delay. Position, rotation and radius are not
 * stored here; they are read from and written to the view component.
 */
#include "combat/unit/UnitEntity.h"

#include "combat/abilities/BuffAbility.h"
#include "combat/abilities/SkillAbility.h"
#include "combat/context/BattleContext.h"
#include "combat/view/UnitView.h"
#include "engine/core/Logging.h"

namespace QV::Combat {

// Awake and AIComponent::Setup both walk this list, so a new status must be added here to be
// zeroed at the start and to be forbidden through AI data. The local static is built once, at the
// first call.
const std::vector<StatusType>& AllStatusTypes() {
    static const std::vector<StatusType> kAll{
        StatusType::None,         StatusType::MoveForbid,       StatusType::SkillForbid,
        StatusType::AttackForbid, StatusType::TurnAroundForbid, StatusType::ImmuneDamage,
        StatusType::BlinkForbid,  StatusType::FroceBody,        StatusType::LockAnimation,
        StatusType::Stun};
    return kAll;
}

// The reference stays valid while other statuses are added, because a std::map does not move its
// entries.
int& UnitEntity::StatusCount(StatusType status) { return mBuffStatusCounts[status]; }

// Reads without creating an entry, which operator[] would do and a const method cannot. A missing
// status counts as 0, that is, not in force.
int UnitEntity::Count(StatusType status) const {
    const auto found = mBuffStatusCounts.find(status);
    return found == mBuffStatusCounts.end() ? 0 : found->second;
}

void UnitEntity::Awake(InitValue initData) {
    // Counts and data must be ready before the AI component is added: its Setup reads
    // mUnitDataObject and raises counts, and zeroing them later would lose the statuses it
    // forbids.
    for (StatusType status : AllStatusTypes()) mBuffStatusCounts[status] = 0;
    mUnitDataObject = initData.As<keld::UnitDataObject>();
    if (!mUnitDataObject) keld::LogWarn("UnitEntity: no unit asset; the unit starts with nothing");
    mAttributeComponent = AddComponent<AttributeComponent>();
    mEventComponent = AddComponent<EventComponent>();
    mAttackComponent = AddComponent<AttackComponent>();
    mMotionComponent = AddComponent<MotionComponent>();
    BattleContext* context = BattleContext::Instance();
    // The battle chooses the AI and behaviour types; without a battle the defaults apply. A type
    // that is not set leaves the unit without that component.
    const ComponentType ai = context ? context->mAIComponentType : ComponentType::Of<DefaultAIComponent>();
    const ComponentType behavior = context ? context->mBehaviorComponentType : ComponentType::Of<BehaviorComponent>();
    // If the chosen type does not derive from AIComponent, the cast gives null although the
    // component has been added. Users of this pointer, as of mBehaviorComponent, must therefore
    // test it.
    if (ai.IsSet()) mAIComponent = std::dynamic_pointer_cast<AIComponent>(AddComponent(ai));
    if (behavior.IsSet()) mBehaviorComponent = std::dynamic_pointer_cast<BehaviorComponent>(AddComponent(behavior));
    if (context) {
        for (const ComponentType& type : context->mExpandComponentList) AddComponent(type);
    }
    // Without data the unit keeps its components but gets no skills or buffs.
    if (!mUnitDataObject) return;
    const auto data = mUnitDataObject;
    if (data->DefaultNormalAttack) {
        // The normal attack also enters mSkillList, so GetSkillAbility finds it by its id like any
        // other skill.
        mNormalAttackSKill = AttachSkillAbility(data->DefaultNormalAttack);
        mNormalAttackSKill->ActivateAbility();
    }
    for (const auto& skill : data->SkillList) {
        if (skill) AttachSkillAbility(skill)->ActivateAbility();
    }
    for (const auto& buff : data->BuffList) {
        // The null test comes first because CheckChildBuffs takes a reference. A buff that it
        // turns down is not attached at all.
        if (buff && CheckChildBuffs(*buff)) AttachBuffAbility(buff)->ActivateAbility();
    }
}

void UnitEntity::Update(float dt) {
    Entity::Update(dt);
    // Entity::Update may itself have led to the unit's end, so the state is tested after it and
    // not before.
    if (mIsDestorying || IsDisposed) return;
    // Setting mIsDead is enough to kill a unit; the next Update starts the departure.
    if (mIsDead) return OnDead();
    // The default of -1 means no time limit, and so does 0. With 0.05 left and a step of 0.1 the
    // value becomes -0.05 and OnDelete runs.
    if (mLeftTime > 0) {
        mLeftTime -= dt;
        if (mLeftTime <= 0) OnDelete();
    }
}

void UnitEntity::OnDead() { Leave(true); }
void UnitEntity::OnDelete() { Leave(false); }

void UnitEntity::Leave(bool dead) {
    // Makes the departure happen once. The flag is set before anything is stopped, so an execution
    // that ends the unit again while being stopped returns here.
    if (mIsDestorying) return;
    // Stopping executions and leaving the battle may release the last outside owners; this pointer
    // keeps the unit alive to the end of the method.
    const std::shared_ptr<Entity> keep = Self();
    mIsDestorying = true;
    if (mMotionComponent) mMotionComponent->StopMove();
    if (mBehaviorComponent) {
        mBehaviorComponent->StopBehavior();
    } else {
        keld::LogWarn("UnitEntity: no behaviour component to stop");
    }
    if (mUnitViewComponent) dead ? mUnitViewComponent->OnDead() : mUnitViewComponent->OnDelete();
    // The unit leaves the battle's records at once, while the entity lasts kCorpseSeconds longer
    // so that its view can finish.
    if (BattleContext* context = BattleContext::Instance()) context->RemoveUnitEntity(this);
    StartSchedulerOnce([this] { Entity::Destroy(this); }, kCorpseSeconds);
}

std::shared_ptr<SkillAbilityEntity> UnitEntity::AttachSkillAbility(
    const std::shared_ptr<keld::SkillDataObject>& skillData) {
    auto skill = AttachAbility<SkillAbilityEntity>(skillData);
    mSkillList.push_back(skill);
    return skill;
}

std::shared_ptr<BuffAbilityEntity> UnitEntity::AttachBuffAbility(
    const std::shared_ptr<keld::BuffDataObject>& configObject) {
    auto buff = AttachAbility<BuffAbilityEntity>(configObject);
    mBuffList.push_back(buff);
    return buff;
}

// Drops only the list's share of the ability and does not end it. For the normal attack,
// mNormalAttackSKill still holds it.
void UnitEntity::UnAttachSkillAbility(const SkillAbilityEntity* skill) {
    std::erase_if(mSkillList, [&](const auto& listed) { return listed.get() == skill; });
}

void UnitEntity::UnAttackBuffAbility(const BuffAbilityEntity* buff) {
    std::erase_if(mBuffList, [&](const auto& listed) { return listed.get() == buff; });
}

std::shared_ptr<SkillAbilityEntity> UnitEntity::GetSkillAbility(const std::string& skillId) const {
    for (const auto& skill : mSkillList) {
        if (const auto data = skill->mSkillData(); data && data->Id == skillId) return skill;
    }
    return nullptr;
}

// With several buffs of the same id, the one attached first is returned.
std::shared_ptr<BuffAbilityEntity> UnitEntity::GetBuffAbility(const std::string& buffId) const {
    for (const auto& buff : mBuffList) {
        if (buff->mBuffData && buff->mBuffData->Id == buffId) return buff;
    }
    return nullptr;
}

void UnitEntity::TriggerEvent(const std::string& eventType, const TriggerDataBase* triggerData) {
    if (mEventComponent) mEventComponent->TriggerEvent(eventType, triggerData);
}

void UnitEntity::TriggerEvent(EventTriggerType eventType, const TriggerDataBase* triggerData) {
    TriggerEvent(EventName(eventType), triggerData);
}

keld::Vec3 UnitEntity::mPosition() const {
    return mUnitViewComponent ? mUnitViewComponent->GetPosition() : keld::Vec3();
}

void UnitEntity::SetPosition(keld::Vec3 position) {
    if (mUnitViewComponent) mUnitViewComponent->SetPosition(position);
}

float UnitEntity::mRotation() const { return mUnitViewComponent ? mUnitViewComponent->GetRotation() : 0; }

void UnitEntity::SetRotation(float rotation) {
    if (mUnitViewComponent) mUnitViewComponent->SetRotation(rotation);
}

float UnitEntity::Radius() const { return mUnitViewComponent ? mUnitViewComponent->GetRaduis() : 0; }

}  // namespace QV::Combat
