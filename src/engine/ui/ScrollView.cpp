/*
 * Keeps the content child's local position as the one scroll state, and reads and writes it an
 * axis at a time. Pointer events set that position directly during a drag, or leave travel for the
 * wheel; the late update then measures speed while dragging and otherwise coasts, springs back and
 * eases out the wheel's travel. Limits are worked out afresh from both rectangles whenever they
 * are needed, so a change of size takes effect by itself. Reporting comes last in the frame,
 * because it also stores the position from which the next frame measures speed.
 */
#include "engine/ui/ScrollView.h"

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"

namespace keld {
namespace {

constexpr float kUnitsPerNotch = 160;
// Rates of exponential change, per second.
constexpr float kFriction = 2.5f;
// Past an end, speed dies far sooner: at 60 frames a second about 39% goes in one frame, against
// 4% inside the range.
constexpr float kOverdrawFriction = 30;
constexpr float kSpringRate = 12;
constexpr float kWheelRate = 18;
constexpr float kVelocityRate = 20;
/// Below these the content has come to rest.
constexpr float kRestSpeed = 8;
constexpr float kRestDistance = 0.5f;
/// The share of the pointer's movement that the content follows just past an end.
constexpr float kOverdrawGive = 0.55f;

/// The fraction of the way that a change at this rate covers in `seconds`.
float Approach(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

/// Gives less and less, and never more than the size of the view.
float Resisted(float overdraw, float viewSize) {
    // The sign is kept, and the result nears `viewSize` without reaching it: an overdraw of 100 in
    // a view of 200 gives 55 * 200 / 255, about 43. An empty view gives 0 instead of dividing by
    // zero.
    const float given = overdraw * kOverdrawGive;
    return viewSize > 0 ? given * viewSize / (std::abs(given) + viewSize) : 0;
}

}  // namespace

REGISTER_CLASS(ScrollView);

void ScrollView::OnAttach() {
    UiComponent::OnAttach();
    GetNode().GetOrAdd<Clip>();
}

void ScrollView::Describe(Fields& fields) {
    fields("content", mContent)("horizontal", mHorizontal)("vertical", mVertical);
}

// The content must be a direct child, since its local position is compared with this node's own
// rectangle.
void ScrollView::OnFieldsRead() {
    if (!mContent && GetNode().ChildCount() > 0) mContent = GetNode().Child(0)->Get<UiRect>();
    if (!mContent || mContent->GetNode().Parent() != &GetNode()) {
        throw DataError({}, "a scroll view needs a child with a rectangle as its content");
    }
}

// With `mDragging` cleared, further `OnDrag` calls do nothing until a new drag begins.
void ScrollView::OnDisable() {
    mDragging = false;
    StopMovement();
}

// A view from -50 to 50 with content from -150 to 150 gives -100 to 100. At `high` the left or
// bottom edges meet, at `low` the right or top ones. Content that fits has a single resting place,
// chosen by its pivot: 0 rests at the start, 1 at the end.
ScrollView::Range ScrollView::RangeOf(Axis axis) const {
    const Rect view = GetRect().LocalRect(), content = mContent->LocalRect();
    const float endsMeet = Along(view.Max() - content.Max(), axis);
    const float startsMeet = Along(view.Min() - content.Min(), axis);
    if (endsMeet < startsMeet) return {endsMeet, startsMeet};
    const float resting = Lerp(startsMeet, endsMeet, Along(mContent->Pivot(), axis));
    return {resting, resting};
}

float ScrollView::Offset(Axis axis) const { return Along(mContent->GetNode().LocalPosition().XY(), axis); }

void ScrollView::SetOffset(Axis axis, float offset) {
    Vec2 position = mContent->GetNode().LocalPosition().XY();
    Along(position, axis) = offset;
    mContent->GetNode().SetLocalXY(position);
}

Vec2 ScrollView::NormalizedPosition() const {
    Vec2 position{0, 1};
    for (Axis axis : kBothAxes) {
        const Range range = RangeOf(axis);
        // The offset falls as the fraction rises: in a range of -100 to 100, an offset of 50 gives
        // 0.25. The test also prevents a division by zero when the content fits.
        if (range.high > range.low) Along(position, axis) = (range.high - Offset(axis)) / (range.high - range.low);
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (Axis axis : kBothAxes) SetNormalizedPosition(axis, Along(position, axis));
}

void ScrollView::SetNormalizedPosition(Axis axis, float position) {
    const Range range = RangeOf(axis);
    // NaN would survive the clamping and spoil the node's position, so it moves nothing.
    if (Scrolls(axis) && !std::isnan(position)) SetOffset(axis, Lerp(range.high, range.low, Clamp01(position)));
    StopMovement();
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    // The larger movement picks the axis; a tie counts as vertical.
    return Scrolls(std::abs(event.delta.x) > std::abs(event.delta.y) ? Axis::X : Axis::Y);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    StopMovement();
    mDragging = true;
    // Measured from the press, so the distance covered before the drag was recognised is made up
    // on the first `OnDrag`.
    mGrip = mContent->GetNode().LocalPosition().XY() - GetNode().ToLocal(event.pressPosition);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    for (Axis axis : kBothAxes) {
        if (!mDragging || !Scrolls(axis)) continue;
        const Range range = RangeOf(axis);
        // Starts from the grip, not from the present offset, so resistance doesn't build up from
        // event to event.
        const float wanted = Along(mGrip + GetNode().ToLocal(event.position), axis);
        const float inside = Clamp(wanted, range.low, range.high);
        SetOffset(axis, inside + Resisted(wanted - inside, Along(GetRect().Size(), axis)));
    }
}

// The velocity stays, and `Coast` carries on from it.
void ScrollView::OnEndDrag(const PointerEvent&) { mDragging = false; }

void ScrollView::OnWheel(const PointerEvent& event) {
    // A sideways strip inside an upright list leaves the wheel to the list.
    Node* outer = Pointer::HandlerOf(GetNode().Parent(), PointerAction::Wheel);
    if (!mVertical && outer) return Pointer::Send(outer, PointerAction::Wheel, event);
    mVelocity = {};
    // One notch away from the player moves an upright content down by 160 units, which shows what
    // lies higher.
    mWheelTravel += (mVertical ? Vec2(0, -1) : Vec2(1, 0)) * (event.wheel * kUnitsPerNotch);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!mContent || seconds <= 0) return;
    for (Axis axis : kBothAxes) {
        if (!Scrolls(axis)) continue;
        if (mDragging) {
            // `mLastPosition` still holds the frame before, as `Report` runs after this loop.
            // Blending evens out jerky pointer movement before the release.
            const float speed = (Offset(axis) - Along(mLastPosition, axis)) / seconds;
            Along(mVelocity, axis) = Lerp(Along(mVelocity, axis), speed, Approach(kVelocityRate, seconds));
        } else {
            Coast(axis, seconds);
        }
    }
    Report();
}

void ScrollView::Coast(Axis axis, float seconds) {
    const Range range = RangeOf(axis);
    float& velocity = Along(mVelocity, axis);
    float offset = Offset(axis) + velocity * seconds;

    if (float& travel = Along(mWheelTravel, axis); travel != 0) {
        // The last bit is taken whole so that the travel reaches exactly zero. At 60 frames a
        // second, the first step of 160 is about 41.
        const float step = std::abs(travel) < kRestDistance ? travel : travel * Approach(kWheelRate, seconds);
        travel -= step;
        // The wheel stops at the ends, unlike a drag or inertia.
        offset = Clamp(offset + step, range.low, range.high);
    }

    const float inside = Clamp(offset, range.low, range.high);
    velocity *= 1 - Approach(offset == inside ? kFriction : kOverdrawFriction, seconds);
    if (std::abs(velocity) < kRestSpeed) velocity = 0;
    offset = std::abs(offset - inside) < kRestDistance ? inside : Lerp(offset, inside, Approach(kSpringRate, seconds));
    if (offset != Offset(axis)) SetOffset(axis, offset);
}

void ScrollView::Report() {
    const Vec2 size = mContent->Size(), position = mContent->GetNode().LocalPosition().XY();
    if (position == mLastPosition && size == mLastSize) return;
    mLastPosition = position;
    mLastSize = size;
    // Calls a copy, so the handler may replace `mOnValueChanged` while it runs. If it moves the
    // content, the next frame reports that, since the last position is already stored.
    if (const auto onValueChanged = mOnValueChanged) onValueChanged(NormalizedPosition());
}

}  // namespace keld
