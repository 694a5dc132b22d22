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
    /// Removed while a pass was running: it is still served by that pass and dropped when the pass ends.
    bool mRemoved = false;
};

/// A table of timed callbacks that its owner ticks. A timer fires at most once a tick and drops the time left over.
class Scheduler {
public:
    /// Ids are unique across all tables and start at 2, so 0 and -1 can both mean "no timer".
    int64_t Start(std::function<void()> callback, float intervalTime, int loopTimes);
    void Remove(int64_t id);
    void Clear();

    /// Serves the timers that exist as it begins, oldest first, even one that is removed meanwhile, and stops once
    /// `owner` (if given) has been destroyed by one of them. What a callback throws is logged.
    void Tick(float seconds, const Object* owner = nullptr);

private:
    /// A callback that ticks its own table: served from a copy of the timers that stand, as a pass would.
    void TickInsidePass(float seconds, const Object* owner);
    /// Counts `seconds` on the timer and fires it when it is due.
    void Serve(SchedulerItem& item, float seconds);
    /// Drops the timers removed during the passes that have ended.
    void DropRemoved();

    /// Oldest first. While a pass runs, timers are only marked as removed and new ones go at the end, so that the
    /// pass walks the list as it stood when it began without copying it every frame.
    std::vector<std::shared_ptr<SchedulerItem>> mSchedulerList;
    /// Passes under way: a callback may tick its own table.
    int mPasses = 0;
    bool mHasRemoved = false;
};

}  // namespace keld
