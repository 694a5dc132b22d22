#pragma once

#include <array>
#include <optional>

#include "engine/scene/Node.h"
#include "engine/ui/Attributes.h"

namespace keld {

class Button;
class CanvasGroup;
class Clip;
class Layout;
class UiGraphic;

/// The rectangle of a UI node. Its pivot sits on the node's position, and it follows its anchors on the parent's
/// rectangle. Moving the node and setting the anchored position are two ways to do the same thing. On an axis that
/// was given no size it takes the size of its content. What it answers is always laid out.
class UiRect : public Component {
public:
    UiRect() : Component(Role::UiRect) {}

    /// The other UI components of the node, which enter themselves here so that walks need no search.
    struct Parts {
        Ref<UiGraphic> graphic;
        Ref<Layout> layout;
        Ref<CanvasGroup> group;
        Ref<Clip> clip;
        Ref<Button> button;
    };

    Vec2 Size() const;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// Each ends the sizing to content on the axes that it sets.
    void SetSize(Vec2 size);
    void SetSize(Axis axis, float size);
    void SetWidth(float width) { SetSize(Axis::X, width); }
    void SetHeight(float height) { SetSize(Axis::Y, height); }
    /// Goes back to the size of the content.
    void FitContent(Axis axis);
    bool FitsContent(Axis axis) const { return mFits[static_cast<int>(axis)] && !Stretches(axis); }

    /// The pivot's distance from the anchor.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);
    void SetAnchoredX(float x) { SetAnchoredPosition({x, AnchoredPosition().y}); }
    void SetAnchoredY(float y) { SetAnchoredPosition({AnchoredPosition().x, y}); }

    /// Anchors and pivot are fractions, from (0, 0) at the bottom left. Setting them keeps the anchored position.
    void SetAnchors(Vec2 min, Vec2 max);
    bool Stretches(Axis axis) const { return Along(mAnchorMin, axis) != Along(mAnchorMax, axis); }
    Vec2 Pivot() const { return mPivot; }
    void SetPivot(Vec2 pivot);

    /// The bottom left corner's distance from the lower anchor, and the top right one's from the upper anchor.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsets(Vec2 min, Vec2 max);

    /// In the node's own space.
    Rect LocalRect() const;
    /// On a screen canvas, world positions are screen positions.
    Rect WorldRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec2, 4> WorldCorners() const;
    bool ContainsWorldPoint(Vec2 point) const;

    /// Carries out every pending layout. Happens by itself in each frame, and whenever a rectangle is read.
    static void RebuildLayouts();
    /// Asks for a new layout of this rectangle and of the rows, columns and grids that hold it.
    void Invalidate();
    /// Tells that the picture or text now wants another size.
    void OnContentChanged();

    void OnAttach() override { FollowParent(); }
    void Describe(Fields& fields) override;

    Parts mParts;
    /// In a row or column, the share that it takes of the spare room.
    float mGrow = 0;
    bool mIgnoreLayout = false;

protected:
    void OnParentChanged(bool keptWorld) override { FollowParent(keptWorld); }

private:
    friend class Layout;
    struct Placement;

    Rect ParentRect() const;
    /// Moves with the anchor, unless it is to `stay`, and takes the size that follows.
    void FollowParent(bool stay = false);
    void Resize(Axis axis, float size);
    Placement CurrentPlacement() const;
    void Place(const Placement& placement);

    /// The layout that places this rectangle, or null.
    Layout* PlacedBy() const;
    float ContentSize(Axis axis) const;
    float WantedSize(Axis axis) const;
    /// Takes `size`, then places the children along that axis.
    void Solve(Axis axis, float size);

    Vec2 mAnchorMin{0.5f, 0.5f}, mAnchorMax{0.5f, 0.5f}, mPivot{0.5f, 0.5f};
    /// The size less the span between the anchors.
    Vec2 mSizeDelta;
    std::array<bool, 2> mFits{true, true};
    /// In the parent's space.
    Vec2 mAnchorPoint;
    Rect mRect;
    bool mQueued = false;
};

/// Gives a component the rectangle of its node, which is added with it.
template <class Base>
class WithRect : public Base {
public:
    UiRect& GetRect() const { return *mRect; }
    void OnAttach() override {
        Base::OnAttach();
        mRect = &this->GetNode().template GetOrAdd<UiRect>();
    }

private:
    UiRect* mRect = nullptr;
};

using UiComponent = WithRect<Component>;

}  // namespace keld
