#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace keld {

/// Ends one subscription when it is reset or destroyed, also after its event has gone.
class YoltSubscription {
public:
    YoltSubscription() = default;
    explicit YoltSubscription(std::function<void()> cancel) : mCancel(std::move(cancel)) {}
    YoltSubscription(YoltSubscription&& other) noexcept : mCancel(std::exchange(other.mCancel, {})) {}
    YoltSubscription& operator=(YoltSubscription&& other) noexcept {
        Reset();
        mCancel = std::exchange(other.mCancel, {});
        return *this;
    }
    ~YoltSubscription() { Reset(); }

    void Reset() {
        if (const auto cancel = std::exchange(mCancel, {})) cancel();
    }

private:
    std::function<void()> mCancel;
};

/// One event of the ad-network plugin: a list of callbacks in the order they subscribed. Any thread may subscribe,
/// unsubscribe and take the list.
template <class... Payload>
class YoltEvent {
public:
    using Callback = std::function<void(const Payload&...)>;

    [[nodiscard]] YoltSubscription Subscribe(Callback callback) {
        int id = 0;
        {
            std::lock_guard lock(mList->mutex);
            id = ++mList->lastId;
            mList->callbacks.emplace_back(id, std::move(callback));
        }
        return YoltSubscription([list = std::weak_ptr(mList), id] {
            if (const auto alive = list.lock()) {
                std::lock_guard lock(alive->mutex);
                std::erase_if(alive->callbacks, [id](const auto& entry) { return entry.first == id; });
            }
        });
    }

    /// The callbacks as they stand now.
    std::vector<Callback> Snapshot() const {
        std::lock_guard lock(mList->mutex);
        std::vector<Callback> callbacks;
        for (const auto& entry : mList->callbacks) callbacks.push_back(entry.second);
        return callbacks;
    }

private:
    struct List {
        std::mutex mutex;
        std::vector<std::pair<int, Callback>> callbacks;
        int lastId = 0;
    };

    std::shared_ptr<List> mList = std::make_shared<List>();
};

}  // namespace keld
