/*
 * Sizes and places the children of a node, one axis at a time. `Measure` adds up what the children
 * ask for, and `Arrange` divides the room that the node's own rectangle has by then, handing each
 * child's start and size to `Put`. Both take their children from `Items`, so they agree on the
 * count and the order. Lines share out spare or lacking room along their axis, while grids work
 * from a common cell size and column count. Starts run from the left or from the top, and `Put`
 * alone turns them into coordinates where y grows upwards.
 */
#include "engine/ui/Layout.h"

#include <algorithm>

#include "engine/ui/UiGraphic.h"

namespace keld {
namespace {

/// Keeps rounding from costing a grid its last column.
constexpr float kFitTolerance = 0.01f;

// An explicit `grow` wins over stretching, which counts as a share of 1: next to a child with
// `grow` 3, a stretched one gets a quarter of the spare room.
float ShareOf(const UiRect& item, Axis axis) { return item.mGrow > 0 ? item.mGrow : item.Stretches(axis) ? 1.0f : 0; }

/// Whether it is a text of no set width, which wraps or shrinks where room runs out.
bool Yields(const UiRect& item, Axis axis) {
    return axis == Axis::X && item.FitsContent(axis) && item.mParts.graphic && item.mParts.graphic->Yields();
}

}  // namespace

REGISTER_CLASS(Row);
REGISTER_CLASS(Column);
REGISTER_CLASS(Grid);

void Layout::OnAttach() {
    UiComponent::OnAttach();
    GetRect().mParts.layout = this;
    GetRect().Invalidate();
}

void Layout::Describe(Fields& fields) { fields("padding", mPadding)("align", mAlign); }

std::vector<UiRect*> Layout::Items() const {
    std::vector<UiRect*> items;
    for (Node* child : GetNode().Children()) {
        UiRect* rect = child->Get<UiRect>();
        if (rect && rect->PlacedBy()) items.push_back(rect);
    }
    return items;
}

float Layout::InnerSize(Axis axis) const { return Along(GetRect().mRect.Size() - mPadding.Total(), axis); }

// The alignment point counts y from the bottom but starts count from the top, hence `1 - align.y`.
// A block larger than the room gives a negative start, so it sticks out on the sides that the
// alignment leaves.
float Layout::AlignedStart(Axis axis, float size) const {
    const Vec2 align = mAlign.Point();
    return (InnerSize(axis) - size) * (axis == Axis::X ? align.x : 1 - align.y);
}

// Needs this node's own rectangle to be up to date on the axis. A node's position is that of its
// pivot: with a left edge at 0, padding 10, start 20, size 100 and pivot 0.5, x becomes 30 + 50 =
// 80. The other coordinate is kept, as the two axes are arranged separately.
void Layout::Put(UiRect& item, Axis axis, float start, float size) const {
    item.Solve(axis, size);
    const Rect& own = GetRect().mRect;
    const float low = axis == Axis::X ? own.x + mPadding.left + start : own.Max().y - mPadding.top - start - size;
    Vec2 position = item.GetNode().LocalPosition().XY();
    Along(position, axis) = low + size * Along(item.Pivot(), axis);
    item.GetNode().SetLocalXY(position);
}

void LineLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("gap", mGap);
}

float LineLayout::Gaps(size_t itemCount) const { return itemCount > 1 ? mGap * static_cast<float>(itemCount - 1) : 0; }

float LineLayout::Measure(Axis axis) const {
    const std::vector<UiRect*> items = Items();
    float size = axis == mAxis ? Gaps(items.size()) : 0;
    for (const UiRect* item : items) {
        const float wanted = WantedSize(*item, axis);
        size = axis == mAxis ? size + wanted : std::max(size, wanted);
    }
    return size + Along(mPadding.Total(), axis);
}

void LineLayout::Arrange(Axis axis) {
    const std::vector<UiRect*> items = Items();
    if (axis == mAxis) return ArrangeAlong(items);
    for (UiRect* item : items) {
        float size = item->Stretches(axis) ? InnerSize(axis) : WantedSize(*item, axis);
        if (Yields(*item, axis)) size = std::min(size, InnerSize(axis));
        Put(*item, axis, AlignedStart(axis, size), size);
    }
}

