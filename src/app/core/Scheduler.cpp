#include "app/core/Scheduler.h"

#include "app/core/Log.h"
#include "engine/core/Global.h"

namespace keld {
namespace {

struct LastId {
    int64_t UniqueID = 1;
};

void Fire(const SchedulerItem& item) {
    try {
        if (item.mAction) item.mAction();
    } catch (const std::exception& error) {
        Log::Error("Update Exception");
        Log::Error(error);
    }
}

}  // namespace

int64_t Scheduler::Start(std::function<void()> callback, float intervalTime, int loopTimes) {
    const int64_t id = ++Global<LastId>().UniqueID;
    mSchedulerList.push_back(std::make_shared<SchedulerItem>(id, intervalTime, 0.0f, loopTimes, std::move(callback)));
    return id;
}

void Scheduler::Remove(int64_t id) {
    std::erase_if(mSchedulerList, [id](const auto& item) { return item->id == id; });
}

void Scheduler::Tick(float seconds, const Object* owner) {
    const auto pass = mSchedulerList;
    for (const auto& item : pass) {
        if (owner && !owner->IsAlive()) return;
        item->mTime += seconds;
        if (item->mTime < item->mIntervalTime) continue;
        item->mTime = 0;
        if (item->mLoopTimes >= 2) {
            --item->mLoopTimes;
        } else if (item->mLoopTimes >= 0) {
            Remove(item->id);
        }
        Fire(*item);
    }
}

}  // namespace keld
