/*
 * Clips a convex shape against one line at a time, walking its edges in order and blending colour
 * and texture coordinates where an edge crosses the line.
 */
#include "engine/render/Polygon.h"

namespace keld {
namespace {

Polygon::Vertex Between(const Polygon::Vertex& from, const Polygon::Vertex& to, float t) {
    const auto mix = [t](float a, float b) { return a + (b - a) * t; };
    const auto byte = [&](uint8_t a, uint8_t b) { return static_cast<uint8_t>(mix(a, b) + 0.5f); };
    return {mix(from.x, to.x),  mix(from.y, to.y),  byte(from.r, to.r), byte(from.g, to.g),
            byte(from.b, to.b), byte(from.a, to.a), mix(from.u, to.u),  mix(from.v, to.v)};
}

}  // namespace

void Polygon::Cut(Vec2 point, Vec2 normal) {
    const auto depth = [&](const Vertex& v) { return (v.x - point.x) * normal.x + (v.y - point.y) * normal.y; };
    // The corners are overwritten during the walk, so it reads from a copy.
    const Polygon whole(Corners());
    const auto keep = [this](const Vertex& vertex) {
        if (mCount < kMostCorners) mCorners[mCount++] = vertex;
    };
    mCount = 0;
    for (size_t i = 0; i < whole.mCount; ++i) {
        const Vertex& from = whole.mCorners[i];
        const Vertex& to = whole.mCorners[(i + 1) % whole.mCount];
        const float fromDepth = depth(from), toDepth = depth(to);
        if (fromDepth >= 0) keep(from);
        // Depths of 3 and -1 cross at 3 / (3 + 1) = 0.75 of the edge. A corner exactly on the line
        // makes the product 0 and is kept once, by the test above.
        if (fromDepth * toDepth < 0) keep(Between(from, to, fromDepth / (fromDepth - toDepth)));
    }
}

}  // namespace keld
