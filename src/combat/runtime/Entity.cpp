/*
 * Builds, updates and tears down the combat entity tree. Attach registers a new entity, gives it
 * an UpdateComponent and a parent, and only then wakes it. The master entity's pass walks one flat
 * list of components, and the UpdateComponents in it lead back to Entity::Update, which runs the
 * timers. Destroy calls the entity's hook, then disposes children, components and timers; disposed
 * components leave the flat list in a later pass. The master instance and the timer counter live
 * in one shared Runtime. Executions use a timer to start at the update after they begin.
 */
#include "combat/runtime/Entity.h"

#include <algorithm>
#include <limits>

#include "app/util/IdGenerater.h"
#include "combat/unit/UnitEntity.h"
#include "engine/core/Global.h"
#include "engine/core/Logging.h"

namespace QV::Combat {
namespace {

struct Runtime {
    std::shared_ptr<MasterEntity> master;
    // The last id handed out, not the next one.
    int64_t lastTimerId = 1;
};

Runtime& State() { return keld::Global<Runtime>(); }

/// Logs what `action` throws as the failure of `what`, and goes on.
template <class Action>
void Logged(const char* what, Action&& action) {
    // Catches what derives from std::exception; other thrown types pass through to the caller.
    try {
        action();
    } catch (const std::exception& failure) {
        keld::LogError("{}: {}", what, failure.what());
    }
}

}  // namespace

// ---- the tree ----

MasterEntity& Entity::Master() { return MasterEntity::Create(); }

void Entity::Attach(const std::shared_ptr<Entity>& entity, Entity* parent, InitValue initData) {
    MasterEntity& master = Master();
    entity->Id = keld::IdGenerater::GenerateId();
    // typeid of the dereferenced entity gives its runtime class, so it is listed under that class
    // and not under its bases.
    auto& sameType = master.Entities[typeid(*entity)];
    std::erase_if(sameType, [](const std::weak_ptr<Entity>& known) { return known.expired(); });
    sameType.push_back(entity);
    // Precedes the components that Awake adds. The pass runs newest first, so those are updated
    // before the entity's timers.
    entity->AddComponent<UpdateComponent>();
    (parent ? parent : &master)->AddChild(entity);
    entity->Awake(std::move(initData));
}

// Leaves an earlier parent's list as it is; SetParent unlinks first.
void Entity::AddChild(const std::shared_ptr<Entity>& child) {
    Children.push_back(child);
    child->mParent = weak_from_this();
    child->OnSetParent(this);
}

void Entity::RemoveChild(Entity* child) {
    if (!child) return;
    // The erase may drop the last owning reference, and the child is still written to after it.
    const std::shared_ptr<Entity> keep = child->weak_from_this().lock();
    const auto found = std::ranges::find(Children, child, &std::shared_ptr<Entity>::get);
    if (found != Children.end()) Children.erase(found);
    MasterEntity& master = Master();
    child->mParent = master.weak_from_this();
    child->OnSetParent(&master);
}

// Unlinks before linking, because RemoveChild points the child at the master entity and would
// overwrite the new parent. A move therefore calls OnSetParent twice. With a null parent no list
// holds the entity afterwards, so it lives on only while something else owns it.
void Entity::SetParent(Entity* parent) {
    const std::shared_ptr<Entity> keep = Self();
    if (Entity* current = Parent()) current->RemoveChild(this);
    if (parent) parent->AddChild(keep);
}

// Changes the upward link alone; no Children list is touched.
void Entity::WriteParent(Entity* parent) {
    mParent = parent ? parent->weak_from_this() : std::weak_ptr<Entity>();
    OnSetParent(parent);
}

void Entity::Destroy(Entity* entity) {
    if (entity) Destroy(entity->weak_from_this().lock());
}

void Entity::Destroy(const std::shared_ptr<Entity>& entity) {
    if (!entity || entity->IsDisposed || entity->mIsDestroying) return;
    // `entity` may be an item of a list that the destruction changes.
    const std::shared_ptr<Entity> keep = entity;
    // Set before the hook, so that a nested Destroy of this entity returns at once; IsDisposed
    // turns true only at the end of Dispose.
    keep->mIsDestroying = true;
    // The hook still finds children, components and timers in place.
    Logged("OnDestroy", [&] { keep->OnDestroy(); });
    Logged("Dispose", [&] { keep->Dispose(); });
}

void Entity::Dispose() {
    // A destroyed child takes itself out of this list through RemoveChild. Hence the walk from the
    // end, and the second index check in case one destruction removed several children.
    for (size_t i = Children.size(); i-- > 0;) {
        if (i < Children.size()) Destroy(std::shared_ptr<Entity>(Children[i]));
    }
    Children.clear();
    if (Entity* parent = Parent()) parent->RemoveChild(this);
    DisposeComponents();
    mSchedulerList.clear();
    IsDisposed = true;
}

void Entity::DisposeComponents() {
    // A failing `OnDestroy` of one component does not keep the others, the timers or the flag.
    auto components = std::move(mComponents);
    // Emptied before the hooks run, so a component that looks for a sibling through GetComponent
    // in its OnDestroy finds none.
    mComponents.clear();
    for (auto& [type, component] : components) {
        Logged("component OnDestroy", [&] { component->OnDestroy(); });
        // This flag makes the master's pass drop its own reference to the component.
        component->IsDisposed = true;
    }
}

// ---- components ----

std::shared_ptr<Component> Entity::AddComponent(const ComponentType& type, InitValue initData) {
    std::shared_ptr<Component> component = type.make();
    component->mEntity = this;
    component->SetEnable(true);
    if (std::ranges::find(mComponents, type.type, &decltype(mComponents)::value_type::first) != mComponents.end()) {
        keld::LogError("AddComponent: the entity holds a {} already", type.type.name());
        return nullptr;
    }
    mComponents.emplace_back(type.type, component);
    // Listed in both places before Setup, so that Setup can already find the component through its
    // entity.
    Master().AllComponents.push_back(component);
    component->Setup(std::move(initData));
    return component;
}

void Entity::RemoveComponent(std::type_index type) {
    const auto found = std::ranges::find(mComponents, type, &decltype(mComponents)::value_type::first);
    if (found == mComponents.end()) {
        keld::LogError("RemoveComponent: the entity holds no {}", type.name());
        return;
    }
    const std::shared_ptr<Component> component = found->second;
    component->OnDestroy();
    component->IsDisposed = true;
    // Searches again by pointer, since OnDestroy may have changed the list and invalidated
    // `found`.
    std::erase_if(mComponents, [&](const auto& entry) { return entry.second == component; });
}

void UpdateComponent::Update(float dt) {
    // A timer may destroy the entity; this reference keeps it alive until its Update returns.
    const std::shared_ptr<Entity> entity = GetEntity().Self();
    entity->Update(dt);
}

// ---- timers ----

void Entity::ResetTimerIds() { State().lastTimerId = 1; }

int64_t Entity::StartScheduler(std::function<void()> callback, float intervalTime, int loopTimes) {
    // Ids grow and the map is sorted by id, so timers due in the same update fire in the order
    // they were started.
    const int64_t id = ++State().lastTimerId;
    auto item = std::make_shared<SchedulerItem>();
    item->mIntervalTime = intervalTime;
    item->mLoopTimes = loopTimes;
    item->mAction = std::move(callback);
    mSchedulerList.emplace(id, std::move(item));
    return id;
}

void Entity::Update(float dt) {
    if (mSchedulerList.empty()) return;
    // The walk's copy shares the items, so that time added here stays with the live timers.
    std::vector<std::pair<int64_t, std::shared_ptr<SchedulerItem>>> walk(mSchedulerList.begin(), mSchedulerList.end());
    // Timers that a callback starts are not in the copy and receive their first time in the next
    // update.
    for (auto& [id, item] : walk) {
        item->mTime += dt;
        if (item->mTime < item->mIntervalTime) continue;
        if (item->mLoopTimes != 0) {
            // From 2, the first firing leaves 1, the second leaves 0 and the third removes the
            // timer. A negative count is never lowered.
            if (item->mLoopTimes > 0) --item->mLoopTimes;
            // Time beyond the interval is dropped, and a timer fires at most once an update: with
            // interval 1 and steps of 0.4 it fires at 1.2, then counts from 0 again.
            item->mTime = 0;
        } else {
            mSchedulerList.erase(id);
        }
        if (!item->mAction) continue;
        const std::function<void()> action = item->mAction;
        Logged("timer", action);
    }
}

keld::Task Entity::WaitAsync(float time) {
    keld::TaskCompletionSource source;
    StartSchedulerOnce([source]() mutable { source.TrySetResult(true); }, time);
    return source.GetTask();
}

keld::Task Entity::WaitAsync(long time) { return WaitAsync(static_cast<float>(time)); }

// ---- the master entity ----

MasterEntity& MasterEntity::Create() {
    Runtime& state = State();
    if (!state.master) state.master = std::make_shared<MasterEntity>();
    return *state.master;
}

MasterEntity* MasterEntity::Instance() { return State().master.get(); }

void MasterEntity::Destroy() {
    const std::shared_ptr<MasterEntity> master = State().master;
    if (!master) return;
    // The instance stays registered during the teardown, because RemoveChild asks for the master
    // entity and would otherwise create a second one.
    Entity::Destroy(master);
    State().master.reset();
}

template <bool guarded>
void MasterEntity::Pass(float dt) {
    // Walking backwards, an erase shifts only entries already visited, and components added during
    // the pass wait for the next one.
    for (size_t i = AllComponents.size(); i-- > 0;) {
        // An update may have shortened the list.
        if (i >= AllComponents.size()) continue;
        const std::shared_ptr<Component> component = AllComponents[i];
        if (component->IsDisposed) {
            AllComponents.erase(AllComponents.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (component->Disable()) continue;
        if constexpr (guarded) {
            Logged("component update", [&] { component->Update(dt); });
        } else {
            component->Update(dt);
        }
    }
}

void MasterEntity::Update(float dt) { Pass<true>(dt); }
// Reaches the same Component::Update, so time passed here advances the entities' timers too.
void MasterEntity::FixedUpdate(float dt) { Pass<false>(dt); }

// ---- abilities and executions ----

UnitEntity* AbilityEntity::mOwnerUnit() const { return dynamic_cast<UnitEntity*>(Parent()); }

// Null once the ability is removed from its unit, as its parent is then the master entity.
std::shared_ptr<UnitEntity> AbilityEntity::OwnerShared() const {
    return std::dynamic_pointer_cast<UnitEntity>(ParentShared());
}

keld::Task ExecutionEntity::BeginExecute() {
    // The frame holds nothing of the execution: it belongs to the completion source, which the execution owns.
    mIsInited = true;
    mCompletionTask = std::make_shared<keld::TaskCompletionSource>();
    keld::Task done = mCompletionTask->GetTask();
    StartScheduler(
        [this] {
            // EndExecute may come before that first update; it clears the flag, and the run never
            // starts.
            if (!mIsInited) return;
            mIsEnded = false;
            Executing();
        },
        0, 0);
    co_return co_await std::move(done);
}

// To report success, call CompleteExecution(true) first: the destruction completes a pending run
// with false.
void ExecutionEntity::EndExecute() {
    if (!mIsInited) return;
    mIsEnded = true;
    mIsInited = false;
    Entity::Destroy(this);
}

void ExecutionEntity::CompleteExecution(bool result) {
    // The local copy keeps the source alive should its completion lead to the destruction of this
    // execution. Before BeginExecute there is no source and nothing happens.
    if (const auto source = mCompletionTask) source->TrySetResult(result);
}

void ExecutionEntity::OnDestroy() {
    if (IsDisposed) {
        keld::LogWarn("重复销毁执行器");
        return;
    }
    mIsEnded = true;
    // Emptying the member first means that a later CompleteExecution finds nothing to complete.
    if (const auto pending = std::exchange(mCompletionTask, nullptr)) pending->TrySetResult(false);
}

}  // namespace QV::Combat
