/*
 * Turns raw input into pointer events and delivers them to the components of UI nodes. Each
 * frame's input goes through one `PointerRouter`, which first moves the pointer, updating the hit
 * node, hovering and dragging, and then handles the press, release or wheel. `HitsAt` decides what
 * lies under the pointer, and `HandlerOf` climbs from there to the nearest node that handles the
 * action. `Send` calls all running handlers on that one node. The router keeps the pressed,
 * dragged and hovered nodes between events, so input must be routed in order.
 */
#include "engine/ui/Pointer.h"

#include <algorithm>

#include "engine/core/Logging.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/ShownRects.h"
#include "engine/ui/UiGraphic.h"

namespace keld {
namespace {

/// How far the pointer moves, in screen units, before a press becomes a drag.
constexpr float kDragThreshold = 16;

using enum PointerAction;

/// Calls `use` with the component as the handler of that action and with its method; false when it is none.
template <class Use>
bool WithHandler(Component& component, PointerAction action, Use use) {
    // The method pointer passed in determines `Handler`, so each action needs just its method
    // below. A component that is not running counts as no handler, which makes the search climb
    // past it.
    const auto call = [&]<class Handler>(void (Handler::*method)(const PointerEvent&)) {
        auto* handler = component.IsRunning() ? dynamic_cast<Handler*>(&component) : nullptr;
        if (handler) use(*handler, method);
        return handler != nullptr;
    };
    switch (action) {
        case Enter: return call(&HoverHandler::OnPointerEnter);
        case Exit: return call(&HoverHandler::OnPointerExit);
        case Down: return call(&PressHandler::OnPointerDown);
        case Up: return call(&PressHandler::OnPointerUp);
        case Click: return call(&PressHandler::OnPointerClick);
        case BeginDrag: return call(&DragHandler::OnBeginDrag);
        case Drag: return call(&DragHandler::OnDrag);
        case EndDrag: return call(&DragHandler::OnEndDrag);
        case Drop: return call(&DropHandler::OnDrop);
        case Wheel: return call(&WheelHandler::OnWheel);
    }
    return false;
}

bool Handles(const Node& node, PointerAction action) {
    return std::ranges::any_of(
        node.Components(), [&](Component* component) { return WithHandler(*component, action, [](auto&, auto) {}); });
}

// A node without a blocking graphic is still hit if it handles one of these actions. Down also
// stands for Up and Click, and Drag for its begin and end, as they share a handler type. A node
// that only handles the wheel is not hit by itself, but can be reached from a child that is.
bool TakesPointer(const ShownRect& shown) {
    const UiGraphic* graphic = shown.rect->mParts.graphic;
    if (graphic && graphic->IsRunning() && graphic->mBlocks) return true;
    const Node& node = shown.rect->GetNode();
    return Handles(node, Down) || Handles(node, Drag) || Handles(node, Enter) || Handles(node, Drop);
}

// Filters on ancestors count as well, so one on a parent can refuse hits for everything below it.
bool PassesFilters(const Node& hit, Vec2 point) {
    for (const Node* node = &hit; node; node = node->Parent()) {
        for (Component* component : node->Components()) {
            const auto* filter = dynamic_cast<HitFilter*>(component);
            if (filter && component->IsRunning() && !filter->AcceptsHit(point)) return false;
        }
    }
    return true;
}

// The nearest handler may decline a drag in favour of one further up. If they all decline, the
// nearest gets it after all.
Node* DragHandlerFor(Node* pressed, const PointerEvent& event) {
    Node* nearest = Pointer::HandlerOf(pressed, Drag);
    for (Node* node = nearest; node; node = Pointer::HandlerOf(node->Parent(), Drag)) {
        if (node->Get<DragHandler>()->WantsDrag(event)) return node;
    }
    return nearest;
}

/// Turns the raw events of one pointer into presses, clicks, drags and hovering.
class PointerRouter {
public:
    void Route(const InputEvent& input) {
        using Type = InputEvent::Type;
        switch (input.type) {
            case Type::PointerMove: return MoveTo(input.position);
            case Type::PointerDown: MoveTo(input.position); return Press();
            case Type::PointerUp: MoveTo(input.position); return Release();
            case Type::Wheel: MoveTo(input.position); return Roll(input.wheel);
            default: return;
        }
    }

    bool mBeganOverUi = false;

private:
    void MoveTo(Vec2 position) {
        mEvent.delta = position - mEvent.position;
        mEvent.position = position;
        mEvent.hit = Pointer::TopHit(position);
        UpdateHover();
        // Comes before Drag is sent, so the move that crosses the threshold sends both BeginDrag
        // and Drag.
        if (mDragOrigin && Distance(position, mEvent.pressPosition) >= kDragThreshold) StartDrag();
        if (mEvent.delta != Vec2()) Pointer::Send(mDragged, Drag, mEvent);
    }

    void UpdateHover() {
        std::vector<Ref<Node>> now;
        // Collects every hover handler from the hit node up to the root, so moving from a parent
        // onto its child does not make the parent lose the pointer.
        for (Node* node = Pointer::HandlerOf(mEvent.hit, Enter); node;
             node = Pointer::HandlerOf(node->Parent(), Enter)) {
            now.emplace_back(node);
        }
        // The new list is stored before any event goes out. Nodes in both lists hear nothing, and
        // exits come before enters.
        const std::vector<Ref<Node>> before = std::exchange(mHovered, now);
        SendToOthers(before, now, Exit);
        SendToOthers(now, before, Enter);
    }

