/*
 * Turns a list of points into a textured band and hands it to the draw list as quads. The points
 * first become joints, each with its distance along the line and an offset to the band's edge.
 * Drawing then walks the segments between joints and cuts them wherever the picture starts over.
 * Joints are worked out afresh on each draw, so changed points or width need no other step.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/render/DrawList.h"

namespace keld {
namespace {

/// Keeps the corner of a sharp bend within twice the line's width.
constexpr float kSharpestMitre = 0.5f;
// Bounds the quads of a very long or thin line: at length 5000 and width 1, a square picture
// repeats every 4.88 units instead of every 1.
constexpr float kMostTiles = 1024;

/// A point of the line: how far along it lies, and the way to the band's left edge.
struct Joint {
    Vec2 position;
    float distance = 0;
    Vec2 side{};
};

std::vector<Joint> JointsOf(const std::vector<Vec2>& points, float width) {
    std::vector<Joint> joints;
    for (Vec2 point : points) {
        if (joints.empty()) {
            joints.push_back({point});
        } else if (const float step = Distance(point, joints.back().position); step > kTinyLength) {
            // A point nearly on top of the last joint is dropped, since a segment without length
            // has no direction and would make Draw divide by zero.
            joints.push_back({point, joints.back().distance + step});
        }
    }
    if (joints.size() < 2) return {};
    const auto direction = [&](size_t from) {
        return (joints[from + 1].position - joints[from].position).Normalized();
    };
    for (size_t i = 0; i < joints.size(); ++i) {
        // An end joint has one segment, which serves as both `in` and `out`, so the band ends
        // square.
        const Vec2 in = direction(i > 0 ? i - 1 : 0), out = direction(std::min(i, joints.size() - 2));
        const Vec2 along = (in + out).Normalized();
        // Dividing by the cosine of half the bend keeps the segments at full width: at a right
        // angle with width 2, the side is 1 / 0.707 = 1.41 long.
        joints[i].side = Vec2{-along.y, along.x} * (width / 2 / std::max(Dot(along, in), kSharpestMitre));
    }
    return joints;
}

}  // namespace

REGISTER_CLASS(LineRenderer);

void LineRenderer::Draw(DrawList& list, const Affine& worldToScreen, float alpha) {
    const std::vector<Joint> joints = JointsOf(mPoints, mWidth);
    // An infinite length would leave no usable tile to count by.
    if (joints.empty() || !std::isfinite(joints.back().distance)) return;
    const float length = joints.back().distance;
    const float tile =
        mSprite && mTiled ? std::max(mWidth * mSprite.Size().x / mSprite.Size().y, length / kMostTiles) : length;
    const Affine toScreen = mWorldSpace ? worldToScreen : worldToScreen * GetNode().WorldMatrix();

    // A page cannot repeat one of its pictures, so each segment is cut where a tile ends.
    for (size_t i = 0; i + 1 < joints.size(); ++i) {
        const Joint &from = joints[i], &to = joints[i + 1];
        // Tiles are counted from the line's start, so the picture runs on across joints. With
        // tiles of 2, a segment from 3 to 7 is cut into 3–4, 4–6 and 6–7, the first showing the
        // picture's right half.
        for (int n = FloorToInt(from.distance / tile); n * tile < to.distance; ++n) {
            const auto corner = [&](float distance, float edge) {
                const float t = (distance - from.distance) / (to.distance - from.distance);
                // Neighbouring segments share the side of their joint, so their quads meet without
                // a gap.
                return MeshVertex{Lerp(from.position, to.position, t) + Lerp(from.side, to.side, t) * edge,
                                  {distance / tile - n, (edge + 1) / 2}};
            };
            const float start = std::max(from.distance, n * tile), end = std::min(to.distance, (n + 1) * tile);
            const MeshVertex quad[] = {corner(start, -1), corner(end, -1), corner(end, 1), corner(start, 1)};
            constexpr int kIndices[] = {0, 1, 2, 0, 2, 3};
            list.DrawMesh(mSprite, quad, kIndices, toScreen, Faded(alpha));
        }
    }
}

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("points", mPoints)("width", mWidth)("worldSpace", mWorldSpace)("tiled", mTiled);
}

}  // namespace keld
