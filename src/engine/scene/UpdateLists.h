#pragma once

#include "engine/scene/Node.h"

namespace keld {

/// The running components that get the per-frame hooks, in the order in which they were enabled.
class UpdateLists {
public:
    /// Queues a component that has just been enabled for its start and its updates.
    void Enlist(Component& component);
    /// Starts the queued components, and those that their starts enable.
    void StartNew();
    void FixedUpdate() { Run(Component::kFixedPass, &Component::OnFixedUpdate); }
    void Update() { Run(Component::kUpdatePass, &Component::OnUpdate); }
    void LateUpdate() { Run(Component::kLatePass, &Component::OnLateUpdate); }

    /// Calls one hook; what it throws is logged with the component's class and path.
    template <class... Args>
    static void Call(Component& component, void (Component::*hook)(Args...), Args... args) {
        try {
            (component.*hook)(args...);
        } catch (const std::exception& failure) {
            Report(component, failure);
        }
    }

private:
    void Run(Component::Pass pass, void (Component::*hook)());
    static void Report(const Component& component, const std::exception& failure);

    std::vector<Ref<Component>> mNew;
    std::vector<Ref<Component>> mPasses[Component::kPassCount];
};

}  // namespace keld
