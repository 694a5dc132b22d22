/*
 * Builds and draws a polygon whose corners sit at given fractions of a radius around a centre.
 * Each draw makes a fresh mesh: the centre, then the corners, then pairs of points for the
 * outline, with the fill's indices ahead of the outline's so that the two can be drawn apart. The
 * ratios persist between draws and must have their entries before values can be set.
 * `m_VertexList` is filled separately, when ratios are set or on request, and the mesh doesn't
 * read it.
 */
#include "app/widgets/RadarChart.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace keld {
namespace {

/// A direction component this small makes a line count as vertical or horizontal.
constexpr float kStraight = 0.001f;
/// Edges shorter than this have no direction.
constexpr float kShortest = 1e-5f;
// Slopes closer than this count as parallel, which keeps the division by their difference from
// blowing up.
constexpr float kParallel = 1e-6f;
// The centre is vertex 0, so corner i is vertex i + 1.
constexpr int kCentre = 0;

Vec2 UnitOrZero(Vec2 edge) {
    const float length = edge.Length();
    return length < kShortest ? Vec2{0, 0} : edge / length;
}

bool IsVertical(Vec2 direction) { return std::abs(direction.x) <= kStraight; }
// Only meaningful for a line that isn't vertical; callers test `IsVertical` before using the
// result.
float Slope(Vec2 direction) { return std::abs(direction.y) <= kStraight ? 0 : direction.y / direction.x; }

}  // namespace

REGISTER_CLASS(RadarChart);
REGISTER_CLASS(RadarChartCtrl);

void OutlineData::Describe(Fields& fields) { FIELD(width), FIELD(color); }

void RadarChart::Describe(Fields& fields) {
    UiGraphic::Describe(fields);
    FIELD(m_Sprite), FIELD(m_Radius), FIELD(m_SideCount), FIELD(m_ShowInner), FIELD(m_ShowOutline);
    FIELD(m_OutlineData), FIELD(m_RatioList);
}

int RadarChart::SideCount() const {
    if (m_SideCount < kMinSides + 1) return kMinSides;
    return std::min(m_SideCount, kMaxSides);
}

void RadarChart::InitRatioList() {
    while (std::ssize(m_RatioList) < SideCount()) m_RatioList.push_back(1);
}

void RadarChart::SetRatioList(const std::vector<float>& values) {
    // Writes only to entries that exist, so call `InitRatioList` or `SetRadarChart` first. Surplus
    // values are dropped.
    for (size_t i = 0; i < m_RatioList.size() && i < values.size(); ++i) m_RatioList[i] = values[i];
    CalcVertexPos();
    // Calls a copy, so the callback may replace `OnRatioValueChanged` while it runs.
    if (const auto changed = OnRatioValueChanged) changed();
}

void RadarChart::SetRadarChart() {
    GetRect().SetSize(Vec2::All(2 * m_Radius));
    InitRatioList();
}

Vec2 RadarChart::Centre() const {
    const Vec2 pivot = GetRect().Pivot();
    // A pivot in the middle gives (0, 0). A pivot at (0, 0) with a radius of 100 gives (100, 100).
    return {2 * m_Radius * (0.5f - pivot.x), 2 * m_Radius * (0.5f - pivot.y)};
}

Vec2 RadarChart::Corner(int index, float* radius) const {
    // Corner 0 lies along positive x and the angle grows toward positive y. With 4 sides, a radius
    // of 100 and a ratio of 0.5, corner 1 is at 90 degrees, about (0, 50).
    const float angle = static_cast<float>(index) * 2 * std::numbers::pi_v<float> / static_cast<float>(SideCount());
    // A missing ratio, and one of exactly 0, draw the axis at its full length.
    const bool hasRatio = index < std::ssize(m_RatioList) && m_RatioList[static_cast<size_t>(index)] != 0;
    const float r = hasRatio ? m_Radius * m_RatioList[static_cast<size_t>(index)] : m_Radius;
    if (radius) *radius = r;
    return {r * std::cos(angle), r * std::sin(angle)};
}

void RadarChart::CalcVertexPos() {
    m_VertexList.clear();
    for (int i = 0; i < SideCount(); ++i) m_VertexList.push_back(Centre() + Corner(i));
}

std::optional<Vec2> RadarChart::GetCrossPoint(Vec2 point1, Vec2 direction1, Vec2 point2, Vec2 direction2) {
    const bool isVertical1 = IsVertical(direction1), isVertical2 = IsVertical(direction2);
    const float k1 = Slope(direction1), k2 = Slope(direction2);
    std::optional<Vec2> cross;
    if (isVertical1 && isVertical2) return std::nullopt;
    if (isVertical2) {
        cross = Vec2{point2.x, k1 * (point2.x - point1.x) + point1.y};
    } else if (isVertical1) {
        cross = Vec2{point1.x, k2 * (point1.x - point2.x) + point2.y};
    } else if (std::abs(k1 - k2) > kParallel) {
        const float b1 = point1.y - k1 * point1.x, b2 = point2.y - k2 * point2.x;
        // Lines of slope 1 through (0, 0) and slope -1 through (4, 0) have b1 = 0 and b2 = 4, so x
        // = 4 / 2 = 2 and y = 2.
        const float x = (b2 - b1) / (k1 - k2);
        cross = Vec2{x, k1 * x + b1};
    }
    if (cross && std::isfinite(cross->x) && std::isfinite(cross->y)) return cross;
    return std::nullopt;
}

