/*
 * Keeps the name, layer and running time of one current state, with flags and triggers beside
 * them. Play sets all three at once, OnUpdate then adds the scaled frame time, and nothing here
 * changes the state by itself.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/core/Logging.h"
#include "engine/core/Time.h"

namespace keld {

REGISTER_CLASS(Animator);

bool Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    if (!states.empty() && std::ranges::find(states, stateName) == states.end()) {
        LogWarn("Animator {}: no state {}", GetNode().Path(), stateName);
        return false;
    }
    mCurrent = stateName;
    mLayer = layer;
    mTime = normalizedTime;
    return true;
}

bool Animator::GetBool(const std::string& name) const {
    const bool* value = mBools.Find(name);
    return value && *value;
}

bool Animator::ConsumeTrigger(const std::string& name) {
    bool* value = mTriggers.Find(name);
    // Reading clears the trigger, so several SetTrigger calls before it count as one.
    return value && std::exchange(*value, false);
}

void Animator::OnUpdate() { mTime += Time::Delta() * speed; }

void Animator::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("states", states)("speed", speed);
}

}  // namespace keld
