/*
 * Reuses scene nodes instead of building new ones: Put parks an instance inactive under the pool's
 * parent, and Get hands it out again. ObjectPoolManager finds pools by name and passes the calls
 * on. Capacity limits only the waiting instances; Get never refuses, and instances in use are not
 * tracked.
 */
#include "app/resource/ObjectPool.h"

#include "engine/core/Logging.h"

namespace keld {

Node* SceneObjectPool::Get() {
    // Empty references must go first, or the front taken below could be null and SetActive would
    // be called on it.
    std::erase(_objects, nullptr);
    if (_objects.empty()) return _createObject.Instantiate();
    Node* instance = _objects.front();
    _objects.pop_front();
    // The instance is still under the pool's parent, so the caller has to move it to where it is
    // needed.
    instance->SetActive(true);
    return instance;
}

void SceneObjectPool::Put(Node& instance) {
    if (!_parent) return;
    if (Count() >= _capacity) return instance.Destroy();
    _objects.emplace_back(instance);
    instance.SetActive(false);
    instance.SetParent(_parent);
}

void SceneObjectPool::SetCapacity(int capacity) {
    _capacity = capacity;
    ShrinkTo(capacity);
}

void SceneObjectPool::ShrinkTo(int count) {
    // The clamp to 0 matters: with a negative count the loop would go on to pop an empty deque.
    // Shrinking five instances to three destroys the last two added. References that are already
    // empty are just dropped.
    for (; Count() > std::max(count, 0); _objects.pop_back()) {
        if (_objects.back()) _objects.back()->Destroy();
    }
}

REGISTER_CLASS(ObjectPoolManager);

SceneObjectPool& ObjectPoolManager::Create(const std::string& name, const Template& source, int capacity) {
    // Indexing adds an empty entry for a new name, which the next line fills.
    auto& pool = _objectPoolDict[name];
    if (!pool) pool = std::make_unique<SceneObjectPool>(source, &GetNode(), capacity);
    // A clash of templates is only logged; the caller still gets the existing pool, with instances
    // of the first template.
    if (pool->Source().Path() != source.Path()) LogError("不同的预制体使用了相同的对象池名字：{}", name);
    return *pool;
}

SceneObjectPool* ObjectPoolManager::GetPool(const std::string& name) {
    const auto* pool = _objectPoolDict.Find(name);
    return pool ? pool->get() : nullptr;
}

SceneObjectPool* ObjectPoolManager::KnownPool(const std::string& name) {
    SceneObjectPool* pool = GetPool(name);
    if (!pool) LogError("对象池不存在：{}", name);
    return pool;
}

Node* ObjectPoolManager::Get(const std::string& name) {
    SceneObjectPool* pool = KnownPool(name);
    return pool ? pool->Get() : nullptr;
}

void ObjectPoolManager::Put(const std::string& name, Node& instance) {
    if (SceneObjectPool* pool = KnownPool(name)) pool->Put(instance);
}

void ObjectPoolManager::SetPoolCapacity(const std::string& name, int capacity) {
    if (SceneObjectPool* pool = KnownPool(name)) pool->SetCapacity(capacity);
}

void ObjectPoolManager::Clear(const std::string& name) {
    // Uses GetPool rather than KnownPool, so clearing an unknown name is silent.
    if (SceneObjectPool* pool = GetPool(name)) pool->Clear();
}

void ObjectPoolManager::ClearAll() {
    // The nodes are destroyed before the pools are forgotten, since a pool has no destructor that
    // would do it. Pointers and references to pools are invalid afterwards.
    for (auto& [name, pool] : _objectPoolDict) pool->Clear();
    _objectPoolDict.Clear();
}

}  // namespace keld
