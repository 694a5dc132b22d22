#pragma once

#include "app/core/Scheduler.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace keld {

/// A component with timers of its own. They run on scaled time, wait while it is switched off and end with it.
class CustomBehaviour : public Component {
public:
    /// The `loopTimes` of a timer that never ends.
    static constexpr int kForever = -1;
    /// Never the id of a timer.
    static constexpr int64_t kNoTimer = -1;

    /// Fires every `intervalTime` seconds: for ever when `loopTimes` is below 0, once for 0 or 1, else that often.
    int64_t StartScheduler(std::function<void()> callback, float intervalTime, int loopTimes);
    int64_t StartSchedulerOnce(std::function<void()> callback, float intervalTime);
    /// An id that is not this object's does nothing.
    void RemoveScheduler(int64_t schedulerId) { mScheduler.Remove(schedulerId); }
    void RemoveAllScheduler() { mScheduler.Clear(); }

    /// Calls `callback(data...)` once, after `time` seconds.
    template <class Callback, class... Args>
    void InvokeDelay(Callback callback, float time, Args... data) {
        const std::function<void(Args...)> call = std::move(callback);
        StartSchedulerOnce(
            [call, data...] {
                if (call) call(data...);
            },
            time);
    }

    /// `co_await WaitAsync(1)`. The wait never ends when the timers are cleared first.
    Wait WaitAsync(float time);

protected:
    /// Ticks the timers: an override must call it.
    void OnUpdate() override;

private:
    Scheduler mScheduler;
};

}  // namespace keld
