#include "battle/level/UnitGrid.h"

#include <algorithm>
#include <cmath>

namespace keld {
namespace {

/// About the size of a unit, so that a bullet's query touches a cell or four.
constexpr float kCellSize = 1;
/// A field spread wider than this many cells gets larger ones.
constexpr int kMostCellsASide = 64;
/// A unit that would fill more cells than this is met by every query instead.
constexpr size_t kMostCellsAUnit = 16;
/// Widens every box a little, so that rounding never puts a unit outside a cell that the exact test would find it in.
constexpr float kSlack = 1e-3f;
/// Boxes and queries farther out than this, or larger, are not sorted: the slack would drown in their rounding.
constexpr float kFarthest = 1e4f;
/// Widens an extent beyond the slack of its boxes by more than the rounding of a sorted coordinate plus a margin: the
/// extent's test and the box test round differently.
constexpr float kExtentSlack = 1e-2f;

bool IsSortable(float value) { return std::isfinite(value) && std::abs(value) <= kFarthest; }

bool IsSortable(const BodyBox& box) {
    return IsSortable(box.center.x) && IsSortable(box.center.y) && IsSortable(box.halfSize.x) &&
           IsSortable(box.halfSize.y);
}

/// Half the size of a box with its slack. A box whose size is negative passes less than its centre, so its size
/// counts as positive.
Vec2 Reach(const BodyBox& box) { return {std::abs(box.halfSize.x) + kSlack, std::abs(box.halfSize.y) + kSlack}; }

}  // namespace

void BoxExtent::Add(const BodyBox& box) {
    if (!IsSortable(box)) {
        mEverywhere = true;
        return;
    }
    const Vec2 reach = Reach(box) + Vec2::All(kExtentSlack);
    mLow = {std::min(mLow.x, box.center.x - reach.x), std::min(mLow.y, box.center.y - reach.y)};
    mHigh = {std::max(mHigh.x, box.center.x + reach.x), std::max(mHigh.y, box.center.y + reach.y)};
}

bool BoxExtent::Misses(Vec2 point, float margin) const {
    if (mEverywhere || !IsSortable(point.x) || !IsSortable(point.y)) return false;
    // A margin that is not a number misses nothing, as every comparison with it fails.
    return point.x + margin < mLow.x || point.x - margin > mHigh.x || point.y + margin < mLow.y ||
           point.y - margin > mHigh.y;
}

void UnitGrid::Clear() {
    mBuilt = false;
    mStarts.clear();
    mIndices.clear();
    mEverywhere.clear();
    mCovered.clear();
}

void UnitGrid::Build(std::span<const BodyBox> boxes) {
    Clear();
    mBuilt = true;
    Vec2 low = Vec2::All(kFarthest * 2), high = Vec2::All(-kFarthest * 2);
    for (const BodyBox& box : boxes) {
        if (!IsSortable(box)) continue;
        const Vec2 reach = Reach(box);
        low = {std::min(low.x, box.center.x - reach.x), std::min(low.y, box.center.y - reach.y)};
        high = {std::max(high.x, box.center.x + reach.x), std::max(high.y, box.center.y + reach.y)};
    }
    if (low.x > high.x) low = high = {};
    mOrigin = low;
    mCellSize = std::max({kCellSize, (high.x - low.x) / kMostCellsASide, (high.y - low.y) / kMostCellsASide});
    mCellsAUnit = 1 / mCellSize;
    mColumns = std::min(static_cast<int>((high.x - low.x) / mCellSize) + 1, kMostCellsASide + 1);
    mRows = std::min(static_cast<int>((high.y - low.y) / mCellSize) + 1, kMostCellsASide + 1);

    // Count the units of each cell, then place them, in index order so that each cell's list stays sorted.
    mStarts.assign(static_cast<size_t>(mColumns * mRows) + 1, 0);
    mCovered.resize(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        std::optional<Span> cells = CellsOf(boxes[i]);
        if (cells && CountOf(*cells) > kMostCellsAUnit) cells.reset();
        mCovered[i] = {cells.value_or(Span{}), !cells};
        if (!cells) {
            mEverywhere.push_back(static_cast<uint32_t>(i));
            continue;
        }
        for (int y = cells->y0; y <= cells->y1; ++y) {
            for (int x = cells->x0; x <= cells->x1; ++x) ++mStarts[static_cast<size_t>(y * mColumns + x) + 1];
        }
    }
    for (size_t c = 1; c < mStarts.size(); ++c) mStarts[c] += mStarts[c - 1];
    mIndices.resize(mStarts.back());
    mFilled.assign(mStarts.begin(), mStarts.end() - 1);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Cover& cover = mCovered[i];
        if (cover.everywhere) continue;
        for (int y = cover.cells.y0; y <= cover.cells.y1; ++y) {
            for (int x = cover.cells.x0; x <= cover.cells.x1; ++x) {
                mIndices[mFilled[static_cast<size_t>(y * mColumns + x)]++] = static_cast<uint32_t>(i);
            }
        }
    }
}

