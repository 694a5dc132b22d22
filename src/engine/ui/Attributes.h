#pragma once

#include "engine/core/Fields.h"

namespace keld {

enum class Axis { X, Y };

inline constexpr Axis kBothAxes[] = {Axis::X, Axis::Y};

constexpr float& Along(Vec2& vector, Axis axis) { return axis == Axis::X ? vector.x : vector.y; }
constexpr float Along(const Vec2& vector, Axis axis) { return axis == Axis::X ? vector.x : vector.y; }
constexpr Axis Across(Axis axis) { return axis == Axis::X ? Axis::Y : Axis::X; }

/// A point or a span of a rectangle, from (0, 0) at its bottom left to (1, 1). Templates name it: "center", "top",
/// "bottom-left", "stretch", "stretch-x", "stretch-top" and so on.
struct Spot {
    Vec2 min{0.5f, 0.5f}, max{0.5f, 0.5f};

    constexpr Vec2 Point() const { return (min + max) / 2; }
    bool operator==(const Spot&) const = default;
};

/// Distances from the edges of a rectangle: "left,top,right,bottom", "horizontal,vertical" or one number.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    /// At the left and bottom edges.
    constexpr Vec2 Low() const { return {left, bottom}; }
    constexpr Vec2 Total() const { return {left + right, top + bottom}; }
};

DECLARE_CODEC(Spot);
DECLARE_CODEC(Insets);

}  // namespace keld
