#pragma once

// A square grid laid over the battlefield, with a search for a road between two of its cells. Nothing in the game
// marks cells or asks for roads yet: units move by their own rules.

#include <memory>
#include <stack>
#include <vector>

#include "engine/core/Math.h"

namespace keld {

/// How a cell stands in a search: only free cells are entered for the first time.
enum class MapSign { FREE = 0, OPEN = 1, CLOSE = 2, BAN = 3 };

/// One cell: where it lies on the grid (row, column) and the best road to it that a search has found so far.
struct Mapnode {
    Vec2 _pos;
    /// The length of that road from the start.
    float _startcost = 0;
    /// That length plus the straight line on to the end.
    float _cost = 0;
    int _mapsign = static_cast<int>(MapSign::FREE);
    /// The cell before this one on that road; null for the start.
    std::shared_ptr<Mapnode> _fathernode;
};

/// A road: the top is the first step after the start, the bottom the end cell.
using MapRoad = std::stack<std::shared_ptr<Mapnode>>;

/// The grid, its owner's marks, and conversions between cells and world positions. The first grid index runs over
/// rows, the second over columns.
class MapMsg {
public:
    /// Fills the grid with free cells and adds the eight neighbour offsets (again on every call).
    void Init();
    /// Frees every cell.
    void ResetMapNode();
    /// Marks cell (x, y). A position off the grid is ignored: -1 stands for "no cell".
    void ChangeMapNodeSign(Vec2 position, int sign);
    /// (0, a random offset of up to `change` cells either way).
    Vec2 GetOffsetPos(float change) const;
    /// The centre of a cell, the grid being centred on the origin.
    Vec2 GetWorldPosByMapNodePos(Vec2 cell) const;
    Vec2 GetMapNodePosByWorldPos(Vec2 world) const;
    /// The shortest road, with diagonal steps, around the cells marked `BAN`. The end is reached even when it is
    /// marked. Empty when start and end are one cell, when either lies off the grid, or when no road exists.
    MapRoad FindRoad(Vec2 start, Vec2 end) const;

    /// The sign of a cell as marked; -1 off the grid.
    int SignAt(int row, int column) const;
    bool IsOnGrid(int row, int column) const { return row >= 0 && row < mRowNum && column >= 0 && column < mColNum; }

    int mRowNum = 80;
    int mColNum = 80;
    float mRectLength = 0.5f;
    Vec2 mCenterPoint;
    std::vector<Vec2> mScanList;
    /// `mRowNum` rows of `mColNum` cells.
    std::vector<std::vector<Mapnode>> mMapNodeList;
};

}  // namespace keld
