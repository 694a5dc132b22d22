#pragma once

#include "engine/core/Math.h"

namespace keld {

/// The one screen that game code sees, whatever the window: portrait, origin at the bottom left, y up.
struct Screen {
    static constexpr float kWidth = 960;
    static constexpr float kHeight = 1920;
    /// Screen units, and so picture units, in one world unit at the usual camera size of 12.
    static constexpr float kUnitsPerWorldUnit = 80;

    static Vec2 Size() { return {kWidth, kHeight}; }
    static Rect Bounds() { return {0, 0, kWidth, kHeight}; }
};

}  // namespace keld
