#pragma once

#include <deque>

#include "app/core/CustomBehaviour.h"
#include "engine/assets/Template.h"

namespace keld {

/// Keeps inactive instances of one template for reuse. It resets nothing but their active flag and parent.
class SceneObjectPool {
public:
    SceneObjectPool(Template createObject, Node* parent, int capacity)
        : _capacity(capacity), _createObject(std::move(createObject)), _parent(parent) {}

    /// The oldest pooled instance, activated; else a new one, as the template makes it.
    Node* Get();
    /// Destroys the instance when the pool is full; does nothing once the parent is gone.
    void Put(Node& instance);
    int Count() const { return static_cast<int>(_objects.size()); }
    /// Destroys the newest instances that no longer fit.
    void SetCapacity(int capacity);
    void Clear() { ShrinkTo(0); }

    const Template& Source() const { return _createObject; }

private:
    void ShrinkTo(int count);

    std::deque<Ref<Node>> _objects;
    int _capacity;
    Template _createObject;
    Ref<Node> _parent;
};

/// Pools by name, whose instances wait under this node and so outlive scenes.
class ObjectPoolManager : public SceneSingleton<ObjectPoolManager, CustomBehaviour> {
public:
    /// The pool of that name; one that exists keeps its template and capacity.
    SceneObjectPool& Create(const std::string& name, const Template& source, int capacity);
    /// Null for an unknown name.
    SceneObjectPool* GetPool(const std::string& name);

    // For these an unknown name is an error.
    Node* Get(const std::string& name);
    void Put(const std::string& name, Node& instance);
    void SetPoolCapacity(const std::string& name, int capacity);

    void Clear(const std::string& name);
    /// Clears every pool and forgets it.
    void ClearAll();

private:
    SceneObjectPool* KnownPool(const std::string& name);

    OrderedMap<std::string, std::unique_ptr<SceneObjectPool>> _objectPoolDict;
};

}  // namespace keld
