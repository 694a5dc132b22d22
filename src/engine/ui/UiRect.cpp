/*
 * Derives each rectangle from its parent's, its anchors, pivot and `mSizeDelta`, and caches the
 * result in `mRect`. `FollowParent` does this and passes changes down to the children. The
 * anchored position is not stored: it is the node's position less `mAnchorPoint`, so those two
 * must change together. Public readers of sizes and positions carry out pending layouts first,
 * while the internal steps use the cached values directly.
 */
#include "engine/ui/UiRect.h"

#include "engine/assets/Template.h"

namespace keld {

REGISTER_CLASS(UiRect);
REGISTER_ELEMENT(Box, "UiRect");

/// Everything that decides where a rectangle is.
struct UiRect::Placement {
    Vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    std::array<bool, 2> fits;

    bool operator==(const Placement&) const = default;
    bool Stretches(Axis axis) const { return Along(anchorMin, axis) != Along(anchorMax, axis); }

    void SetLength(Axis axis, float length) {
        // A stretched axis gets its size from the parent and the margins, so a plain length is
        // ignored.
        if (Stretches(axis)) return;
        Along(sizeDelta, axis) = length;
        fits[static_cast<int>(axis)] = false;
    }

    /// A number, or "auto" for the size of the content.
    void DescribeLength(Fields& fields, std::string_view name, Axis axis) {
        std::optional<Data> length;
        fields(name, length);
        if (!length) return;
        if (length->Text() == "auto") {
            fits[static_cast<int>(axis)] = true;
        } else {
            SetLength(axis, length->AsFloat());
        }
    }

    void DescribeMargin(Fields& fields) {
        std::optional<Insets> margin;
        fields("margin", margin);
        for (Axis axis : kBothAxes) {
            if (!margin || !Stretches(axis)) continue;
            // In a parent 400 wide, with anchors 0 and 1, pivot 0.5 and margins of 10 and 30, the
            // size delta is -40 and the position 10 - 20 = -10. The rectangle then runs from 10 to
            // 370.
            Along(sizeDelta, axis) = -Along(margin->Total(), axis);
            Along(position, axis) = Along(margin->Low() - margin->Total() * pivot, axis);
        }
    }

