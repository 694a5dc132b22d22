/*
 * Turns triangle meshes, and rectangles with a rounded hole, into polygons on the draw list.
 * Positions come in local space and `toScreen` is applied just before a polygon is added. A hole
 * is surrounded by two rings of quads, a soft one and a solid one, each quad cut to the rectangle.
 */
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/PictureCatalogue.h"
#include "engine/render/Polygon.h"

namespace keld {
namespace {

constexpr int kSegmentsPerCorner = 12;
/// The soft edge of a hole, in screen units.
constexpr float kFeather = 4;

/// Directions once around a circle; each quarter has both its ends, because a straight side lies between quarters.
Vec2 RimDirection(int quarter, int step) {
    return Vec2::FromAngle(90 * (quarter + static_cast<float>(step) / kSegmentsPerCorner));
}

DrawList::Vertex At(Vec2 position, DrawList::Vertex paint) {
    paint.x = position.x;
    paint.y = position.y;
    return paint;
}

}  // namespace

void DrawList::DrawMesh(Picture picture, std::span<const MeshVertex> vertices, std::span<const int> indices,
                        const Affine& toScreen, Color tint) {
    const Rect uv = picture ? picture.Data()->uv : Rect{};
    const auto convert = [&](const MeshVertex& from) {
        Vertex vertex = At(toScreen.Apply(from.position), Painted(from.color * tint));
        vertex.u = uv.x + from.uv.x * uv.width;
        // The mesh counts v upwards and the page downwards, so a v of 1 lands on `uv.y`, the
        // picture's top edge.
        vertex.v = uv.y + (1 - from.uv.y) * uv.height;
        return vertex;
    };
    const auto exists = [&](int index) { return index >= 0 && index < std::ssize(vertices); };
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        // One bad index drops its whole triangle; the others are still drawn.
        if (!std::ranges::all_of(indices.subspan(i, 3), exists)) continue;
        const Vertex triangle[] = {convert(vertices[indices[i]]), convert(vertices[indices[i + 1]]),
                                   convert(vertices[indices[i + 2]])};
        AddPolygon(picture ? picture.Data()->page : nullptr, triangle);
    }
}

void DrawList::DrawWithHole(const Rect& rect, const Rect& hole, float cornerRadius, const Affine& toScreen,
                            Color color) {
    if (hole.width <= 0 || hole.height <= 0) return DrawPicture({}, rect, toScreen, {.tint = color});

    const Vertex solid = Painted(color), clear = Painted({0, 0, 0, 0});
    const auto add = [&](std::initializer_list<Vertex> corners) {
        Polygon polygon({corners.begin(), corners.size()});
        polygon.Cut({rect.x, rect.y}, {1, 0});
        polygon.Cut({rect.x, rect.y}, {0, 1});
        polygon.Cut({rect.x + rect.width, 0}, {-1, 0});
        polygon.Cut({0, rect.y + rect.height}, {0, -1});
        polygon.Transform(toScreen);
        AddPolygon(nullptr, polygon.Corners());
    };

    // Rings of quads run from the hole's rim outwards, past every corner of the rectangle, and are cut to it.
    const float radius = std::clamp(cornerRadius, 0.f, std::min(hole.width, hole.height) / 2);
    // Divided by the scale, so that the edge stays 4 units wide on screen: at a scale of 2 it is 2
    // local units. The lower limit keeps a collapsed transform from dividing by zero.
    const float feather = kFeather / std::max(toScreen.yAxis.Length(), kTinyLength);
    // Counting the hole's distance from the rectangle's corner keeps the outer ring past the far
    // corners even when the hole lies outside.
    const float reach = 2 * (rect.width + rect.height + std::abs(hole.x - rect.x) + std::abs(hole.y - rect.y));
    const float left = hole.x + radius, right = hole.x + hole.width - radius;
    const float bottom = hole.y + radius, top = hole.y + hole.height - radius;
    const Vec2 centres[] = {{right, top}, {left, top}, {left, bottom}, {right, bottom}};
    constexpr int kRays = 4 * (kSegmentsPerCorner + 1);
    // Rays 12 and 13 point the same way but start from the right and the left centre, so the quad
    // between them spans the hole's straight top side. Ray 52 wraps round to ray 0 and closes the
    // ring.
    const auto onRay = [&](int ray, float distance, const Vertex& paint) {
        const int quarter = ray % kRays / (kSegmentsPerCorner + 1);
        return At(centres[quarter] + RimDirection(quarter, ray % (kSegmentsPerCorner + 1)) * (radius + distance),
                  paint);
    };
    for (int ray = 0; ray < kRays; ++ray) {
        const Vertex from = onRay(ray, feather, solid), to = onRay(ray + 1, feather, solid);
        add({onRay(ray, 0, clear), from, to, onRay(ray + 1, 0, clear)});
        add({from, onRay(ray, reach, solid), onRay(ray + 1, reach, solid), to});
    }
}

}  // namespace keld