void UnitGrid::Moved(size_t index, const BodyBox& box) {
    if (index >= mCovered.size() || mCovered[index].everywhere) return;
    const std::optional<Span> cells = CellsOf(box);
    if (!cells || !Holds(mCovered[index].cells, *cells)) HoldEverywhere(index);
}

std::optional<UnitGrid::Span> UnitGrid::CellsNear(Vec2 point, float margin) const {
    if (!IsSortable(point.x) || !IsSortable(point.y) || !IsSortable(margin)) return std::nullopt;
    const std::optional<Span> cells = CellsOf({point, Vec2::All(margin)});
    if (!cells) return std::nullopt;
    if (CountOf(*cells) * 2 > Size()) return std::nullopt;
    return cells;
}

std::span<const uint32_t> UnitGrid::CellAt(int x, int y) const {
    const size_t cell = static_cast<size_t>(y * mColumns + x);
    return std::span(mIndices).subspan(mStarts[cell], mStarts[cell + 1] - mStarts[cell]);
}

// Multiplying by the inverse rounds differently from dividing, but the same way for every box and query, and a
// larger coordinate never falls into an earlier cell: boxes that meet still share a cell. Truncating in place of
// rounding down moves only points before the first cell, which the clamp puts there anyway; sorted coordinates are
// small enough for an int.
int UnitGrid::Column(float x) const {
    return std::clamp(static_cast<int>((x - mOrigin.x) * mCellsAUnit), 0, mColumns - 1);
}

int UnitGrid::Row(float y) const { return std::clamp(static_cast<int>((y - mOrigin.y) * mCellsAUnit), 0, mRows - 1); }

// The cells of the lowest and the highest corner, clamped to the grid: a box beyond its edge falls into the edge
// cells, and so does any query that meets it.
std::optional<UnitGrid::Span> UnitGrid::CellsOf(const BodyBox& box) const {
    if (!IsSortable(box)) return std::nullopt;
    const Vec2 reach = Reach(box);
    return Span{Column(box.center.x - reach.x), Row(box.center.y - reach.y), Column(box.center.x + reach.x),
                Row(box.center.y + reach.y)};
}

size_t UnitGrid::CountOf(const Span& cells) {
    return static_cast<size_t>(cells.x1 - cells.x0 + 1) * static_cast<size_t>(cells.y1 - cells.y0 + 1);
}

bool UnitGrid::Holds(const Span& cells, const Span& inner) {
    return inner.x0 >= cells.x0 && inner.y0 >= cells.y0 && inner.x1 <= cells.x1 && inner.y1 <= cells.y1;
}

void UnitGrid::HoldEverywhere(size_t index) {
    mCovered[index].everywhere = true;
    const auto at = std::ranges::lower_bound(mEverywhere, static_cast<uint32_t>(index));
    mEverywhere.insert(at, static_cast<uint32_t>(index));
}

}  // namespace keld
