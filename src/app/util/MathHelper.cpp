#include "app/util/MathHelper.h"

#include "engine/scene/Node.h"

namespace keld {
namespace {

constexpr float kFullTurn = 360;
constexpr float kShortestDirection = 1e-15f;

}  // namespace

float MathHelper::GetRotationByDirection(Vec3 direction) {
    const float length = direction.XY().Length();
    if (length < kShortestDirection) return 0;
    const float angle = std::acos(Clamp(direction.y / length, -1.0f, 1.0f)) * kRadToDeg;
    return FixAngle(direction.x > 0 ? -angle : angle);
}

float MathHelper::FixAngle(float angle) {
    const float rest = std::fmod(angle, kFullTurn);
    return rest < 0 ? std::fmod(rest + kFullTurn, kFullTurn) : rest;
}

Vec3 MathHelper::GetDirectionByRotation(float rotation) {
    return {std::sin(rotation * kDegToRad), 0, std::cos(rotation * kDegToRad)};
}

void MathHelper::SetRotation(Node& node, float angel) { node.SetRotation(angel); }

float MathHelper::GetRotation(const Node& node) { return FixAngle(node.Rotation()); }

bool MathHelper::IsJudgeTrue(float left, float right, JudgeType judgeType) {
    switch (judgeType) {
        case JudgeType::GT: return left > right;
        case JudgeType::LT: return left < right;
        case JudgeType::E: return left == right;
        case JudgeType::GTE: return left >= right;
        case JudgeType::LTE: return left <= right;
        case JudgeType::NE: return left != right;
    }
    return false;
}

float MathHelper::GetOperatorResult(float oldValue, float operatorValue, OperatorType operatorType) {
    switch (operatorType) {
        case OperatorType::Increase: return oldValue + operatorValue;
        case OperatorType::Reduce: return oldValue - operatorValue;
        case OperatorType::Multiply: return oldValue * operatorValue;
        case OperatorType::Divide: return oldValue / operatorValue;
        case OperatorType::Equal: return operatorValue;
        case OperatorType::Modulo: return std::fmod(oldValue, operatorValue);
    }
    return oldValue;
}

}  // namespace keld
