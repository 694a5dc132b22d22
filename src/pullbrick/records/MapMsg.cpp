/*
 * Keeps a grid of marked cells, converts between cells and world positions, and finds roads across
 * the grid. Init has to run first, as it makes the cells and the list of neighbour steps that the
 * search walks. FindRoad copies the current marks into a grid of its own and runs an A* search
 * there, so it changes nothing in the object. In cell positions x is the row and y the column.
 */
#include "pullbrick/records/MapMsg.h"

#include "app/util/RandomHelper.h"
#include "engine/core/Logging.h"

namespace keld {

namespace {

// The four straight steps come before the diagonals; as equal costs are settled by joining order,
// this order can decide between equally good roads.
constexpr Vec2 kNeighbours[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};

// Cuts towards zero, so -0.5 becomes 0; FindRoad therefore tests the sign of the coordinates
// before it trusts the cell.
int Cell(float coordinate) { return static_cast<int>(coordinate); }

}  // namespace

void MapMsg::Init() {
    mMapNodeList.assign(mRowNum, std::vector<Mapnode>(mColNum));
    for (int row = 0; row < mRowNum; ++row) {
        for (int column = 0; column < mColNum; ++column)
            mMapNodeList[row][column]._pos = {static_cast<float>(row), static_cast<float>(column)};
    }
    mScanList.insert(mScanList.end(), std::begin(kNeighbours), std::end(kNeighbours));
}

void MapMsg::ResetMapNode() {
    for (auto& row : mMapNodeList) {
        for (Mapnode& node : row) node._mapsign = static_cast<int>(MapSign::FREE);
    }
}

void MapMsg::ChangeMapNodeSign(Vec2 position, int sign) {
    // A position with -1 in either coordinate is dropped without the warning below.
    if (position.x == -1 || position.y == -1) return;
    const int row = Cell(position.x), column = Cell(position.y);
    // The size test also covers a list that Init has not filled yet, where indexing would run out
    // of bounds.
    if (!IsOnGrid(row, column) || row >= static_cast<int>(mMapNodeList.size())) {
        LogWarn("The cell ({}, {}) is not on the {} x {} grid; its mark is ignored", position.x, position.y, mRowNum,
                mColNum);
        return;
    }
    mMapNodeList[row][column]._mapsign = sign;
}

int MapMsg::SignAt(int row, int column) const {
    // -1 stands for "no such cell", which FindRoad reads as free.
    if (!IsOnGrid(row, column) || row >= static_cast<int>(mMapNodeList.size())) return -1;
    return mMapNodeList[row][column]._mapsign;
}

Vec2 MapMsg::GetOffsetPos(float change) const {
    // Only y varies: a change of 0.5 with a cell length of 2 gives between -1 and 1.
    return {0, RandomHelper::RandomRange(-change * mRectLength, change * mRectLength)};
}

Vec2 MapMsg::GetWorldPosByMapNodePos(Vec2 cell) const {
    const float length = mRectLength;
    // Centres the grid on the origin: with 4 rows of length 1, row 0 lies at -1.5 and row 3 at
    // 1.5.
    return {cell.x * length - static_cast<float>(mRowNum - 1) * length / 2,
            cell.y * length - static_cast<float>(mColNum - 1) * length / 2};
}

Vec2 MapMsg::GetMapNodePosByWorldPos(Vec2 world) const {
    // The way back for the same grid: -1.5 + 2 = 0.5, whose floor is row 0. The result is not
    // clamped, so a point outside the grid gives a cell outside it.
    const float length = mRectLength;
    return {std::floor((world.x + length * static_cast<float>(mRowNum / 2)) / length),
            std::floor((world.y + length * static_cast<float>(mColNum / 2)) / length)};
}

MapRoad MapMsg::FindRoad(Vec2 start, Vec2 end) const {
    // An empty road means that start and end are equal, that one of them is off the grid, or that
    // no way exists.
    if (start == end) return {};
    const int endRow = Cell(end.x), endColumn = Cell(end.y);
    const int startRow = Cell(start.x), startColumn = Cell(start.y);
    if (end.x < 0 || end.y < 0 || !IsOnGrid(endRow, endColumn)) return {};
    if (start.x < 0 || start.y < 0 || !IsOnGrid(startRow, startColumn)) {
        LogWarn("A road was asked for from ({}, {}), which is not on the grid", start.x, start.y);
        return {};
    }

    // The search marks a grid of its own, so that the owner's marks stay as they are.
    std::vector<std::vector<std::shared_ptr<Mapnode>>> cells(mRowNum);
    for (int row = 0; row < mRowNum; ++row) {
        cells[row].resize(mColNum);
        for (int column = 0; column < mColNum; ++column) {
            auto& cell = cells[row][column] = std::make_shared<Mapnode>();
            cell->_pos = {static_cast<float>(row), static_cast<float>(column)};
            cell->_mapsign = SignAt(row, column) < 0 ? static_cast<int>(MapSign::FREE) : SignAt(row, column);
        }
    }
    const auto& first = cells[startRow][startColumn];
    const auto& goal = cells[endRow][endColumn];
    // Units may have marked the two ends as taken; freeing them here lets the road begin and end
    // there, while other marked cells still block.
    first->_mapsign = goal->_mapsign = static_cast<int>(MapSign::FREE);

    first->_mapsign = static_cast<int>(MapSign::OPEN);
    std::vector<std::shared_ptr<Mapnode>> open = {first};
    while (!open.empty()) {
        // The cheapest; of equal ones the one that joined first.
        auto cheapest = open.begin();
        for (auto it = open.begin(); it != open.end(); ++it) {
            if ((*it)->_cost < (*cheapest)->_cost) cheapest = it;
        }
        const std::shared_ptr<Mapnode> current = *cheapest;
        open.erase(cheapest);
        current->_mapsign = static_cast<int>(MapSign::CLOSE);

        if (current == goal) {
            MapRoad road;
            // Follows the fathers back from the goal, which is pushed first. The start has no
            // father, so it ends the loop and is not part of the road.
            for (auto node = current; node->_fathernode; node = node->_fathernode) road.push(node);
            return road;
        }
        for (const Vec2 offset : mScanList) {
            const int row = Cell(current->_pos.x) + Cell(offset.x);
            const int column = Cell(current->_pos.y) + Cell(offset.y);
            if (!IsOnGrid(row, column)) continue;
            const auto& next = cells[row][column];
            // A straight step costs 1 and a diagonal one about 1.41.
            const float startCost = current->_startcost + offset.Length();
            // Closed cells and cells with any other mark fail both tests and are passed over.
            if (next->_mapsign == static_cast<int>(MapSign::FREE)) {
                next->_fathernode = current;
                next->_startcost = startCost;
                // The road so far plus the distance still to go, which draws the search towards
                // the goal.
                next->_cost = startCost + Distance(next->_pos, end);
                next->_mapsign = static_cast<int>(MapSign::OPEN);
                open.push_back(next);
            } else if (next->_mapsign == static_cast<int>(MapSign::OPEN) && startCost < next->_startcost) {
                next->_fathernode = current;
                // The distance to the goal has not changed, so the total drops by the gain alone:
                // a total of 5 whose road falls from 3 to 2.5 becomes 4.5. This must come before
                // the next line overwrites the old road cost.
                next->_cost -= next->_startcost - startCost;
                next->_startcost = startCost;
            }
        }
    }
    // All reachable cells are closed and the goal was not among them.
    return {};
}

}  // namespace keld
