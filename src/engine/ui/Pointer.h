#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace keld {

/// What the pointer did. Positions are on the screen.
struct PointerEvent {
    Vec2 position{};
    /// Since the event before.
    Vec2 delta{};
    Vec2 pressPosition{};
    /// Notches of the wheel; positive is away from the player.
    float wheel = 0;
    /// The topmost node under the pointer, or null.
    Ref<Node> hit{};
    /// Which finger: the mouse is always 0.
    int pointerId = 0;
};

enum class PointerAction { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Drop, Wheel };

// A component hears the pointer by deriving from these as well. An event goes to the nearest node, at or above the
// one that was hit, with a running handler of its kind. A rectangle with a handler is hit even without a picture.

/// `Up` goes to whoever got `Down`; `Click` follows when the pointer is still over it and nobody else dragged.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

protected:
    ~PressHandler() = default;
};

/// Every handler at or above the node under the pointer counts as entered.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}

protected:
    ~HoverHandler() = default;
};

class DragHandler {
public:
    /// False leaves a drag that starts like this to a handler further up, if one wants it.
    virtual bool WantsDrag(const PointerEvent&) const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~DragHandler() = default;
};

/// Hears of a drag that ends over it.
class DropHandler {
public:
    virtual void OnDrop(const PointerEvent&) = 0;

protected:
    ~DropHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(const PointerEvent&) = 0;

protected:
    ~WheelHandler() = default;
};

/// Lets the pointer through its node, and through the nodes below it, in places.
class HitFilter {
public:
    virtual bool AcceptsHit(Vec2 screenPoint) const = 0;

protected:
    ~HitFilter() = default;
};

/// Routes the pointer to the UI at the start of each frame, whatever the time scale.
namespace Pointer {

/// Every node that takes the pointer at a screen point, the topmost first.
std::vector<Node*> HitsAt(Vec2 screenPoint);
/// Null where the pointer would reach the world.
Node* TopHit(Vec2 screenPoint);
bool IsOverUi();
/// Whether the current or last press landed on the UI, even if that has since closed.
bool PressBeganOverUi();

/// The nearest node at or above `node` that handles the action, or null.
Node* HandlerOf(Node* node, PointerAction action);
/// Delivers an event to the handlers of that very node, if any.
void Send(Node* node, PointerAction action, const PointerEvent& event);

}  // namespace Pointer
}  // namespace keld
