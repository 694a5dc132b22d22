#pragma once

#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Node.h"

namespace keld {

/// A state machine of named animation states: `Play` switches to a state, parameters and triggers are kept for
/// whoever draws the states, and `speed` scales how fast the state's time runs.
class Animator : public Component {
public:
    std::vector<std::string> states;
    float speed = 1;

    /// False, with a warning, for a state that the animator does not have; an animator without states takes any.
    bool Play(const std::string& stateName, int layer = 0, float normalizedTime = 0);
    const std::string& CurrentState() const { return mCurrent; }
    /// Seconds in the current state, scaled by `speed`.
    float StateTime() const { return mTime; }
    int Layer() const { return mLayer; }

    void SetBool(const std::string& name, bool value) { mBools[name] = value; }
    bool GetBool(const std::string& name) const;
    void SetTrigger(const std::string& name) { mTriggers[name] = true; }
    void ResetTrigger(const std::string& name) { mTriggers[name] = false; }
    /// True once for each `SetTrigger`.
    bool ConsumeTrigger(const std::string& name);

    void Describe(Fields& fields) override;

private:
    void OnUpdate() override;

    std::string mCurrent;
    float mTime = 0;
    int mLayer = 0;
    OrderedMap<std::string, bool> mBools;
    OrderedMap<std::string, bool> mTriggers;
};

}  // namespace keld
