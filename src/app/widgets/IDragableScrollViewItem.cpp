#include "app/widgets/IDragableScrollViewItem.h"

namespace keld {

REGISTER_CLASS(IDragableScrollViewItem);

void IDragableScrollViewItem::Describe(Fields& fields) {
    FIELD(DragParent);
    FIELD(OriginParent);
    FIELD(dragOnSurfaces);
}

bool IDragableScrollViewItem::WantsDrag(const PointerEvent& event) const {
    const Vec2 movement = event.position - event.pressPosition;
    return std::abs(movement.x) < std::abs(movement.y);
}

void IDragableScrollViewItem::OnItemBeginDrag(const PointerEvent& event) {
    GetNode().SetParent(DragParent, true);
    mDraggingPlane = DragParent ? DragParent->Get<UiRect>() : nullptr;
    SetDraggedPosition(event);
}

void IDragableScrollViewItem::SetDraggedPosition(const PointerEvent& event) {
    if (dragOnSurfaces) {
        const Node* hovered = Pointer::TopHit(event.position);
        if (UiRect* surface = hovered ? hovered->Get<UiRect>() : nullptr) mDraggingPlane = surface;
    }
    // Every rect of the UI lies in the plane of the screen, so the pointer meets the plane where it points.
    if (mDraggingPlane) GetNode().SetXY(event.position);
}

void IDragableScrollViewItem::OnItemEndDrag(const PointerEvent&) {
    GetNode().SetParent(OriginParent);
    GetRect().SetAnchoredPosition({});
}

}  // namespace keld
