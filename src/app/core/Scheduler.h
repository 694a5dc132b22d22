#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"

namespace keld {

/// One timer.
struct SchedulerItem {
    int64_t id = 0;
    float mIntervalTime = 0;
    float mTime = 0;
    /// Below 0: for ever; 0 or 1: once; else that many times.
    int mLoopTimes = 0;
    std::function<void()> mAction;
};

/// A table of timed callbacks that its owner ticks. A timer fires at most once a tick and drops the time left over.
class Scheduler {
public:
    /// Ids are unique across all tables and start at 2, so 0 and -1 can both mean "no timer".
    int64_t Start(std::function<void()> callback, float intervalTime, int loopTimes);
    void Remove(int64_t id);
    void Clear() { mSchedulerList.clear(); }

    /// Serves the timers that exist as it begins, oldest first, even one that is removed meanwhile, and stops once
    /// `owner` (if given) has been destroyed by one of them. What a callback throws is logged.
    void Tick(float seconds, const Object* owner = nullptr);

private:
    std::vector<std::shared_ptr<SchedulerItem>> mSchedulerList;
};

}  // namespace keld
