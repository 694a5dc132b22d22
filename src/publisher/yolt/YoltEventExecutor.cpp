/*
 * Carries actions from other threads to the main thread. They are appended to a global queue under
 * its mutex, and the executor component takes the whole queue in its update and runs it in order
 * of arrival. The queue is separate from the component, so actions that arrive while there is no
 * executor stay until one updates.
 */
#include "publisher/yolt/YoltEventExecutor.h"

#include <atomic>
#include <mutex>

#include "engine/core/Global.h"
#include "engine/core/Logging.h"
#include "engine/scene/World.h"

namespace keld {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> _eventQueue;
    /// Read without the lock, so that a quiet frame costs no more than this.
    std::atomic<bool> _isQueueEmpty = true;
    Ref<YoltEventExecutor> _instance;
};

Queue& TheQueue() { return Global<Queue>(); }

void Enqueue(std::function<void()> action) {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue._eventQueue.push_back(std::move(action));
    // Set under the same lock as the push, so the flag and the queue change together.
    queue._isQueueEmpty = false;
}

// What an action throws goes to the engine's log, and the next action still runs.
void SafeInvoke(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& failure) {
        LogError("[{}] Exception during event execution: {}", YoltEventExecutor::ExecutorName, failure.what());
    }
}

}  // namespace

void YoltEventExecutor::Prepare() { TheQueue(); }

void YoltEventExecutor::InitializeIfNeeded() {
    Queue& queue = TheQueue();
    if (queue._instance || World::IsQuitRequested()) return;
    Node& node = Node::Create(ExecutorName);
    node.KeepAcrossScenes();
    queue._instance = node.Add<YoltEventExecutor>();
}

bool YoltEventExecutor::Exists() { return TheQueue()._instance; }

void YoltEventExecutor::ExecuteOnMainThread(std::function<void()> action) {
    if (action) Enqueue(std::move(action));
}

void YoltEventExecutor::OnUpdate() {
    Queue& queue = TheQueue();
    if (queue._isQueueEmpty) return;
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard lock(queue.mutex);
        // The swap keeps the lock short and lets the actions run without it. An action may
        // therefore queue another, which runs at the next update; under the lock that would
        // deadlock.
        actions.swap(queue._eventQueue);
        queue._isQueueEmpty = true;
    }
    for (const auto& action : actions) SafeInvoke(action);
}

void YoltEventExecutor::OnDisable() {
    // The comparison keeps an executor that is going away from clearing the entry of another one.
    if (TheQueue()._instance.Get() == this) TheQueue()._instance = nullptr;
}

void YoltEventExecutor::OnDestroy() { OnDisable(); }

}  // namespace keld
