#pragma once

#include <functional>
#include <map>
#include <mutex>

#include "engine/core/Logging.h"

namespace keld {

using SubscriptionId = int;

/// An event with any number of handlers, called in the order they subscribed. Any thread may subscribe, and a handler
/// may unsubscribe while it runs.
template <class... Payload>
class Signal {
public:
    using Handler = std::function<void(const Payload&...)>;

    SubscriptionId Subscribe(Handler handler) {
        std::lock_guard lock(mMutex);
        mHandlers.emplace(++mLastId, std::move(handler));
        return mLastId;
    }

    void Unsubscribe(SubscriptionId id) {
        std::lock_guard lock(mMutex);
        mHandlers.erase(id);
    }

    /// Calls those that were subscribed when the call began and still are.
    void Raise(const Payload&... payload) {
        for (const auto& [id, handler] : Snapshot()) {
            if (IsSubscribed(id)) Guarded("event handler", [&, &call = handler] { call(payload...); });
        }
    }

    void Clear() {
        std::lock_guard lock(mMutex);
        mHandlers.clear();
    }

private:
    std::map<SubscriptionId, Handler> Snapshot() {
        std::lock_guard lock(mMutex);
        return mHandlers;
    }

    bool IsSubscribed(SubscriptionId id) {
        std::lock_guard lock(mMutex);
        return mHandlers.contains(id);
    }

    std::mutex mMutex;
    std::map<SubscriptionId, Handler> mHandlers;
    SubscriptionId mLastId = 0;
};

}  // namespace keld
