#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UiRect.h"

namespace keld {

/// A cell of a horizontal list that an upward or downward drag lifts out. Sideways drags still scroll the list.
class IDragableScrollViewItem : public UiComponent, public DragHandler {
public:
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override { OnItemBeginDrag(event); }
    void OnDrag(const PointerEvent& event) override { OnItemDrag(event); }
    void OnEndDrag(const PointerEvent& event) override { OnItemEndDrag(event); }
    void Describe(Fields& fields) override;

protected:
    virtual void OnItemBeginDrag(const PointerEvent& event);
    virtual void OnItemDrag(const PointerEvent& event) { SetDraggedPosition(event); }
    /// Puts the cell back at home.
    virtual void OnItemEndDrag(const PointerEvent& event);
    /// Puts the cell under the pointer, on the plane of the rect that the pointer is over when `dragOnSurfaces`.
    virtual void SetDraggedPosition(const PointerEvent& event);

    /// Where the cell hangs while it is dragged, and where it is at home.
    Ref<Node> DragParent, OriginParent;
    bool dragOnSurfaces = true;

private:
    /// The rect on whose plane the cell moves; the drag parent's until the pointer passes over another.
    Ref<UiRect> mDraggingPlane;
};

}  // namespace keld
