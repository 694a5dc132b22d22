/*
 * Holds the geometry that is not inline in the header: unit vectors, bounded steps, rectangle
 * overlap and plane transforms. The templates serve both vector sizes.
 */
#include "engine/core/Math.h"

#include <algorithm>

namespace keld {
namespace {

template <class Vector>
Vector UnitLength(Vector v) {
    const float length = v.Length();
    return length > kTinyLength ? v / length : Vector();
}

template <class Vector>
Vector StepTowards(Vector from, Vector to, float maxStep) {
    const float distance = Distance(from, to);
    // Landing on `to` itself avoids overshoot. The zero test matters for a negative step, where
    // equal points would divide zero by zero. From (0, 0) to (3, 4) by 2 gives (1.2, 1.6).
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

}  // namespace

Vec2 Vec2::Normalized() const { return UnitLength(*this); }
Vec3 Vec3::Normalized() const { return UnitLength(*this); }

Vec2 Vec2::Rotated(float degrees) const {
    const Vec2 turn = FromAngle(degrees);
    return {x * turn.x - y * turn.y, x * turn.y + y * turn.x};
}

Rect Rect::Intersection(const Rect& other) const {
    const Vec2 min(std::max(x, other.x), std::max(y, other.y));
    const Vec2 max(std::min(Max().x, other.Max().x), std::min(Max().y, other.Max().y));
    // Raising max to min keeps sizes from going negative: spans 0..2 and 5..6 give min 5 and max
    // 2, hence width 0 at 5.
    return FromCorners(min, {std::max(min.x, max.x), std::max(min.y, max.y)});
}

Rect Rect::Union(const Rect& other) const {
    return FromCorners({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(Max().x, other.Max().x), std::max(Max().y, other.Max().y)});
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 turn = degrees == 0 ? Vec2(1, 0) : Vec2::FromAngle(degrees);
    return {turn * scale.x, Vec2(-turn.y, turn.x) * scale.y, position};
}

Rect Affine::Apply(const Rect& rect) const {
    // Absolute values add up each side's extent whatever its direction: a 2 by 1 rectangle turned
    // 90 degrees becomes 1 wide and 2 high.
    const Vec2 size(std::abs(xAxis.x * rect.width) + std::abs(yAxis.x * rect.height),
                    std::abs(xAxis.y * rect.width) + std::abs(yAxis.y * rect.height));
    return Rect::Around(Apply(rect.Center()), size);
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {Vec2(), Vec2(), Vec2()};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, Vec2()};
    // Needs the inverted axes first, since the old origin must map to zero. Scale 2 with origin
    // (6, 0) inverts to scale 0.5 with origin (-3, 0).
    inverse.origin = -inverse.ApplyVector(origin);
    return inverse;
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}
Vec2 MoveTowards(Vec2 from, Vec2 to, float maxStep) { return StepTowards(from, to, maxStep); }
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) { return StepTowards(from, to, maxStep); }

// Subtracts the nearest whole number of turns: from 350 to 10 is -340, which becomes 20.
float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

}  // namespace keld
