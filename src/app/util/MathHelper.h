#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Math.h"

namespace keld {

class Node;

enum class JudgeType { GT = 1, LT, E, GTE, LTE, NE };
DESCRIBE_ENUM(JudgeType, GT, LT, E, GTE, LTE, NE)

enum class OperatorType { Increase = 1, Reduce, Multiply, Divide, Equal, Modulo };
DESCRIBE_ENUM(OperatorType, Increase, Reduce, Multiply, Divide, Equal, Modulo)

/// Angles in degrees, flat vectors, and comparisons and sums chosen by data.
struct MathHelper {
    /// The counter-clockwise turn from "up" to the direction, in 0..360; z is ignored.
    static float GetRotationByDirection(Vec3 direction);
    /// The same angle in 0..360, without 360.
    static float FixAngle(float angle);
    /// The direction in the x-z plane: (sin, 0, cos).
    static Vec3 GetDirectionByRotation(float rotation);

    /// A node has one angle, which serves as its heading.
    static void SetRotation(Node& node, float angel);
    static float GetRotation(const Node& node);

    static Vec3 ConvertFlatVectorXZ(Vec3 vector) { return {vector.x, 0, vector.z}; }
    static Vec3 ConvertFlatVectorXY(Vec3 vector) { return {vector.x, vector.y, 0}; }
    static float Vector3DistanceXZ(Vec3 point1, Vec3 point2) { return ConvertFlatVectorXZ(point1 - point2).Length(); }
    /// Ignores z.
    static bool IsVectorEqual(Vec3 first, Vec3 second) { return first.XY() == second.XY(); }

    /// False for an unknown comparison.
    static bool IsJudgeTrue(float left, float right, JudgeType judgeType);
    /// `oldValue` for an unknown operator.
    static float GetOperatorResult(float oldValue, float operatorValue, OperatorType operatorType);

    /// `num` clamped to the bounds.
    template <class T>
    static T CompareNumber(std::type_identity_t<T> min, std::type_identity_t<T> max, T num) {
        return Clamp(num, min, max);
    }
};

}  // namespace keld
