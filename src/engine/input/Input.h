#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace keld {

/// The keys that the game tells apart.
// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Return, Space, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, BackQuote,
};
// clang-format on

/// One thing that the player did.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text };

    Type type = Type::PointerMove;
    /// On the virtual screen (y up); outside it when the pointer is over the letterbox or beyond the window.
    Vec2 position{};
    /// Notches of the wheel; positive is away from the player.
    float wheel = 0;
    Key key = Key::None;
    /// A KeyDown that the keyboard repeats while the key is held.
    bool repeat = false;
    /// Typed or pasted UTF-8.
    std::string text{};
};

/// The player's input, a frame at a time. A window or a test queues events; the next frame sees them, in order.
class Input {
public:
    static void Push(InputEvent event);
    static void PushPointerDown(Vec2 position);
    static void PushPointerMove(Vec2 position);
    static void PushPointerUp(Vec2 position);
    static void PushWheel(Vec2 position, float notches);
    /// Queues a press and a release.
    static void PushKeyPress(Key key);
    static void PushText(std::string text);

    /// Makes the queued events those of the new frame. World::Tick calls it before anything else.
    static void BeginFrame();

    /// The events of this frame.
    static const std::vector<InputEvent>& Events();
    /// Where the pointer was last seen.
    static Vec2 PointerPosition();
    static bool IsPointerHeld();
    /// Whether it happened in this frame.
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    static bool WasKeyPressed(Key key);
};

}  // namespace keld
