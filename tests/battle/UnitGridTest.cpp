#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "battle/level/UnitGrid.h"

namespace keld {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// The box test of the bullets: does the point lie within `margin` of the box?
bool Meets(const BodyBox& box, Vec2 point, float margin) {
    return !(std::max(std::abs(point.x - box.center.x) - box.halfSize.x,
                      std::abs(point.y - box.center.y) - box.halfSize.y) > margin);
}

/// Every unit of the grid that meets the point, in index order, by the grid and by measuring each.
std::pair<std::vector<size_t>, std::vector<size_t>> BothWays(const UnitGrid& grid, std::span<const BodyBox> boxes,
                                                             Vec2 point, float margin) {
    std::vector<size_t> measured, sorted;
    for (size_t i = 0; i < grid.Size(); ++i) {
        if (Meets(boxes[i], point, margin)) measured.push_back(i);
    }
    const auto cells = grid.CellsNear(point, margin);
    if (!cells) return {measured, measured};
    const auto test = [&](size_t i) { return Meets(boxes[i], point, margin); };
    for (size_t i = grid.First(*cells, 0, test); i < grid.Size(); i = grid.First(*cells, i + 1, test)) {
        sorted.push_back(i);
    }
    return {measured, sorted};
}

struct Field {
    const char* name;
    /// How far the units wander after the grid is built, and how large they are.
    float wander, size;
    /// Boxes that no cell can hold, one in this many.
    int oddOneIn;
};

TEST(UnitGridTest, TheGridFindsWhatMeasuringEveryBoxFindsInTheSameOrder) {
    const Field fields[] = {
        {"still", 0, 0.4f, 0},
        {"units that cross cells", 0.8f, 0.4f, 0},
        {"units that leave the field", 30, 0.4f, 0},
        {"large units and odd boxes", 0.3f, 3, 5},
    };
    std::mt19937 random(7);
    const auto uniform = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const BodyBox odd[] = {
        {}, {{1, 1}, {-0.2f, 0.5f}}, {{NAN, 0}, {1, 1}}, {{2e4f, 0}, {0, 0}}, {{0, 0}, {kInfinity, 0}}};
    size_t found = 0;
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        std::vector<BodyBox> boxes;
        for (int i = 0; i < 300; ++i) {
            if (field.oddOneIn && i % field.oddOneIn == 0) {
                boxes.push_back(odd[i / field.oddOneIn % std::size(odd)]);
            } else {
                boxes.push_back({{uniform(-3, 6), uniform(-8, 2)}, {uniform(0, field.size), uniform(0, field.size)}});
            }
        }
        UnitGrid grid;
        grid.Build(boxes);
        ASSERT_EQ(grid.Size(), boxes.size());
        for (int round = 0; round < 40; ++round) {
            for (size_t i = 0; i < boxes.size(); i += 3) {
                boxes[i].center.x += uniform(-field.wander, field.wander);
                boxes[i].center.y += uniform(-field.wander, field.wander);
                grid.Moved(i, boxes[i]);
            }
            for (const float margin : {0.01f, 0.3f, 1.5f, 40.0f, NAN}) {
                const Vec2 point{uniform(-6, 9), uniform(-11, 5)};
                const auto [measured, sorted] = BothWays(grid, boxes, point, margin);
                EXPECT_EQ(sorted, measured) << "at " << point.x << ", " << point.y << " within " << margin;
                found += measured.size();
            }
        }
    }
    EXPECT_GT(found, 1000u);
}

TEST(UnitGridTest, AnExtentIsMissedOnlyByPointsThatMissEveryBoxInIt) {
    std::mt19937 random(11);
    const auto uniform = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    BoxExtent empty;
    EXPECT_TRUE(empty.Misses({0, 0}, 100));
    std::vector<BodyBox> boxes;
    BoxExtent extent;
    size_t missed = 0;
    for (int i = 0; i < 200; ++i) {
        // Boxes far out and with a negative size among them, touching points exactly at the margin.
        const float scale = i % 4 == 0 ? 9e3f : 3;
        boxes.push_back({{uniform(-scale, scale), uniform(-scale, scale)}, {uniform(-0.3f, 1), uniform(0, 1)}});
        extent.Add(boxes.back());
        for (int probe = 0; probe < 20; ++probe) {
            const BodyBox& near = boxes[random() % boxes.size()];
            const float margin = uniform(0, 2);
            // Just touching a box on one of its four sides, or anywhere.
            const float across = near.halfSize.x + margin, up = near.halfSize.y + margin;
            const Vec2 sides[] = {{across, 0}, {-across, 0}, {0, up}, {0, -up}};
            const Vec2 point =
                probe % 5 == 4 ? Vec2{uniform(-2e4f, 2e4f), uniform(-2e4f, 2e4f)} : near.center + sides[probe % 5];
            if (!extent.Misses(point, margin)) continue;
            ++missed;
            for (const BodyBox& box : boxes) ASSERT_FALSE(Meets(box, point, margin)) << point.x << ", " << point.y;
        }
    }
    EXPECT_GT(missed, 50u);

    // A box that cannot be sorted may be anywhere, and so may whatever a query that cannot be sorted meets.
    BoxExtent small;
    small.Add({{0, 0}, {1, 1}});
    EXPECT_TRUE(small.Misses({50, 50}, 1));
    for (const BodyBox odd : {BodyBox{}, BodyBox{{NAN, 0}, {1, 1}}, BodyBox{{2e4f, 0}, {0, 0}}}) {
        BoxExtent holding = small;
        holding.Add(odd);
        EXPECT_FALSE(holding.Misses({50, 50}, 1));
    }
    EXPECT_FALSE(small.Misses({NAN, 50}, 1));
    EXPECT_FALSE(small.Misses({3e4f, 0}, 1));
    EXPECT_FALSE(small.Misses({50, 50}, kInfinity));
}

TEST(UnitGridTest, ABoxOnTheEdgeOfACellIsFoundFromEitherSide) {
    // Units one cell apart, each touching the query from one side at exactly the margin.
    std::vector<BodyBox> boxes;
    for (int i = 0; i < 40; ++i) boxes.push_back({{static_cast<float>(i), 0}, {0.5f, 0.5f}});
    UnitGrid grid;
    grid.Build(boxes);
    for (const Vec2 point : {Vec2{4.75f, 0.5f}, Vec2{10, -0.75f}, Vec2{-0.75f, 0}, Vec2{39.75f, 0.75f}}) {
        const auto [measured, sorted] = BothWays(grid, boxes, point, 0.25f);
        EXPECT_FALSE(measured.empty());
        EXPECT_EQ(sorted, measured) << "at " << point.x << ", " << point.y;
    }
}

TEST(UnitGridTest, AQueryTooLargeOrNotANumberLeavesTheUnitsToBeMeasured) {
    std::vector<BodyBox> boxes(50, BodyBox{{0, 0}, {0.5f, 0.5f}});
    UnitGrid grid;
    grid.Build(boxes);
    EXPECT_TRUE(grid.CellsNear({0, 0}, 0.5f));
    EXPECT_FALSE(grid.CellsNear({NAN, 0}, 0.5f));
    EXPECT_FALSE(grid.CellsNear({0, 0}, kInfinity));
    EXPECT_FALSE(grid.CellsNear({0, 0}, 1e5f));
    grid.Clear();
    EXPECT_FALSE(grid.IsBuilt());
    EXPECT_EQ(grid.Size(), 0u);
}

}  // namespace
}  // namespace keld