    /// The optional members are shorthands, which are read but never written.
    void Describe(Fields& fields) {
        // Read before the single anchors and the pivot, so that those can override it. The lengths
        // and margin come last, as they depend on whether the final anchors stretch.
        std::optional<Spot> anchor;
        fields("anchor", anchor);
        if (anchor) {
            anchorMin = anchor->min;
            anchorMax = anchor->max;
            pivot = anchor->Point();
        }
        fields("anchorMin", anchorMin)("anchorMax", anchorMax)("pivot", pivot)("at", position);
        fields("sizeDelta", sizeDelta)("fitWidth", fits[0])("fitHeight", fits[1]);

        std::optional<Vec2> size;
        fields("size", size);
        for (Axis axis : kBothAxes) {
            if (size) SetLength(axis, Along(*size, axis));
        }
        DescribeLength(fields, "width", Axis::X);
        DescribeLength(fields, "height", Axis::Y);
        DescribeMargin(fields);
    }
};

void UiRect::Describe(Fields& fields) {
    const Placement before = CurrentPlacement();
    Placement placement = before;
    placement.Describe(fields);
    // Placing only on a change keeps a mere writing of the fields from moving the node or asking
    // for a layout.
    if (placement != before) Place(placement);
    fields("grow", mGrow)("ignoreLayout", mIgnoreLayout);
}

UiRect::Placement UiRect::CurrentPlacement() const {
    return {mAnchorMin, mAnchorMax, mPivot, GetNode().LocalPosition().XY() - mAnchorPoint, mSizeDelta, mFits};
}

void UiRect::Place(const Placement& placement) {
    mAnchorMin = placement.anchorMin;
    mAnchorMax = placement.anchorMax;
    mPivot = placement.pivot;
    mSizeDelta = placement.sizeDelta;
    mFits = placement.fits;
    // Has to come before the position is set, which needs the new `mAnchorPoint`. The `Invalidate`
    // below is still needed, since `mFits` may change while the rectangle stays the same.
    FollowParent();
    GetNode().SetLocalXY(mAnchorPoint + placement.position);
    Invalidate();
}

// Only the direct parent counts. Reads `mRect` itself, so following a parent never sets off a
// layout.
Rect UiRect::ParentRect() const {
    const Node* parent = GetNode().Parent();
    const UiRect* rect = parent ? parent->Get<UiRect>() : nullptr;
    return rect ? rect->mRect : Rect();
}

void UiRect::FollowParent(bool stay) {
    Node& node = GetNode();
    const Rect parent = ParentRect();
    const Vec2 span = mAnchorMax - mAnchorMin;
    const Vec2 anchor = parent.Min() + parent.Size() * (mAnchorMin + span * mPivot);
    // Moving by the anchor's shift keeps the anchored position: if the anchor goes from 100 to
    // 150, a node at 110 goes to 160. With `stay` the node keeps its place and the anchored
    // position changes instead.
    if (!stay && anchor != mAnchorPoint) node.SetLocalXY(node.LocalPosition().XY() + (anchor - mAnchorPoint));
    mAnchorPoint = anchor;

    const Vec2 size = parent.Size() * span + mSizeDelta;
    // The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
    const Rect rect{-size.x * mPivot.x, -size.y * mPivot.y, size.x, size.y};
    // Children depend on nothing else here, so an unchanged rectangle ends the walk down.
    if (rect == mRect) return;
    mRect = rect;
    for (Node* child : node.Children()) {
        if (UiRect* childRect = child->Get<UiRect>()) childRect->FollowParent();
    }
    Invalidate();
}

void UiRect::Resize(Axis axis, float size) {
    if (size == Along(mRect.Size(), axis)) return;
    // The reverse of the sum in `FollowParent`: for a size of 250 in a parent of 400 with anchors
    // 0 and 0.5, the delta is 50. `mFits` is left alone, unlike in `SetSize`.
    Along(mSizeDelta, axis) = size - Along(ParentRect().Size() * (mAnchorMax - mAnchorMin), axis);
    FollowParent();
}

Vec2 UiRect::Size() const { return LocalRect().Size(); }

void UiRect::SetSize(Vec2 size) {
    for (Axis axis : kBothAxes) SetSize(axis, Along(size, axis));
}

void UiRect::SetSize(Axis axis, float size) {
    mFits[static_cast<int>(axis)] = false;
    Resize(axis, size);
}

// The size changes with the next layout. On a stretched axis the flag has no effect until the
// anchors meet.
void UiRect::FitContent(Axis axis) {
    mFits[static_cast<int>(axis)] = true;
    Invalidate();
}

Vec2 UiRect::AnchoredPosition() const {
    // A pending layout may still move the node.
    RebuildLayouts();
    return CurrentPlacement().position;
}

void UiRect::SetAnchoredPosition(Vec2 position) { GetNode().SetLocalXY(mAnchorPoint + position); }

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    mAnchorMin = min;
    mAnchorMax = max;
    FollowParent();
}

void UiRect::SetPivot(Vec2 pivot) {
    mPivot = pivot;
    FollowParent();
}

Vec2 UiRect::OffsetMin() const {
    const Vec2 position = AnchoredPosition();
    return position - mSizeDelta * mPivot;
}

Vec2 UiRect::OffsetMax() const {
    const Vec2 min = OffsetMin();
    return min + mSizeDelta;
}

void UiRect::SetOffsets(Vec2 min, Vec2 max) {
    // Offsets of 10 and -30 with pivot 0.5 give a delta of -40 and a position of -10. Both axes
    // stop fitting their content.
    Place({mAnchorMin, mAnchorMax, mPivot, min + (max - min) * mPivot, max - min, {false, false}});
}

Rect UiRect::LocalRect() const {
    RebuildLayouts();
    return mRect;
}

Rect UiRect::WorldRect() const {
    // Read before the matrix, because the layout that this carries out can move the node.
    const Rect rect = LocalRect();
    return GetNode().WorldMatrix().Apply(rect);
}

std::array<Vec2, 4> UiRect::WorldCorners() const {
    const Rect rect = LocalRect();
    const Vec2 min = rect.Min(), max = rect.Max();
    const Affine& toWorld = GetNode().WorldMatrix();
    return {toWorld.Apply(min), toWorld.Apply(Vec2(min.x, max.y)), toWorld.Apply(max),
            toWorld.Apply(Vec2(max.x, min.y))};
}

bool UiRect::ContainsWorldPoint(Vec2 point) const {
    const Rect rect = LocalRect();
    // A flattened node has no inverse transform, so the determinant is tested before `ToLocal`.
    return GetNode().WorldMatrix().Determinant() != 0 && rect.Contains(GetNode().ToLocal(point));
}

}  // namespace keld
