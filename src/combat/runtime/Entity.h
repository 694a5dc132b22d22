#pragma once

// The entity tree of the combat runtime: every entity hangs below one master entity, owns its children, its
// components (one a type) and its timers.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "combat/ConfigRegistry.h"
#include "combat/runtime/InitValue.h"
#include "engine/core/Task.h"

namespace QV::Combat {

class Component;
class MasterEntity;

/// How a component type is named by data and made: `ComponentType::Of<DefaultAIComponent>()`.
struct ComponentType {
    std::type_index type = typeid(void);
    std::shared_ptr<Component> (*make)() = nullptr;

    template <class T>
    static ComponentType Of() {
        return {typeid(T), [] { return std::shared_ptr<Component>(std::make_shared<T>()); }};
    }
    bool IsSet() const { return make != nullptr; }
};

/// One node of the combat runtime's tree. Shared, so that it can be read after it is disposed; a parent owns its
/// children, and everything that points up or across holds it weakly or checks `IsVaild`.
class Entity : public keld::Execution, public std::enable_shared_from_this<Entity> {
public:
    /// One timer of an entity.
    struct SchedulerItem {
        float mIntervalTime = 0;
        float mTime = 0;
        int mLoopTimes = 0;
        std::function<void()> mAction;
    };

    Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    int64_t Id = 0;
    std::string Name;
    std::vector<std::shared_ptr<Entity>> Children;
    bool IsDisposed = false;
    InitValue InitData;

    static MasterEntity& Master();

    /// A new entity below the master entity or below `parent`; its `Awake` runs last.
    template <class T>
    static std::shared_ptr<T> Create(InitValue initData = {}) {
        return CreateWithParent<T>(nullptr, std::move(initData));
    }
    template <class T>
    static std::shared_ptr<T> CreateWithParent(Entity* parent, InitValue initData = {}) {
        auto entity = std::make_shared<T>();
        Attach(entity, parent, std::move(initData));
        return entity;
    }
    /// Gives a made entity its id, update component and parent (the master entity when null), then `Awake`.
    static void Attach(const std::shared_ptr<Entity>& entity, Entity* parent, InitValue initData);
    /// Destroys the entity and everything below it; nothing when it is gone, disposed or being destroyed.
    static void Destroy(const std::shared_ptr<Entity>& entity);
    static void Destroy(Entity* entity);
    static bool IsVaild(const Entity* entity) { return entity && !entity->IsDisposed; }
    static bool IsVaild(const std::shared_ptr<Entity>& entity) { return IsVaild(entity.get()); }

    template <class T>
    std::shared_ptr<T> CreateChild(InitValue initData = {}) {
        return CreateWithParent<T>(this, std::move(initData));
    }
    void AddChild(const std::shared_ptr<Entity>& child);
    /// The child then reports the master entity as its parent, though no list holds it.
    void RemoveChild(Entity* child);
    void SetParent(Entity* parent);
    /// Null for the master entity and for an entity that has none.
    Entity* Parent() const { return mParent.lock().get(); }
    std::shared_ptr<Entity> ParentShared() const { return mParent.lock(); }
    void WriteParent(Entity* parent);
    template <class T>
    T* GetParent() const {
        return dynamic_cast<T*>(Parent());
    }
    bool IsDestroying() const { return mIsDestroying; }

    const InitValue& GetInitData() const { return InitData; }

