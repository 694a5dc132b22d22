/*
 * Collects input events in a queue and hands them over a frame at a time. Push and its shorthands
 * only add to the queue. BeginFrame makes that queue the current list and replays it to update the
 * pointer's position and held state, and the queries read the outcome until the next BeginFrame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/core/Global.h"

namespace keld {
namespace {

using Type = InputEvent::Type;

// `pointer` and `isHeld` last from frame to frame, while `current` is replaced in each.
struct InputState {
    std::vector<InputEvent> queued;
    std::vector<InputEvent> current;
    Vec2 pointer{};
    bool isHeld = false;
};

InputState& State() { return Global<InputState>(); }

bool Happened(Type type) {
    return std::ranges::any_of(State().current, [type](const InputEvent& event) { return event.type == type; });
}

}  // namespace

void Input::Push(InputEvent event) { State().queued.push_back(std::move(event)); }

void Input::PushPointerDown(Vec2 position) { Push({.type = Type::PointerDown, .position = position}); }

void Input::PushPointerMove(Vec2 position) { Push({.type = Type::PointerMove, .position = position}); }

void Input::PushPointerUp(Vec2 position) { Push({.type = Type::PointerUp, .position = position}); }

void Input::PushWheel(Vec2 position, float notches) {
    Push({.type = Type::Wheel, .position = position, .wheel = notches});
}

void Input::PushKeyPress(Key key) {
    Push({.type = Type::KeyDown, .key = key});
    Push({.type = Type::KeyUp, .key = key});
}

void Input::PushText(std::string text) { Push({.type = Type::Text, .text = std::move(text)}); }

void Input::BeginFrame() {
    InputState& state = State();
    // The queue is left empty, so an event pushed during the frame waits for the next one.
    state.current = std::exchange(state.queued, {});
    for (InputEvent& event : state.current) {
        if (event.type == Type::KeyDown || event.type == Type::KeyUp || event.type == Type::Text) {
            // Keys and text take the pointer's place at their point in the order, whatever
            // position they were pushed with: a key after a move to (3, 4) gets (3, 4), one before
            // it the older place.
            event.position = state.pointer;
        }
        state.pointer = event.position;
        if (event.type == Type::PointerDown) state.isHeld = true;
        // A press and a release in one frame leave this false, though WasPointerPressed and
        // WasPointerReleased both give true.
        if (event.type == Type::PointerUp) state.isHeld = false;
    }
}

// The reference is to the live list, whose contents the next BeginFrame replaces.
const std::vector<InputEvent>& Input::Events() { return State().current; }

Vec2 Input::PointerPosition() { return State().pointer; }

bool Input::IsPointerHeld() { return State().isHeld; }

bool Input::WasPointerPressed() { return Happened(Type::PointerDown); }

bool Input::WasPointerReleased() { return Happened(Type::PointerUp); }

bool Input::WasKeyPressed(Key key) {
    return std::ranges::any_of(Events(), [key](const InputEvent& event) {
        // Repeats are passed over, so a key held down counts as pressed once.
        return event.type == Type::KeyDown && event.key == key && !event.repeat;
    });
}

}  // namespace keld
