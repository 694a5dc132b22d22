#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/UiGraphic.h"

namespace keld {

/// The band around a radar chart.
struct OutlineData {
    float width = 5;
    Color color{1, 0, 0, 1};

    void Describe(Fields& fields);
};

/// A radar (spider) chart: a polygon with one corner on each of `SideCount` axes, each as far out as its ratio of
/// the radius, filled with the sprite and optionally outlined.
class RadarChart : public UiGraphic {
public:
    /// The triangles of the chart, in the graphic's local units.
    struct Mesh {
        std::vector<MeshVertex> vertices;
        std::vector<int> indices;
    };

    static constexpr int kMinSides = 3;
    static constexpr int kMaxSides = 65000;

    /// Never fewer than 3 nor more than 65000; any count below 4 is 3.
    int SideCount() const;
    void SetSideCount(int count) { m_SideCount = count; }

    /// Appends ratios of 1 until there is one for every axis.
    void InitRatioList();
    /// Replaces the ratios of the axes that `values` reaches; the others stay. Then `OnRatioValueChanged` runs.
    void SetRatioList(const std::vector<float>& values);
    const std::vector<float>& GetRatioList() const { return m_RatioList; }
    /// Fills `m_VertexList` with the outer corners.
    void CalcVertexPos();
    /// Sizes the graphic to the chart's diameter and gives every axis a ratio.
    void SetRadarChart();
    /// The centre, the corners, and the outline band when it is on.
    Mesh BuildMesh() const;

    /// Turns a direction a quarter clockwise.
    static Vec2 GetNormal(Vec2 direction) { return {direction.y, -direction.x}; }
    /// Where two lines meet; nothing when they are parallel.
    static std::optional<Vec2> GetCrossPoint(Vec2 point1, Vec2 direction1, Vec2 point2, Vec2 direction2);

    const std::vector<Vec2>& VertexList() const { return m_VertexList; }
    const std::vector<Vec2>& TempVertexList() const { return m_TempVertexList; }

    void Draw(DrawList& list, const Affine& toScreen, const UiShade& shade) const override;
    float Measure(Axis) const override { return 2 * m_Radius; }
    void Describe(Fields& fields) override;

    Picture m_Sprite;
    float m_Radius = 100;
    bool m_ShowInner = true;
    bool m_ShowOutline = false;
    OutlineData m_OutlineData;
    std::function<void()> OnRatioValueChanged;

private:
    /// The offset of the chart's centre from the pivot.
    Vec2 Centre() const;
    /// Corner i: its radius and its direction.
    Vec2 Corner(int index, float* radius = nullptr) const;
    void GenerateInner(Mesh& mesh, int sides) const;
    void GenerateOutline(Mesh& mesh, int sides) const;

    int m_SideCount = 3;
    std::vector<float> m_RatioList;
    std::vector<Vec2> m_VertexList;
    /// Of the last mesh drawn.
    mutable std::vector<Vec2> m_TempVertexList;
};

/// Shows a radar chart with a fixed set of six ratios, as a sample.
class RadarChartCtrl : public Component {
public:
    void Describe(Fields& fields) override { FIELD(radarChart); }

private:
    void OnStart() override;

    Ref<RadarChart> radarChart;
};

}  // namespace keld