void LineLayout::ArrangeAlong(const std::vector<UiRect*>& items) const {
    // A line that takes the size of its children has no spare room to share.
    const bool shares = !GetRect().FitsContent(mAxis) || GetRect().mGrow > 0;
    const auto shareOf = [&](const UiRect& item) { return shares ? ShareOf(item, mAxis) : 0; };
    float used = Gaps(items.size()), allShares = 0, yielding = 0;
    for (const UiRect* item : items) {
        allShares += shareOf(*item);
        // A child with a share gets its size from the spare room alone, so its wanted size is not
        // counted, and it shrinks to nothing when no room is left.
        if (shareOf(*item) > 0) continue;
        const float wanted = WantedSize(*item, mAxis);
        used += wanted;
        if (Yields(*item, mAxis)) yielding += wanted;
    }
    // With 300 of room, gaps of 10, a child of 100 and two that grow by 1 and 3, 180 is spare and
    // they get 45 and 135. With 200 of room, no gaps, an icon of 100 and a text of 150, room is
    // -50, so the text gives up 50 and ends at 100.
    const float room = InnerSize(mAxis) - used;
    const float spare = allShares > 0 ? std::max(0.0f, room) : 0;
    const float givenUp = Clamp(-room, 0.0f, yielding);

    float start = AlignedStart(mAxis, used + spare - givenUp);
    for (UiRect* item : items) {
        const float share = shareOf(*item);
        float size = share > 0 ? spare * share / allShares : WantedSize(*item, mAxis);
        // `givenUp` is at most `yielding`, so a positive one also rules out a division by zero.
        // Texts shrink in proportion to their wanted sizes.
        if (givenUp > 0 && share == 0 && Yields(*item, mAxis)) size *= 1 - givenUp / yielding;
        Put(*item, mAxis, start, size);
        start += size + mGap;
    }
}

void Grid::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields("cell", mCell)("gap", mGap)("columns", mColumns)("centerRows", mCenterRows);
}

float Grid::CellSize(const std::vector<UiRect*>& items, Axis axis) const {
    float size = Along(mCell, axis);
    if (size > 0) return size;
    for (const UiRect* item : items) size = std::max(size, WantedSize(*item, axis));
    return size;
}

int Grid::ColumnCount(const std::vector<UiRect*>& items) const {
    if (mColumns > 0) return mColumns;
    const float pitch = CellSize(items, Axis::X) + mGap.x;
    if (GetRect().FitsContent(Axis::X) || pitch <= 0) return std::max(1, static_cast<int>(items.size()));
    // The last column needs no gap after it, so one gap is added to the room: 320 of room with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3 columns. The Y axis counts its rows from
    // this too, so the width must be settled before the height.
    return std::max(1, FloorToInt((InnerSize(Axis::X) + mGap.x + kFitTolerance) / pitch));
}

float Grid::BlockSize(const std::vector<UiRect*>& items, Axis axis) const {
    if (items.empty()) return 0;
    const int columns = ColumnCount(items);
    // Rows are rounded up: 7 children in 3 columns take 6 / 3 + 1 = 3 rows.
    const int cells = axis == Axis::X ? columns : (static_cast<int>(items.size()) - 1) / columns + 1;
    return (CellSize(items, axis) + Along(mGap, axis)) * static_cast<float>(cells) - Along(mGap, axis);
}

float Grid::Measure(Axis axis) const { return BlockSize(Items(), axis) + Along(mPadding.Total(), axis); }

void Grid::Arrange(Axis axis) {
    const std::vector<UiRect*> items = Items();
    const int count = static_cast<int>(items.size()), columns = ColumnCount(items);
    const float cell = CellSize(items, axis), start = AlignedStart(axis, BlockSize(items, axis));
    for (int i = 0; i < count; ++i) {
        // Only the last row can miss cells. With 7 children in 3 columns it misses 2, so centring
        // moves its single child by one column, into the middle.
        const int row = i / columns, missing = std::max(0, (row + 1) * columns - count);
        const float column = static_cast<float>(i % columns) + (mCenterRows ? static_cast<float>(missing) / 2 : 0);
        const float place = (axis == Axis::X ? column : static_cast<float>(row)) * (cell + Along(mGap, axis));
        const float size = items[i]->Stretches(axis) ? cell : WantedSize(*items[i], axis);
        Put(*items[i], axis, start + place + (cell - size) / 2, size);
    }
}

}  // namespace keld