    void SendToOthers(const std::vector<Ref<Node>>& nodes, const std::vector<Ref<Node>>& except, PointerAction action) {
        for (Node* node : nodes) {
            if (std::find(except.begin(), except.end(), node) == except.end()) Pointer::Send(node, action, mEvent);
        }
    }

    void StartDrag() {
        // The delta becomes the whole way since the press, so nothing is lost to the threshold:
        // after a press at 0 and moves to 10 and 18, the drag begins with 18, not 8.
        mEvent.delta = mEvent.position - mEvent.pressPosition;
        mDragged = DragHandlerFor(std::exchange(mDragOrigin, nullptr), mEvent);
        // When another node takes over the drag, the pressed one gets its Up now and is forgotten,
        // so the release brings it no click. If both are the same node, it stays pressed and can
        // still be clicked.
        if (mDragged && mDragged.Get() != mPressed.Get()) Pointer::Send(std::exchange(mPressed, nullptr), Up, mEvent);
        Pointer::Send(mDragged, BeginDrag, mEvent);
    }

    void Press() {
        // A release can get lost, as when the window loses the pointer.
        Pointer::Send(std::exchange(mPressed, nullptr), Up, mEvent);
        Pointer::Send(std::exchange(mDragged, nullptr), EndDrag, mEvent);

        mEvent.pressPosition = mEvent.position;
        mBeganOverUi = mEvent.hit.Get() != nullptr;
        mDragOrigin = mEvent.hit;
        mPressed = Pointer::HandlerOf(mEvent.hit, Down);
        Pointer::Send(mPressed, Down, mEvent);
    }

    void Release() {
        mDragOrigin = nullptr;
        // The state is cleared before any handler runs, so the press is over by the time they hear
        // of it.
        const Ref<Node> pressed = std::exchange(mPressed, nullptr), dragged = std::exchange(mDragged, nullptr);
        // Compares handlers, not hit nodes: pressing a button's label and releasing on its edge is
        // still a click. It is decided before Up is sent, since that handler may change the scene.
        const bool clicks = pressed && Pointer::HandlerOf(mEvent.hit, Click) == pressed;
        Pointer::Send(pressed, Up, mEvent);
        if (clicks) Pointer::Send(pressed, Click, mEvent);
        // Drop goes to whatever lies under the pointer, and before EndDrag, so the target hears of
        // it before the dragged node ends its drag.
        if (dragged) Pointer::Send(Pointer::HandlerOf(mEvent.hit, Drop), Drop, mEvent);
        Pointer::Send(dragged, EndDrag, mEvent);
    }

    void Roll(float notches) {
        // Works on a copy, so that the wheel value does not linger in later events.
        PointerEvent event = mEvent;
        event.wheel = notches;
        Pointer::Send(Pointer::HandlerOf(event.hit, Wheel), Wheel, event);
    }

    PointerEvent mEvent;
    Ref<Node> mPressed;
    /// What the press hit, until it turns into a drag or ends.
    Ref<Node> mDragOrigin;
    Ref<Node> mDragged;
    std::vector<Ref<Node>> mHovered;
};

void RoutePointer() {
    for (const InputEvent& input : Input::Events()) Global<PointerRouter>().Route(input);
}

}  // namespace

REGISTER_SYSTEM(Phase::Input, RoutePointer);

std::vector<Node*> Pointer::HitsAt(Vec2 screenPoint) {
    std::vector<Node*> hits;
    for (const ShownRect& shown : ShownRects(CanvasChoice::Screen)) {
        Node& node = shown.rect->GetNode();
        if (shown.passThrough || !shown.clip.Contains(screenPoint) || !shown.rect->ContainsWorldPoint(screenPoint)) {
            continue;
        }
        // These tests search components and ancestors, so they are left until the cheap ones have
        // passed.
        if (TakesPointer(shown) && !World::IsSuspended(&node) && PassesFilters(node, screenPoint))
            hits.push_back(&node);
    }
    // Rectangles come in drawing order, the topmost last, while callers expect the topmost first.
    std::ranges::reverse(hits);
    return hits;
}

Node* Pointer::TopHit(Vec2 screenPoint) {
    const std::vector<Node*> hits = HitsAt(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

bool Pointer::IsOverUi() { return TopHit(Input::PointerPosition()) != nullptr; }

bool Pointer::PressBeganOverUi() { return Global<PointerRouter>().mBeganOverUi; }

// Starts with the node itself. A null node, or a chain without a handler, gives null, which `Send`
// ignores.
Node* Pointer::HandlerOf(Node* node, PointerAction action) {
    while (node && !Handles(*node, action)) node = node->Parent();
    return node;
}

void Pointer::Send(Node* node, PointerAction action, const PointerEvent& event) {
    if (!node) return;
    // Chosen beforehand: one handler may hide the node, and the others still hear of the event.
    std::vector<std::function<void()>> calls;
    for (Component* component : node->Components()) {
        WithHandler(*component, action, [&](auto& handler, auto method) {
            // The event is captured by reference, which holds because the calls all run before
            // this method returns.
            calls.emplace_back(WhileAlive(component, [&handler, method, &event] { (handler.*method)(event); }));
        });
    }
    for (const auto& call : calls) Guarded("Pointer event", call);
}

}  // namespace keld
