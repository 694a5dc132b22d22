/*
 * Maps linear progress to eased progress and steps a damped spring. Out and InOut build further
 * curves by mirroring an in-curve, and Evaluate picks the curve and pins both ends.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

namespace keld {
namespace {

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
// Gives about 0.001 at 0, not 0; Evaluate's early return hides that small step.
float Expo(float t) { return std::exp2(10 * (t - 1)); }

float Back(float t) {
    constexpr float kOvershoot = 1.70158f;
    return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

float Out(Curve in, float t) { return 1 - in(1 - t); }
// With Quad, 0.25 gives 0.5 * 0.5 / 2 = 0.125, and 0.75 gives the mirrored 0.875.
float InOut(Curve in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return 1 - std::exp2(-10 * t) * std::cos(t * 2 * kPi / kPeriod);
}

/// A fall and three hops, each half as long as the one before.
float Bounce(float t) {
    // The fall takes 1 unit of time and the hops 1, 0.5 and 0.25. At t = 0.8, time is 2.2, which
    // is 0.2 into the second hop: 1 - 0.2 * 0.3 = 0.94.
    constexpr float kFallsInAll = 2.75f;
    float time = t * kFallsInAll;
    if (time < 1) return time * time;
    time -= 1;
    float hop = 1;
    for (; time > hop && hop > 0.25f; hop /= 2) time -= hop;
    return 1 - time * (hop - time);
}

}  // namespace

float Evaluate(Ease ease, float progress) {
    if (progress <= 0) return 0;
    if (progress >= 1) return 1;
    switch (ease) {
        case Ease::Linear: break;
        case Ease::InSine: return Sine(progress);
        case Ease::OutSine: return Out(Sine, progress);
        case Ease::InOutSine: return (1 - std::cos(progress * kPi)) / 2;
        case Ease::InQuad: return Quad(progress);
        case Ease::OutQuad: return Out(Quad, progress);
        case Ease::InOutQuad: return InOut(Quad, progress);
        case Ease::InCubic: return Cubic(progress);
        case Ease::OutCubic: return Out(Cubic, progress);
        case Ease::InOutCubic: return InOut(Cubic, progress);
        case Ease::InExpo: return Expo(progress);
        case Ease::OutExpo: return Out(Expo, progress);
        case Ease::InOutExpo: return InOut(Expo, progress);
        case Ease::InBack: return Back(progress);
        case Ease::OutBack: return Out(Back, progress);
        case Ease::InOutBack: return InOut(Back, progress);
        case Ease::OutElastic: return Elastic(progress);
        case Ease::OutBounce: return Bounce(progress);
    }
    return progress;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    constexpr float kShortestTime = 0.0001f;
    const float rate = 2 / std::max(smoothTime, kShortestTime);
    // Steps by the spring's exact solution rather than by small sums, so a long dt does not make
    // it blow up.
    const float decay = std::exp(-rate * dt);
    const float gap = current - target;
    const float drift = (velocity + rate * gap) * dt;
    const float newGap = (gap + drift) * decay;
    // The gap changed sign or was already zero, so it lands on the target and drops the speed that
    // is left.
    if (gap * newGap <= 0) {
        velocity = 0;
        return target;
    }
    velocity = (velocity - rate * drift) * decay;
    return target + newGap;
}

}  // namespace keld
