#include "ScreensCovered.h"

#include <cmath>
#include <functional>
#include <vector>

#include "engine/render/Screen.h"

namespace keld {
namespace {

/// The part of a polygon on one side of an edge of the screen, where `inside` tells which side a point lies on and
/// how far from the edge.
std::vector<Vec2> ClipPolygon(const std::vector<Vec2>& polygon, const std::function<float(Vec2)>& inside) {
    std::vector<Vec2> kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        const float a = inside(from), b = inside(to);
        if (a >= 0) kept.push_back(from);
        if ((a < 0) != (b < 0)) kept.push_back(from + (to - from) * (a / (a - b)));
    }
    return kept;
}

/// The area of a triangle that lies on the screen.
double AreaOnScreen(Vec2 a, Vec2 b, Vec2 c) {
    std::vector<Vec2> polygon{a, b, c};
    polygon = ClipPolygon(polygon, [](Vec2 point) { return point.x; });
    polygon = ClipPolygon(polygon, [](Vec2 point) { return Screen::kWidth - point.x; });
    polygon = ClipPolygon(polygon, [](Vec2 point) { return point.y; });
    polygon = ClipPolygon(polygon, [](Vec2 point) { return Screen::kHeight - point.y; });
    double twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 from = polygon[i], to = polygon[(i + 1) % polygon.size()];
        twice += double{from.x} * to.y - double{to.x} * from.y;
    }
    return std::abs(twice) / 2;
}

}  // namespace

double ScreensCovered(const DrawList& list) {
    double area = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        for (size_t i = 0; i + 2 < batch.indices.size(); i += 3) {
            const auto corner = [&](size_t at) {
                const DrawList::Vertex& vertex = batch.vertices[batch.indices[at]];
                return Vec2(vertex.x, vertex.y);
            };
            area += AreaOnScreen(corner(i), corner(i + 1), corner(i + 2));
        }
    }
    return area / (Screen::kWidth * Screen::kHeight);
}

}  // namespace keld
