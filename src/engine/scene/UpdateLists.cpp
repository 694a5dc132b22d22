/*
 * Starts enabled components and calls their frame hooks, with one list per pass. Enlist fills the
 * start queue and the lists, and Run works off the queue before its pass, so a component gets
 * OnStart before its first frame hook.
 */
#include "engine/scene/UpdateLists.h"

#include "engine/core/Logging.h"
#include "engine/scene/World.h"

namespace keld {

void UpdateLists::Enlist(Component& component) {
    if (!component.mStarted) mNew.emplace_back(component);
    for (int pass = 0; pass < Component::kPassCount; ++pass) {
        // The flag stays set until Run drops the entry, so a component disabled and enabled again
        // in between keeps one entry in its old place.
        if (!component.mSkips[pass] && !std::exchange(component.mListed[pass], true)) {
            mPasses[pass].emplace_back(component);
        }
    }
}

void UpdateLists::StartNew() {
    std::vector<Ref<Component>> heldBack;
    for (size_t i = 0; i < mNew.size(); ++i) {
        Component* component = mNew[i];
        if (!component || !component->mRunning || component->mStarted) continue;
        if (World::IsSuspended(*component)) {
            heldBack.emplace_back(component);
        } else {
            // Set before the call, so a start that throws is not repeated.
            component->mStarted = true;
            Call(*component, &Component::OnStart);
        }
    }
    mNew = std::move(heldBack);
}

void UpdateLists::Run(Component::Pass pass, void (Component::*hook)()) {
    StartNew();
    auto& list = mPasses[pass];
    // Kept entries move down in place: A, B, C with B disabled become A, C.
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        Component* component = list[i];
        if (!component) continue;
        if (component->mRunning && component->mStarted && !World::IsSuspended(*component)) Call(*component, hook);
        // Written only when it changes, so that a crowd's components are read each frame but not dirtied.
        if (component->mRunning && !component->mSkips[pass]) {
            list[kept++] = list[i];
        } else {
            component->mListed[pass] = false;
        }
    }
    list.resize(kept);
}

void UpdateLists::Report(const Component& component, const std::exception& failure) {
    LogError("{} on {}: {}", Classes::NameOf(component), component.GetNode().Path(), failure.what());
}

}  // namespace keld
