#pragma once

#include "engine/core/Fields.h"

namespace keld {

/// How a movement speeds up and slows down. "Back" overshoots a little.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce
};
DESCRIBE_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, OutElastic, OutBounce)

/// The share of the way covered at `progress`: exactly 0 up to 0, and exactly 1 from 1 on.
float Evaluate(Ease ease, float progress);

/// One step of a critically damped spring that reaches `target` in about `smoothTime` and never passes it.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace keld
