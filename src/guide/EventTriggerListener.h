#pragma once

#include <functional>

#include "engine/ui/Pointer.h"

namespace keld {

/// Reports what the pointer does on a node, and can pass it on to the control beneath.
class EventTriggerListener : public Component,
                             public PressHandler,
                             public HoverHandler,
                             public DragHandler,
                             public DropHandler,
                             public WheelHandler {
public:
    using UIDelegate = std::function<void(Node& node, const PointerEvent& event)>;

    /// Shows the node and gives its running listener, or else a new one.
    static EventTriggerListener& GetListener(Node& node);
    /// Stops listening and leaves the node. Safe inside a callback: that event is still passed on.
    void Detach();

    void OnPointerEnter(const PointerEvent& event) override { Handle(onEnter, PointerAction::Enter, event); }
    void OnPointerExit(const PointerEvent& event) override { Handle(onExit, PointerAction::Exit, event); }
    void OnPointerDown(const PointerEvent& event) override { Handle(onDown, PointerAction::Down, event); }
    void OnPointerUp(const PointerEvent& event) override { Handle(onUp, PointerAction::Up, event); }
    void OnPointerClick(const PointerEvent& event) override { Handle(onClick, PointerAction::Click, event); }
    void OnBeginDrag(const PointerEvent& event) override { Handle(onBeginDrag, PointerAction::BeginDrag, event); }
    void OnDrag(const PointerEvent& event) override { Handle(onDrag, PointerAction::Drag, event); }
    void OnEndDrag(const PointerEvent& event) override { Handle(onEndDrag, PointerAction::EndDrag, event); }
    void OnDrop(const PointerEvent& event) override { Handle(onDrop, PointerAction::Drop, event); }
    void OnWheel(const PointerEvent& event) override { Handle(onScroll, PointerAction::Wheel, event); }

    UIDelegate onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onDrop, onScroll;
    bool enablePass = false;

private:
    void Handle(UIDelegate callback, PointerAction action, const PointerEvent& event);
};

}  // namespace keld
