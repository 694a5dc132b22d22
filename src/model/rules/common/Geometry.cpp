/*
 * Measures distance and direction between two points by x and y alone.
 */
#include "model/rules/common/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace keld::GameFunction {

float getDistanceByPoint(Vec3 pos1, Vec3 pos2) {
    const float dx = pos2.x - pos1.x;
    const float dy = pos2.y - pos1.y;
    return std::sqrt(dx * dx + dy * dy);
}

float GetAngleByPoint(Vec3 pos1, Vec3 pos2) {
    const float dx = pos1.x - pos2.x;
    const float dy = pos1.y - pos2.y;
    if (dy == 0.0f && dx < 0.0f) return 180.0f;
    const float length = getDistanceByPoint(pos1, pos2);
    // Equal points become 0 / 1, whose arc cosine is 90 degrees; the clamp keeps a ratio rounded
    // past 1 from yielding NaN.
    const float radians = std::acos(std::clamp(dx / (length == 0.0f ? 1.0f : length), -1.0f, 1.0f));
    const float degrees = radians == 0.0f ? 0.0f : 180.0f / (std::numbers::pi_v<float> / radians);
    return dy < 0.0f ? -degrees : degrees;
}

}  // namespace keld::GameFunction
