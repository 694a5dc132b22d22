#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

namespace keld {

/// Plays clips of the `Rig` on its node and tells how far they have come.
class AnimatorHelper : public Component {
public:
    using Callback = std::function<void()>;

    void Play(const std::string& animName, Callback finishEvent = {}) {
        PlayProgress(animName, 1, {}, std::move(finishEvent));
    }
    Routine PlayRoutine(const std::string& animName) { return PlayProgress(animName, 1, {}, {}); }
    /// `progressEvent` runs when the clip has reached `progress`, if that is below 1.
    Routine PlayProgress(std::string animName, float progress, Callback progressEvent, Callback finishEvent);
    void Pause() { SetRunning(false); }
    void GoOnPlay() { SetRunning(true); }

    /// The clip last started.
    const std::string& AnimName() const { return mAnimName; }

private:
    void SetRunning(bool running);

    std::string mAnimName;
};

}  // namespace keld
