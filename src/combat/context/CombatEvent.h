#pragma once

#include <functional>
#include <vector>

namespace QV::Combat {

/// An event with any number of subscribers, called in the order they subscribed. A subscriber is known by a key;
/// removing it removes its most recent subscription. Subscribing or leaving during a call is safe.
template <class... Args>
class CombatEvent {
public:
    void Add(const void* key, std::function<void(Args...)> handler) {
        mHandlers.push_back({key, std::make_shared<std::function<void(Args...)>>(std::move(handler))});
    }
    void Remove(const void* key) {
        for (size_t i = mHandlers.size(); i-- > 0;) {
            if (mHandlers[i].key == key) {
                mHandlers.erase(mHandlers.begin() + static_cast<std::ptrdiff_t>(i));
                return;
            }
        }
    }
    bool HasSubscribers() const { return !mHandlers.empty(); }
    size_t Count() const { return mHandlers.size(); }

    void operator()(Args... args) const {
        const auto handlers = mHandlers;
        for (const Entry& entry : handlers) (*entry.handler)(args...);
    }

private:
    struct Entry {
        const void* key;
        std::shared_ptr<std::function<void(Args...)>> handler;
    };
    std::vector<Entry> mHandlers;
};

}  // namespace QV::Combat
