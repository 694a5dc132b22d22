/*
 * Runs a node's callback for a pointer event and then, if enablePass is set and no touch delay is
 * running, sends the event to one control outside that node.
 */
#include "guide/EventTriggerListener.h"

#include "guide/GuideManager.h"

namespace keld {

EventTriggerListener& EventTriggerListener::GetListener(Node& node) {
    node.SetActive(true);
    auto* listener = node.Get<EventTriggerListener>();
    // A listener that no longer runs is not reused; the new one starts with empty callbacks and
    // enablePass off.
    return listener && listener->IsRunning() ? *listener : node.Add<EventTriggerListener>();
}

void EventTriggerListener::Detach() {
    SetEnabled(false);
    Remove();
}

void EventTriggerListener::Handle(UIDelegate callback, PointerAction action, const PointerEvent& event) {
    // The callback may detach this listener or replace the member it came from, so Handle works on
    // its own copy.
    if (callback) callback(GetNode(), event);
    const GuideManager* guide = GuideManager::Instance();
    if (!enablePass || (guide && guide->IsMaskTouch())) return;
    for (Node* hit : Pointer::HitsAt(event.position)) {
        if (!hit->IsUnder(GetNode())) return Pointer::Send(Pointer::HandlerOf(hit, action), action, event);
    }
}

}  // namespace keld