RadarChart::Mesh RadarChart::BuildMesh() const {
    Mesh mesh;
    const int sides = SideCount();
    const Color colour = GetColor();
    mesh.vertices.push_back({.position = Centre(), .uv = m_Sprite ? Vec2{0.5f, 0.5f} : Vec2{}, .color = colour});
    // `GenerateOutline` reads this list, so it has to be filled before that call.
    m_TempVertexList.clear();
    for (int i = 0; i < sides; ++i) {
        float radius = 0;
        const Vec2 corner = Corner(i, &radius);
        const Vec2 direction = radius != 0 ? corner / radius : Vec2{};
        // The sprite is fixed to the full radius, so a smaller ratio crops it rather than
        // shrinking it. A corner at ratio 1 reaches 0.5 from the sprite's middle, one at ratio 0.5
        // reaches 0.25.
        const Vec2 uv = m_Sprite ? Vec2{0.5f, 0.5f} + direction * (radius / (2 * m_Radius)) : Vec2{};
        mesh.vertices.push_back({.position = Centre() + corner, .uv = uv, .color = colour});
        m_TempVertexList.push_back(Centre() + corner);
    }
    if (m_ShowInner) GenerateInner(mesh, sides);
    if (m_ShowOutline) GenerateOutline(mesh, sides);
    return mesh;
}

void RadarChart::GenerateInner(Mesh& mesh, int sides) const {
    for (int i = 0; i < sides; ++i) {
        // The last triangle closes the ring: 3 sides give (0, 1, 2), (0, 2, 3) and (0, 3, 1).
        const int next = i + 1 < sides ? i + 2 : 1;
        mesh.indices.insert(mesh.indices.end(), {kCentre, i + 1, next});
    }
}

void RadarChart::GenerateOutline(Mesh& mesh, int sides) const {
    const int first = static_cast<int>(mesh.vertices.size());
    const float width = m_OutlineData.width;
    for (int i = 0; i < sides; ++i) {
        const Vec2 vertex = m_TempVertexList[static_cast<size_t>(i)];
        // Adding `sides` first keeps the remainder from going negative at corner 0.
        const Vec2 before = m_TempVertexList[static_cast<size_t>((i + sides - 1) % sides)];
        const Vec2 after = m_TempVertexList[static_cast<size_t>((i + 1) % sides)];
        const Vec2 d1 = UnitOrZero(vertex - before), d2 = UnitOrZero(vertex - after);
        // Both edges are shifted outward by the width, and the outer corner is where they meet.
        // `d2` runs against the order of the corners, so its normal points inward and is
        // subtracted.
        const auto cross = GetCrossPoint(before + GetNormal(d1) * width, d1, after - GetNormal(d2) * width, d2);
        // Where both edges run on in one line, the band keeps its width square to them.
        const Vec2 corner = cross.value_or(vertex + GetNormal(d1) * width);
        mesh.vertices.push_back({.position = vertex, .color = m_OutlineData.color});
        mesh.vertices.push_back({.position = corner, .color = m_OutlineData.color});
    }
    const int pairs = 2 * sides;
    for (int pair = 0; pair < sides; ++pair) {
        const int k = 2 * pair;
        // Each corner added an inner and an outer point, and the remainder joins the last pair to
        // the first. With 3 sides, pair 2 uses offsets 4, 5, 0 and 1.
        const auto at = [&](int offset) { return first + (k + offset) % pairs; };
        mesh.indices.insert(mesh.indices.end(), {at(0), at(1), at(3), at(0), at(2), at(3)});
    }
}

void RadarChart::Draw(DrawList& list, const Affine& toScreen, const UiShade& shade) const {
    const Mesh mesh = BuildMesh();
    const Color tint{1, 1, 1, shade.alpha};
    // The band is plain colour; only the polygon takes the sprite.
    const size_t innerIndices = m_ShowInner ? static_cast<size_t>(3 * SideCount()) : 0;
    const std::span<const int> indices(mesh.indices);
    // The split relies on `BuildMesh` adding the fill first, with three indices for each side.
    if (innerIndices > 0) list.DrawMesh(m_Sprite, mesh.vertices, indices.first(innerIndices), toScreen, tint);
    if (indices.size() > innerIndices) list.DrawMesh({}, mesh.vertices, indices.subspan(innerIndices), toScreen, tint);
}

void RadarChartCtrl::OnStart() {
    if (!radarChart) return;
    // Has to come first, as it creates the entries that the ratios go into. A chart with 3 sides
    // and no ratios yet takes just 0.5, 0.4 and 0.3.
    radarChart->SetRadarChart();
    radarChart->SetRatioList({0.5f, 0.4f, 0.3f, 0.5f, 0.7f, 1});
}

}  // namespace keld
