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
    std::vector<PoolEntry>& entries = mEntries[look.Path()];
    for (const PoolEntry& entry : entries) {
        if (entry->mIsUse || !entry->mObject) continue;
        entry->mIsUse = true;
        entry->mObject->SetActive(true);
        return entry;
    }
    Node* node = look.Instantiate(parent);
    if (!node) return nullptr;
    node->SetActive(true);
    return entries.emplace_back(std::make_shared<ObjectPoolData>(ObjectPoolData{node}));
}

void ObjectPool::Update(float dt) {
    mObjectPoolCheckTime += dt;
    if (mObjectPoolCheckTime < kCheckInterval) return;
    mObjectPoolCheckTime = 0;
    for (auto& [path, entries] : mEntries) {
        std::erase_if(entries, [](const PoolEntry& entry) {
            if (entry->mIsUse || Now() - entry->mUseTime <= kLongestRest) return false;
            if (entry->mObject) entry->mObject->Destroy();
            return true;
        });
    }
}

}  // namespace keld
