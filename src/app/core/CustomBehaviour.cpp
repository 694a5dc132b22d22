/*
 * Passes timer requests to the component's own scheduler, which advances only in `OnUpdate`, by
 * the frame's time; no timer fires inside the call that starts it.
 */
#include "app/core/CustomBehaviour.h"

#include "engine/core/Time.h"

namespace keld {

int64_t CustomBehaviour::StartScheduler(std::function<void()> callback, float intervalTime, int loopTimes) {
    return mScheduler.Start(std::move(callback), intervalTime, loopTimes);
}

int64_t CustomBehaviour::StartSchedulerOnce(std::function<void()> callback, float intervalTime) {
    return StartScheduler(std::move(callback), intervalTime, 0);
}

Wait CustomBehaviour::WaitAsync(float time) {
    const Future<bool> elapsed;
    // Captured by copy, because the local is gone when the timer fires.
    StartSchedulerOnce([elapsed] { elapsed.Set(true); }, time);
    return elapsed.Arrival();
}

void CustomBehaviour::OnUpdate() { mScheduler.Tick(Time::Delta(), this); }

}  // namespace keld
