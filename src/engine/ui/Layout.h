#pragma once

#include <vector>

#include "engine/ui/UiRect.h"

namespace keld {

/// Places the shown children of its node, whenever they or it change. It leaves alone those that say
/// `ignoreLayout`, and those stretched both ways (backgrounds). Disable it to move the children by hand.
class Layout : public UiComponent {
public:
    /// The size that the children need.
    virtual float Measure(Axis axis) const = 0;
    virtual void Arrange(Axis axis) = 0;

    void OnAttach() override;
    void Describe(Fields& fields) override;

    /// After changing a field of a layout, call `GetRect().Invalidate()`.
    Insets mPadding;
    Spot mAlign;

protected:
    void OnEnable() override { GetRect().Invalidate(); }
    void OnChildrenChanged() override { GetRect().Invalidate(); }

    std::vector<UiRect*> Items() const;
    /// The room inside the padding.
    float InnerSize(Axis axis) const;
    /// Where a block of this size starts once aligned, from the left or from the top of the inner room.
    float AlignedStart(Axis axis, float size) const;
    static float WantedSize(const UiRect& item, Axis axis) { return item.WantedSize(axis); }
    /// Sizes a child and puts it `start` from the left or from the top of the inner room.
    void Put(UiRect& item, Axis axis, float start, float size) const;
};

/// Children in one line. One that is stretched across the line fills it; those with `grow` share the spare room.
class LineLayout : public Layout {
public:
    float Measure(Axis axis) const override;
    void Arrange(Axis axis) override;
    void Describe(Fields& fields) override;

    float mGap = 0;

protected:
    explicit LineLayout(Axis axis) : mAxis(axis) {}

private:
    void ArrangeAlong(const std::vector<UiRect*>& items) const;
    float Gaps(size_t itemCount) const;

    Axis mAxis;
};

/// Left to right.
class Row : public LineLayout {
public:
    Row() : LineLayout(Axis::X) {}
};

/// Top to bottom.
class Column : public LineLayout {
public:
    Column() : LineLayout(Axis::Y) {}
};

/// Equal cells, filled row by row. Each child keeps its size, in the middle of its cell.
class Grid : public Layout {
public:
    float Measure(Axis axis) const override;
    void Arrange(Axis axis) override;
    void Describe(Fields& fields) override;

    /// Zero: the size of the largest child.
    Vec2 mCell;
    Vec2 mGap;
    /// Zero: as many as fit.
    int mColumns = 0;
    /// Whether a row that is not full is centred.
    bool mCenterRows = false;

private:
    float CellSize(const std::vector<UiRect*>& items, Axis axis) const;
    int ColumnCount(const std::vector<UiRect*>& items) const;
    float BlockSize(const std::vector<UiRect*>& items, Axis axis) const;
};

}  // namespace keld
