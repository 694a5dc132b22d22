#pragma once

#include <utility>

namespace keld {

/// Has `release` called by the next `ResetGlobals`.
void ReleaseOnReset(void (*release)());
/// Destroys every `Global`, the newest first; each is made anew on its next use.
void ResetGlobals();

/// The program's one `T`, made on first use. Main thread only. All mutable global state lives here, so that a test
/// can start from nothing. The constructor of `T` must not ask for it: do such work in an `Init`.
template <class T>
T& Global() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        ReleaseOnReset([] { delete std::exchange(instance, nullptr); });
    }
    return *instance;
}

/// Base of a lazily made service: `class Foo : public Singleton<Foo>`, with a public default constructor.
template <class T>
class Singleton {
public:
    static T& Instance() { return Global<T>(); }
};

}  // namespace keld
