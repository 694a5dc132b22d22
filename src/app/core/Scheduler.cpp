/*
 * Runs timers by adding each tick's seconds to them and firing those that have reached their
 * interval. Callbacks may start, remove or tick timers in the same table, so `mPasses` records
 * whether a pass is running: during one, removal only sets a mark, and the marked timers are
 * erased when the outermost pass ends.
 */
#include "app/core/Scheduler.h"

#include <algorithm>
#include <iterator>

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
    // Incremented before use, so the first id handed out is 2.
    const int64_t id = ++Global<LastId>().UniqueID;
    mSchedulerList.push_back(
        std::make_shared<SchedulerItem>(id, intervalTime, 0.0f, loopTimes, std::move(callback), false));
    return id;
}

void Scheduler::Remove(int64_t id) {
    if (mPasses == 0) {
        std::erase_if(mSchedulerList, [id](const auto& item) { return item->id == id; });
        return;
    }
    for (const auto& item : mSchedulerList) {
        if (item->id == id) item->mRemoved = mHasRemoved = true;
    }
}

void Scheduler::Clear() {
    if (mPasses == 0) return mSchedulerList.clear();
    for (const auto& item : mSchedulerList) item->mRemoved = mHasRemoved = true;
}

void Scheduler::Tick(float seconds, const Object* owner) {
    if (mSchedulerList.empty()) return;
    if (mPasses > 0) return TickInsidePass(seconds, owner);
    // A guard object, so that the count drops and the marked timers go even when the pass returns
    // early.
    struct Pass {
        Scheduler& timers;
        explicit Pass(Scheduler& table) : timers(table) { ++timers.mPasses; }
        ~Pass() {
            --timers.mPasses;
            timers.DropRemoved();
        }
    } pass(*this);
    // Nothing leaves the list during the pass, and what is started meanwhile goes after these.
    const size_t count = mSchedulerList.size();
    // Walks by index because a callback may start a timer, and the growing vector would invalidate
    // iterators.
    for (size_t i = 0; i < count; ++i) {
        if (owner && !owner->IsAlive()) return;
        Serve(*mSchedulerList[i], seconds);
    }
}

void Scheduler::TickInsidePass(float seconds, const Object* owner) {
    // Holds shared pointers of its own, so timers started by a callback don't disturb this loop.
    std::vector<std::shared_ptr<SchedulerItem>> standing;
    std::ranges::copy_if(mSchedulerList, std::back_inserter(standing),
                         [](const auto& item) { return !item->mRemoved; });
    for (const auto& item : standing) {
        if (owner && !owner->IsAlive()) return;
        Serve(*item, seconds);
    }
}

void Scheduler::Serve(SchedulerItem& item, float seconds) {
    item.mTime += seconds;
    if (item.mTime < item.mIntervalTime) return;
    // Time beyond the interval is lost: with an interval of 1 and ticks of 0.6, the timer reaches
    // 1.2, fires, and restarts from 0, not 0.2.
    item.mTime = 0;
    if (item.mLoopTimes >= 2) {
        --item.mLoopTimes;
    } else if (item.mLoopTimes >= 0) {
        // A pass is always running here, so this only marks the timer and `item` stays valid.
        // Marking comes before firing so that a callback that ticks the table again can't fire a
        // finished timer twice. A count of 3 goes to 2, then 1, then is marked: three calls.
        Remove(item.id);
    }
    Fire(item);
}

void Scheduler::DropRemoved() {
    if (mPasses > 0 || !std::exchange(mHasRemoved, false)) return;
    std::erase_if(mSchedulerList, [](const auto& item) { return item->mRemoved; });
}

}  // namespace keld
