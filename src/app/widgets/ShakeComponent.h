#pragma once

#include "app/core/MessageManager.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace keld {

/// Shakes its node around the place where it started, when asked or on `MSG_SHAKE_SCREEN`.
class ShakeComponent : public Component, public IMessageHandler {
public:
    void RunShake() { mIsRun = true; }

    void MessageCallbackHandler(const std::string&, const Value&) override { RunShake(); }
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    Vec2 RandomOffset();

    float shakeTime = 0.3f;
    float shakeAmount = 0.7f;
    bool isHorizontal = true, isVertical = true;
    /// Whether the shake dies down as it goes.
    bool isAmountLess = false;

    bool mIsRun = false;
    float mRunTime = 0, mShakeAmount = 0;
    Vec2 mInitPos;
    RandomStream mRandom;
};

}  // namespace keld
