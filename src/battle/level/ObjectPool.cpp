#include "battle/level/ObjectPool.h"

#include "engine/core/Time.h"

namespace keld {
namespace {

constexpr float kCheckInterval = 10;
constexpr float kLongestRest = 300;

float Now() { return static_cast<float>(Time::UnscaledNow()); }

}  // namespace

void ObjectPoolData::Destory() {
    mIsUse = false;
    mUseTime = Now();
    if (mObject) mObject->SetActive(false);
}

PoolEntry ObjectPool::Take(const Template& look, Node* parent) {
    Shelf& shelf = mEntries[look.Path()];
    const size_t count = shelf.entries.size();
    for (size_t step = 0; step < count; ++step) {
        const size_t i = (shelf.next + step) % count;
        const PoolEntry& entry = shelf.entries[i];
        if (entry->mIsUse || !entry->mObject) continue;
        shelf.next = (i + 1) % count;
        entry->mIsUse = true;
        entry->mObject->SetActive(true);
        return entry;
    }
    Node* node = look.Instantiate(parent);
    if (!node) return nullptr;
    node->SetActive(true);
    return shelf.entries.emplace_back(std::make_shared<ObjectPoolData>(ObjectPoolData{node}));
}

void ObjectPool::Update(float dt) {
    mObjectPoolCheckTime += dt;
    if (mObjectPoolCheckTime < kCheckInterval) return;
    mObjectPoolCheckTime = 0;
    Sweep();
}

void ObjectPool::Sweep() {
    for (auto& [path, shelf] : mEntries) {
        shelf.next = 0;
        std::erase_if(shelf.entries, [](const PoolEntry& entry) {
            if (entry->mIsUse || Now() - entry->mUseTime <= kLongestRest) return false;
            if (entry->mObject) entry->mObject->Destroy();
            return true;
        });
    }
}

}  // namespace keld
