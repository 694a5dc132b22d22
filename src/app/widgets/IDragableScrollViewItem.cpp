#include "app/widgets/IDragableScrollViewItem.h"

namespace keld {

REGISTER_CLASS(IDragableScrollViewItem);

void IDragableScrollViewItem::Describe(Fields& fields) {
    FIELD(DragParent);
    FIELD(OriginParent);
}

bool IDragableScrollViewItem::WantsDrag(const PointerEvent& event) const {
    const Vec2 movement = event.position - event.pressPosition;
    return std::abs(movement.x) < std::abs(movement.y);
}

void IDragableScrollViewItem::OnItemBeginDrag(const PointerEvent& event) {
    GetNode().SetParent(DragParent, true);
    SetDraggedPosition(event);
}

void IDragableScrollViewItem::OnItemEndDrag(const PointerEvent&) {
    GetNode().SetParent(OriginParent);
    GetRect().SetAnchoredPosition({});
}

}  // namespace keld
