/*
 * Checks the search for roads on a grid of marked cells: their steps and cost, how they treat
 * banned cells, and what happens off the grid. It also checks how world places turn into cells.
 * The fixture calls `Init` before a test uses the grid, and as each test has its own fixture, bans
 * do not carry over. `Cells` turns a road into plain positions, which leave out the start cell.
 */
#include "pullbrick/records/MapMsg.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

class MapMsgTest : public EngineTest {
public:
    MapMsgTest() { grid.Init(); }

    /// The cells of a road from its first step to the end.
    static std::vector<Vec2> Cells(MapRoad road) {
        // Reading a stack empties it, so the road is taken by value and the caller's stays whole.
        std::vector<Vec2> cells;
        for (; !road.empty(); road.pop()) cells.push_back(road.top()->_pos);
        return cells;
    }

    void Ban(std::initializer_list<Vec2> cells) {
        for (const Vec2 cell : cells) grid.ChangeMapNodeSign(cell, static_cast<int>(MapSign::BAN));
    }

    MapMsg grid;
};

TEST_F(MapMsgTest, RoadsRunFromTheFirstStepToTheEndAtOneOrRootTwoAStep) {
    const struct {
        Vec2 start, end;
        std::vector<Vec2> road;
        float cost;
    } cases[] = {
        {{5, 5}, {5, 5}, {}, 0},
        {{5, 5}, {5, 6}, {{5, 6}}, 1},
        {{5, 5}, {5, 9}, {{5, 6}, {5, 7}, {5, 8}, {5, 9}}, 4},
        {{5, 5}, {8, 8}, {{6, 6}, {7, 7}, {8, 8}}, 3 * std::sqrt(2.0f)},
    };
    // A road from a cell to itself is empty, just like one that cannot be found.
    for (const auto& [start, end, expected, cost] : cases) {
        const MapRoad road = grid.FindRoad(start, end);
        EXPECT_EQ(Cells(road), expected) << start.x << "," << start.y << " to " << end.x << "," << end.y;
        if (!road.empty()) {
            // A node holds its cost from the start, so the cost of the whole road is on its last
            // node.
            MapRoad last = road;
            while (last.size() > 1) last.pop();
            EXPECT_FLOAT_EQ(last.top()->_startcost, cost);
        }
    }
}

TEST_F(MapMsgTest, ARoadGoesAroundBannedCellsReachesABannedEndAndLeavesTheMarksAlone) {
    Ban({{5, 4}, {5, 5}, {5, 6}, {9, 9}});
    const std::vector<Vec2> detour = Cells(grid.FindRoad({4, 5}, {6, 5}));
    ASSERT_FALSE(detour.empty());
    EXPECT_EQ(detour.back(), Vec2(6, 5));
    // Two steps would have to pass through one of the three banned cells of column 5.
    EXPECT_GT(detour.size(), 2u);
    for (const Vec2 cell : detour) EXPECT_NE(grid.SignAt(static_cast<int>(cell.x), static_cast<int>(cell.y)), 3);

    EXPECT_EQ(Cells(grid.FindRoad({8, 8}, {9, 9})), (std::vector<Vec2>{{9, 9}}));
    EXPECT_EQ(grid.SignAt(9, 9), static_cast<int>(MapSign::BAN));
    EXPECT_EQ(grid.SignAt(8, 8), static_cast<int>(MapSign::FREE));

    grid.ResetMapNode();
    EXPECT_EQ(Cells(grid.FindRoad({4, 5}, {6, 5})).size(), 2u);
}

TEST_F(MapMsgTest, ACornerIsCutBetweenTwoBannedCellsButAWalledInEndIsNotReached) {
    Ban({{1, 0}, {0, 1}});
    EXPECT_EQ(Cells(grid.FindRoad({0, 0}, {1, 1})), (std::vector<Vec2>{{1, 1}}));

    // These are all eight neighbours of (20, 20); an open corner would be enough to let a road in.
    Ban({{19, 19}, {19, 20}, {19, 21}, {20, 19}, {20, 21}, {21, 19}, {21, 20}, {21, 21}});
    EXPECT_TRUE(grid.FindRoad({10, 10}, {20, 20}).empty());
}

TEST_F(MapMsgTest, CellsOffTheGridAreIgnoredAndGiveNoRoad) {
    for (const Vec2 cell : {Vec2(-1, 3), Vec2(3, -1), Vec2(80, 3), Vec2(3, 200), Vec2(-5, -5)}) {
        grid.ChangeMapNodeSign(cell, static_cast<int>(MapSign::BAN));
        EXPECT_TRUE(grid.FindRoad({3, 3}, cell).empty());
        EXPECT_TRUE(grid.FindRoad(cell, {3, 3}).empty());
    }
    // This is the edge cell next to (80, 3): a ban off the grid must not land on it.
    EXPECT_EQ(grid.SignAt(79, 3), static_cast<int>(MapSign::FREE));
    EXPECT_EQ(Cells(grid.FindRoad({0, 0}, {0, 1})), (std::vector<Vec2>{{0, 1}}));
}

TEST_F(MapMsgTest, TheGridIsCentredOnTheOrigin) {
    EXPECT_EQ(grid.GetMapNodePosByWorldPos({0, 0}), Vec2(40, 40));
    EXPECT_EQ(grid.GetWorldPosByMapNodePos({40, 40}), Vec2(0.25f, 0.25f));
    EXPECT_EQ(grid.GetMapNodePosByWorldPos({-20, -20}), Vec2(0, 0));
    // Cells are 0.5 wide and rounded down: (-20.1 + 20) / 0.5 = -0.2 gives -1, where cutting off
    // the fraction would give cell 0.
    EXPECT_EQ(grid.GetMapNodePosByWorldPos({-20.1f, 19.9f}), Vec2(-1, 79));
    for (int i = 0; i < 20; ++i) {
        const Vec2 offset = grid.GetOffsetPos(2);
        EXPECT_EQ(offset.x, 0);
        EXPECT_LE(std::abs(offset.y), 1.0f);
    }
}

TEST_F(MapMsgTest, EachInitAddsTheEightNeighboursAgain) {
    // The fixture's constructor has already called `Init` once.
    EXPECT_EQ(grid.mScanList.size(), 8u);
    EXPECT_EQ(grid.mScanList[4], Vec2(1, 1));
    grid.Init();
    EXPECT_EQ(grid.mScanList.size(), 16u);
}

}  // namespace
}  // namespace keld
