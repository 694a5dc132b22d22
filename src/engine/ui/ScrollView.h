#pragma once

#include <functional>

#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace keld {

/// Shows a larger child, its content, through its own rectangle, and moves it by dragging, inertia and the wheel.
/// Dragged past an end, the content springs back. Disable the component to hold it still.
class ScrollView : public UiComponent, public DragHandler, public WheelHandler {
public:
    UiRect& Content() const { return *mContent; }

    /// (0, 0) shows the bottom left of the content and (1, 1) its top right; beyond that while it is overdrawn.
    /// A content that fits counts as showing its top left.
    Vec2 NormalizedPosition() const;
    /// Each also stops the movement.
    void SetNormalizedPosition(Vec2 position);
    void SetNormalizedPosition(Axis axis, float position);
    void StopMovement() { mVelocity = mWheelTravel = {}; }

    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

    void OnAttach() override;
    void OnFieldsRead() override;
    void Describe(Fields& fields) override;

    bool mHorizontal = false;
    bool mVertical = true;
    /// Hears the normalised position late in each frame in which the content has moved or changed its size.
    std::function<void(Vec2 position)> mOnValueChanged;

protected:
    void OnDisable() override;

private:
    /// The least and the greatest local position of the content that leave no gap.
    struct Range {
        float low, high;
    };

    void OnLateUpdate() override;
    bool Scrolls(Axis axis) const { return axis == Axis::X ? mHorizontal : mVertical; }
    Range RangeOf(Axis axis) const;
    float Offset(Axis axis) const;
    void SetOffset(Axis axis, float offset);
    void Coast(Axis axis, float seconds);
    void Report();

    Ref<UiRect> mContent;
    bool mDragging = false;
    /// The content's position less the pointer's, when the drag began.
    Vec2 mGrip;
    Vec2 mVelocity;
    /// What the wheel has asked for and the content has yet to move.
    Vec2 mWheelTravel;
    /// The content in the frame before.
    Vec2 mLastPosition;
    Vec2 mLastSize;
};

}  // namespace keld
