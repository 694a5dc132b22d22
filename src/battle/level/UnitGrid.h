#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"

namespace keld {

/// A box around a unit's body. The default one holds everything.
struct BodyBox {
    Vec2 center;
    Vec2 halfSize = Vec2::All(std::numeric_limits<float>::infinity());
};

/// The box around every box added to it, so that a query that misses it by its margin misses each of them: most
/// bullets of a crowd fly where no enemy stands, and so test none. Empty, it is missed by every query; a box that
/// cannot be sorted makes it met by every query.
class BoxExtent {
public:
    void Clear() { *this = BoxExtent(); }
    void Add(const BodyBox& box);
    /// The point lies farther than `margin` from every box added, by the gap that the bullets' box test measures.
    bool Misses(Vec2 point, float margin) const;

private:
    Vec2 mLow = Vec2::All(std::numeric_limits<float>::infinity());
    Vec2 mHigh = Vec2::All(-std::numeric_limits<float>::infinity());
    bool mEverywhere = false;
};

/// Sorts the units' boxes into the cells of a grid, so that a bullet meets only the units near it instead of every
/// unit on the field. It answers for the boxes that it was built from, and for the boxes that those units move to
/// later; a box that no cell holds, and any unit added since, the caller tests on its own.
class UnitGrid {
public:
    /// Forgets every unit: until the next `Build`, nothing is sorted.
    void Clear();
    void Build(std::span<const BodyBox> boxes);
    bool IsBuilt() const { return mBuilt; }
    /// The units that the grid holds: those from index 0 up to this one.
    size_t Size() const { return mCovered.size(); }
    /// Unit `index` has a new box. One that has left the cells that hold it is held everywhere from now on.
    void Moved(size_t index, const BodyBox& box);

    /// The cells that a query box touches, or nothing when testing every unit would cost less.
    struct Span {
        int x0, y0, x1, y1;
    };
    std::optional<Span> CellsNear(Vec2 point, float margin) const;

    /// The first unit from `first` on, in index order, among those that may lie in the cells and pass `test`. Every
    /// unit whose box meets the cells is among them. `Size()` when there is none.
    template <class Test>
    size_t First(const Span& cells, size_t first, Test test) const {
        size_t best = Size();
        const auto scan = [&](std::span<const uint32_t> indices) {
            auto at = std::ranges::lower_bound(indices, first);
            for (; at != indices.end() && *at < best; ++at) {
                if (test(static_cast<size_t>(*at))) {
                    best = *at;
                    return;
                }
            }
        };
        scan(mEverywhere);
        for (int y = cells.y0; y <= cells.y1; ++y) {
            for (int x = cells.x0; x <= cells.x1; ++x) scan(CellAt(x, y));
        }
        return best;
    }

private:
    struct Cover {
        Span cells;
        bool everywhere = false;
    };

    std::span<const uint32_t> CellAt(int x, int y) const;
    int Column(float x) const;
    int Row(float y) const;
    /// The cells that a box lies in, or nothing when it is too large or too far out to sort.
    std::optional<Span> CellsOf(const BodyBox& box) const;
    static bool Holds(const Span& cells, const Span& inner);
    static size_t CountOf(const Span& cells);
    void HoldEverywhere(size_t index);

    bool mBuilt = false;
    Vec2 mOrigin;
    float mCellSize = 1;
    /// Its inverse, by which a coordinate is multiplied to find its cell.
    float mCellsAUnit = 1;
    int mColumns = 0, mRows = 0;
    /// The units of each cell, in index order: those of cell c run from `mStarts[c]` to `mStarts[c + 1]`.
    std::vector<uint32_t> mStarts;
    std::vector<uint32_t> mIndices;
    /// Units that every query meets, in index order.
    std::vector<uint32_t> mEverywhere;
    std::vector<Cover> mCovered;
    /// Where `Build` places the next unit of each cell; kept to spare an allocation a frame.
    std::vector<uint32_t> mFilled;
};

}  // namespace keld
