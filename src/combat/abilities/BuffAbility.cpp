/*
 * Runs a buff on a unit, from activation through its timed life to its removal. Activation applies
 * status counts and attribute changes, then starts child buffs, expansions and finally the asset's
 * events. `EndAbility` takes back the counts and changes, so the asset's values must stay the same
 * while the buff is active. Events run at once, at intervals or when the owner's event component
 * reports them, and each run goes through an `EventExecution`. Expansions follow the same event
 * path but limit how often they respond.
 */
#include "combat/abilities/BuffAbility.h"

#include <set>

#include "combat/actions/ActionExecutions.h"
#include "combat/unit/UnitEntity.h"
#include "engine/core/Logging.h"

namespace QV::Combat {
namespace {

using Operator = keld::AttributeModify::Operator;

/// The event data as a shared record: the buff asset owns it.
std::shared_ptr<EventData> Shared(const std::shared_ptr<keld::BuffDataObject>& owner, const EventData& eventData) {
    // The pointer shares the asset's reference count but points at the event inside it, so an
    // execution that holds the event keeps the whole asset alive.
    return std::shared_ptr<EventData>(owner, const_cast<EventData*>(&eventData));
}

// Depth-first search in which `path` holds only the ancestors of the current buff. A child shared
// by two branches is therefore no cycle: with A leading to B and C, and both to D, D is popped
// after B's branch and passes again under C.
bool HasCycle(const keld::BuffDataObject& buff, std::vector<const keld::BuffDataObject*>& path) {
    if (std::ranges::find(path, &buff) != path.end()) return true;
    path.push_back(&buff);
    for (const auto& child : buff.ChildBuffList) {
        if (child && HasCycle(*child, path)) return true;
    }
    path.pop_back();
    return false;
}

}  // namespace

bool CheckChildBuffs(const keld::BuffDataObject& buff) {
    std::vector<const keld::BuffDataObject*> path;
    if (!HasCycle(buff, path)) return true;
    keld::LogError("buff {}: its child buffs lead back to it", buff.Id);
    return false;
}

void BuffAbilityEntity::Awake(InitValue initData) {
    AbilityEntity::Awake(std::move(initData));
    mBuffData = mInitData.As<keld::BuffDataObject>();
    mLifeTime = mBuffData ? mBuffData->DefaultContinueTime : -1;
}

// Counts are kept per status, so overlapping buffs don't cancel each other: two stuns make 2, and
// when one ends 1 remains. A combined value of 10 raises both `MoveForbid` (2) and `AttackForbid`
// (8). Callers must have checked `mBuffData` first.
void BuffAbilityEntity::CountStatus(int step) {
    UnitEntity* owner = mOwnerUnit();
    if (!owner || mBuffData->StatusType == StatusType::None) return;
    const int flags = static_cast<int>(mBuffData->StatusType);
    for (StatusType status : AllStatusTypes()) {
        int& count = owner->StatusCount(status);
        if (flags & static_cast<int>(status)) count += step;
    }
}

// With `sign` 1 an increase of 10 adds 10, and with -1 it takes the same 10 off again. Adding and
// subtracting can be undone in any order among overlapping buffs; the other operators change
// nothing and log a warning.
void BuffAbilityEntity::ModifyAttributes(int sign) {
    UnitEntity* owner = mOwnerUnit();
    if (!owner || !owner->mAttributeComponent) return;
    AttributeComponent& attributes = *owner->mAttributeComponent;
    for (const keld::AttributeModify& modify : mBuffData->AttributeModifyList) {
        if (modify.OperatorType == Operator::Increase) {
            attributes.Set(modify.NumericType, attributes[modify.NumericType] + sign * modify.Value);
        } else if (modify.OperatorType == Operator::Reduce) {
            attributes.Set(modify.NumericType, attributes[modify.NumericType] - sign * modify.Value);
        } else {
            keld::LogWarn("属性修改只支持加减: buff={}", mBuffData->Name);
        }
    }
}

// Compares assets rather than entities, since each activation makes a new entity. If A lists B and
// B lists A, B's activation finds A through its parent and stops there instead of recursing
// without end.
bool BuffAbilityEntity::DescendsFrom(const keld::BuffDataObject* data) const {
    for (const BuffAbilityEntity* buff = this; buff; buff = buff->mParentBuff) {
        if (buff->mBuffData.get() == data) return true;
    }
    return false;
}

void BuffAbilityEntity::ActivateAbility() {
    if (!mBuffData) return keld::LogWarn("BuffAbilityEntity: no buff asset");
    keld::LogDebug("添加buff:{}", mBuffData->Name);
    CountStatus(1);
    ModifyAttributes(1);
    UnitEntity* owner = mOwnerUnit();
    const auto self = SelfAs<BuffAbilityEntity>();
    for (const auto& childData : mBuffData->ChildBuffList) {
        if (!childData || !owner) continue;
        if (DescendsFrom(childData.get())) {
            keld::LogError("buff {}: its child buffs lead back to it", childData->Id);
            continue;
        }
        const auto child = owner->AttachBuffAbility(childData);
        child->mCasterUnit = mCasterUnit;
        child->mParentBuff = this;
        // The child is recorded, and its caster and parent set, before it activates: its own
        // activation walks the parent chain and may run events that pass on the caster.
        mChildBuffs.push_back(child);
        child->ActivateAbility();
    }
    // A null record or one whose class has no registered expansion gives null and is skipped,
    // without affecting the others.
    for (const auto& config : mBuffData->BuffExpandAbilityList) {
        if (const auto expansion = CreateExpansion(config, owner, self)) {
            expansion->ActivateAbility();
            mBuffExpandAbilityList.push_back(expansion);
        }
    }
    for (const EventData& eventData : mBuffData->EventDataList) {
        switch (eventData.EventExecType) {
            case EventExecType::Now: ExecEvent(eventData); break;
            case EventExecType::Interval:
                // The callback keeps a reference into the asset's event list, so that list must
                // not be resized while the scheduler runs.
                StartScheduler([this, &eventData] { ExecEvent(eventData); }, eventData.ExecInterval, -1);
                break;
            case EventExecType::Event:
                if (owner && owner->mEventComponent)
                    owner->mEventComponent->AddListener(eventData.EventTriggerType, self);
                break;
            default: break;
        }
    }
}

void BuffAbilityEntity::ExecEvent(const EventData& eventData) {
    auto incoming = std::make_shared<ExecutionIncomingData>();
    incoming->mIncomingData = Shared(mBuffData, eventData);
    incoming->mExecData.mBuffAbilityEntity = SelfAs<BuffAbilityEntity>();
    incoming->mExecData.mBuffBindUnit = OwnerShared();
    incoming->mExecData.mBuffTriggerUnit = mCasterUnit;
    CreateChild<EventExecution>(incoming)->BeginExecute();
}

void BuffAbilityEntity::Update(float dt) {
    AbilityEntity::Update(dt);
    // Tested before the subtraction so that a lifetime of 0 or less means no time limit. A
    // lifetime of 3 ends in the update where the elapsed time reaches 3.
    if (mLifeTime <= 0) return;
    mLifeTime -= dt;
    if (mLifeTime <= 0) Entity::Destroy(this);
}

void BuffAbilityEntity::EventHandler(const std::string& eventType, const TriggerDataBase* /*triggerData*/) {
    if (!mBuffData) return;
    // An event may end this buff while the loop runs. The local pointer keeps the list alive, and
    // the `IsDisposed` test skips the remaining events.
    const std::shared_ptr<keld::BuffDataObject> data = mBuffData;
    for (const EventData& eventData : data->EventDataList) {
        if (IsDisposed) return;
        if (eventData.EventExecType == EventExecType::Event && EventName(eventData.EventTriggerType) == eventType) {
            ExecEvent(eventData);
        }
    }
}

// Without an asset, activation did nothing, so there is nothing to undo here either. Both lists
// are emptied before their entries are destroyed, so code called during destruction can't come
// upon entries already being removed.
void BuffAbilityEntity::EndAbility() {
    if (IsDisposed || !mBuffData) return;
    for (const auto& child : std::exchange(mChildBuffs, {})) Entity::Destroy(child);
    CountStatus(-1);
    ModifyAttributes(-1);
    for (const auto& expansion : std::exchange(mBuffExpandAbilityList, {})) Entity::Destroy(expansion);
    if (UnitEntity* owner = mOwnerUnit()) {
        if (owner->mEventComponent) owner->mEventComponent->RemoveAllListener(this);
        owner->UnAttackBuffAbility(this);
    }
    keld::LogDebug("移除buff:{}", mBuffData->Name);
}

// ---- expansions ----

std::shared_ptr<BuffExpandAbilityEntity> CreateExpansion(
    const std::shared_ptr<keld::BuffExpandAbilityConfigBase>& config, UnitEntity* excutor,
    const std::shared_ptr<BuffAbilityEntity>& buff) {
    auto expansion =
        keld::ConfigRegistry<keld::BuffExpandAbilityConfigBase>::Instance().CreateExecution<BuffExpandAbilityEntity>(
            config.get());
    if (!expansion) return nullptr;
    Entity::Attach(expansion, excutor, config);
    // The link has to be set before activation, which reads the buff's level through it. It does
    // not keep the buff alive, so users lock it and cope with null.
    expansion->mBuffAbility = buff;
    return expansion;
}

void BuffExpandAbilityEntity::ActivateAbility() {
    // The level is copied once; a later change to the buff's level does not reach the expansion
    // through this method.
    if (const auto buff = mBuffAbility.lock()) mLevel = buff->mLevel;
}

void BuffExpandAbilityEntity::Update(float dt) {
    AbilityEntity::Update(dt);
    if (mTriggerIntervalTime > 0) mTriggerIntervalTime -= dt;
}

// Events that arrive during the wait are dropped, not queued. With an interval of 2, an event
// handled at second 0 causes one at second 1 to be ignored; an interval of 0 lets every event
// through.
void BuffExpandAbilityEntity::EventHandler(const std::string& eventType, const TriggerDataBase* triggerData) {
    if (mTriggerIntervalTime > 0) return;
    ExecEventHandler(eventType, triggerData);
    if (const auto config = Config()) mTriggerIntervalTime = config->mTriggerIntervalTime;
}

void BuffExpandAbilityEntity::ExecEvent(const EventData& eventData) {
    const auto buff = mBuffAbility.lock();
    if (!buff || !buff->mBuffData) return;
    auto incoming = std::make_shared<ExecutionIncomingData>();
    incoming->mIncomingData = Shared(buff->mBuffData, eventData);
    incoming->mExecData.mBuffAbilityEntity = buff;
    incoming->mExecData.mBuffBindUnit = OwnerShared();
    incoming->mExecData.mBuffTriggerUnit = buff->mCasterUnit;
    // With no owning unit the execution is created on its own rather than as a child, so the event
    // still runs.
    Entity* owner = mOwnerUnit();
    (owner ? owner->CreateChild<EventExecution>(incoming) : Entity::Create<EventExecution>(incoming))->BeginExecute();
}

}  // namespace QV::Combat
