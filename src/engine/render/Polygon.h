#pragma once

#include <algorithm>
#include <array>
#include <span>

#include "engine/render/DrawList.h"

namespace keld {

/// A vertex colour. Light that is added covers nothing, so it has no alpha.
inline DrawList::Vertex Painted(Color color, bool additive = false) {
    const auto byte = [](float value) { return static_cast<uint8_t>(std::clamp(value, 0.f, 1.f) * 255 + 0.5f); };
    const float alpha = std::min(color.a, 1.f);
    return {0, 0, byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(additive ? 0 : alpha),
            0, 0};
}

/// A small convex shape that can be cut along straight lines.
class Polygon {
public:
    using Vertex = DrawList::Vertex;

    explicit Polygon(std::span<const Vertex> corners) : mCount(corners.size()) {
        std::copy(corners.begin(), corners.end(), mCorners.begin());
    }

    /// A rectangle in the colour of `colour` that shows the part `picturePart` of a page, whose y runs down.
    Polygon(const Rect& rectangle, const Rect& picturePart, const Vertex& colour) : mCount(4) {
        // Copies that no corner written can alias, so that they are read once rather than after every store of a byte.
        const Rect rect = rectangle, uv = picturePart;
        const Vertex paint = colour;
        const auto corner = [&](float across, float up) {
            return Vertex{rect.x + across * rect.width, rect.y + up * rect.height,  paint.r, paint.g, paint.b, paint.a,
                          uv.x + across * uv.width,     uv.y + (1 - up) * uv.height};
        };
        mCorners[0] = corner(0, 0);
        mCorners[1] = corner(1, 0);
        mCorners[2] = corner(1, 1);
        mCorners[3] = corner(0, 1);
    }

    /// Keeps the side of the line through `point` that `normal` points to.
    void Cut(Vec2 point, Vec2 normal);

    void Transform(const Affine& transform) {
        const Affine move = transform;
        for (Vertex& corner : std::span(mCorners.data(), mCount)) {
            const Vec2 moved = move.Apply(Vec2{corner.x, corner.y});
            corner.x = moved.x;
            corner.y = moved.y;
        }
    }

    std::span<const Vertex> Corners() const { return {mCorners.data(), mCount}; }

private:
    /// Each cut adds at most one corner: a quad meets two for a fill, two for a shine and four for a clip.
    static constexpr size_t kMostCorners = 12;

    std::array<Vertex, kMostCorners> mCorners;
    size_t mCount;
};

}  // namespace keld
