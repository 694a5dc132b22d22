/*
 * Turns changes of a component's state into hook calls, each made once per change.
 */
#include "engine/scene/Component.h"

#include "engine/scene/UpdateLists.h"
#include "engine/scene/World.h"

namespace keld {

void Component::SetEnabled(bool enabled) {
    mEnabled = enabled;
    Refresh();
}

void Component::Remove() { World::Doom(*this); }

void Component::Refresh() {
    if (!mNode) return;
    if (!mCreated && !mFinished && mNode->IsActive()) {
        mCreated = true;
        UpdateLists::Call(*this, &Component::OnCreate);
    }
    const bool shouldRun = mEnabled && !mFinished && mNode->IsActive();
    // The new state is stored before the hook runs, so a hook that leads back here does not repeat
    // the call.
    if (std::exchange(mRunning, shouldRun) == shouldRun) return;
    if (shouldRun) Global<UpdateLists>().Enlist(*this);
    UpdateLists::Call(*this, shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
    if (std::exchange(mFinished, true)) return;
    // With mFinished set, this stops a running component, so OnDisable precedes OnDestroy.
    Refresh();
    if (mCreated) UpdateLists::Call(*this, &Component::OnDestroy);
}

}  // namespace keld