    /// Adds a component stored under `T`; a second one under the same type is refused with an error (null).
    template <class T>
    std::shared_ptr<T> AddComponent(InitValue initData = {}) {
        return std::static_pointer_cast<T>(AddComponent(ComponentType::Of<T>(), std::move(initData)));
    }
    std::shared_ptr<Component> AddComponent(const ComponentType& type, InitValue initData = {});
    /// The first component, in the order they were added, that is a `T`.
    template <class T>
    T* GetComponent() const {
        for (const auto& [type, component] : mComponents) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    void RemoveComponent() {
        RemoveComponent(typeid(T));
    }
    void RemoveComponent(std::type_index type);
    size_t ComponentCount() const { return mComponents.size(); }

    /// A timer: `loopTimes` 0 fires once, N > 0 fires N + 1 times, below 0 for ever. Returns its id.
    int64_t StartScheduler(std::function<void()> callback, float intervalTime, int loopTimes);
    int64_t StartSchedulerOnce(std::function<void()> callback, float intervalTime) {
        return StartScheduler(std::move(callback), intervalTime, 0);
    }
    void RemoveScheduler(int64_t schedulerId) { mSchedulerList.erase(schedulerId); }
    void RemoveAllScheduler() { mSchedulerList.clear(); }
    size_t SchedulerCount() const { return mSchedulerList.size(); }
    /// Completes with true after `time` seconds of this entity's time; never when the entity goes first.
    keld::Task WaitAsync(float time);
    keld::Task WaitAsync(long time);

    virtual void Awake(InitValue initData) { InitData = std::move(initData); }
    /// Advances the timers; an override calls it first.
    virtual void Update(float dt);

    /// The shared owner of this entity, which keeps it alive through a call that may destroy it.
    std::shared_ptr<Entity> Self() { return shared_from_this(); }
    template <class T>
    std::shared_ptr<T> SelfAs() {
        return std::static_pointer_cast<T>(shared_from_this());
    }

    /// The id of the next timer, shared by all entities; the first is 2.
    static void ResetTimerIds();

protected:
    virtual void OnDestroy() {}
    virtual void OnSetParent(Entity* /*parent*/) {}

private:
    friend class MasterEntity;

    void Dispose();
    void DisposeComponents();

    std::weak_ptr<Entity> mParent;
    std::vector<std::pair<std::type_index, std::shared_ptr<Component>>> mComponents;
    std::map<int64_t, std::shared_ptr<SchedulerItem>> mSchedulerList;
    bool mIsDestroying = false;
};

/// Base of every component of the runtime. Owned by its entity, and listed by the master entity for its update.
class Component {
public:
    virtual ~Component() = default;

    /// Valid while the component is not disposed.
    Entity& GetEntity() const { return *mEntity; }
    Entity* EntityPointer() const { return mEntity; }
    bool IsDisposed = false;
    InitValue InitData;

    virtual bool GetEnable() const { return mEnable; }
    virtual void SetEnable(bool enable) { mEnable = enable; }
    bool Disable() const { return !GetEnable(); }

    virtual void Setup(InitValue initData) { InitData = std::move(initData); }
    virtual void Update(float /*dt*/) {}
    virtual void OnDestroy() {}

private:
    friend class Entity;

    Entity* mEntity = nullptr;
    bool mEnable = true;
};

/// The first component of every entity: advances its entity's timers in the master's pass.
class UpdateComponent : public Component {
public:
    bool GetEnable() const override { return mUpdateEnable; }
    void SetEnable(bool enable) override { mUpdateEnable = enable; }
    void Update(float dt) override;

private:
    bool mUpdateEnable = true;
};

/// The root of the tree. It lists every component for the update pass and, weakly, every entity by type.
class MasterEntity : public Entity {
public:
    /// The existing instance, or a first one.
    static MasterEntity& Create();
    /// Destroys the tree and forgets the instance.
    static void Destroy();
    static MasterEntity* Instance();
    void Init() {}

    /// Updates every live component, the newest first; a failure is logged and the pass goes on.
    void Update(float dt) override;
    /// The same pass, which a failure ends.
    void FixedUpdate(float dt);

    std::map<std::type_index, std::vector<std::weak_ptr<Entity>>> Entities;
    std::vector<std::shared_ptr<Component>> AllComponents;

private:
    template <bool guarded>
    void Pass(float dt);
};

/// Base of a unit's skills and buffs.
class AbilityEntity : public Entity {
public:
    bool mEnable = true;
    InitValue mInitData;

    /// The parent when it is a unit.
    class UnitEntity* mOwnerUnit() const;
    std::shared_ptr<UnitEntity> OwnerShared() const;

    void Awake(InitValue initData) override { mInitData = std::move(initData); }
    virtual void ActivateAbility() {}

protected:
    virtual void EndAbility() {}
    void OnDestroy() override { EndAbility(); }
};

/// One run of something: begun, then executing from the next update, and destroyed when it ends.
class ExecutionEntity : public Entity {
public:
    std::shared_ptr<UnitEntity> mExecutor;
    bool mIsEnded = true;
    bool mIsInited = false;

    /// Starts the run at the next update; completes with true when the execution reports that it finished, and
    /// with false when it ends or is destroyed first.
    virtual keld::Task BeginExecute();
    /// Destroys the execution, once it has begun.
    void EndExecute();
    /// Completes the run with success without ending the entity.
    void CompleteExecution(bool result);

protected:
    virtual void Executing() {}
    void OnDestroy() override;

private:
    std::shared_ptr<keld::TaskCompletionSource> mCompletionTask;
};

/// Small generic helpers.
struct ObjectHelper {
    template <class T>
    static void Swap(T& t1, T& t2) {
        std::swap(t1, t2);
    }
};

}  // namespace QV::Combat
