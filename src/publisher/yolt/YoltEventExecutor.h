#pragma once

#include <functional>

#include "engine/scene/Component.h"

namespace keld {

/// Runs the ad network's events on the main thread: a hidden object that lasts across scenes and empties the queue
/// once a frame. The queue outlives it, and waits for the next one.
class YoltEventExecutor : public Component {
public:
    static constexpr const char* ExecutorName = "YoltEventExecutor";

    /// Makes the executor, unless there is one or the program ends.
    static void InitializeIfNeeded();
    static bool Exists();
    /// Queues the action for the next frame. Any thread may call it; an empty action is dropped.
    static void ExecuteOnMainThread(std::function<void()> action);
    /// Makes the queue on the main thread, before another thread may reach it.
    static void Prepare();

private:
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace keld
