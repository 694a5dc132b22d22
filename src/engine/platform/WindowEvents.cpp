/*
 * Turns SDL's event queue into input for the game and calls to the world. PollEvents drains the
 * queue, translating keys with KeyOf and pointer positions with ToScreen. It also clears
 * mIsShownIntact when a window event may have spoilt the picture, which makes the next Show draw
 * even an unchanged frame.
 */
#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace keld {
namespace {

Key KeyOf(SDL_Keycode code) {
    // Relies on Key listing its letters, digits and function keys in unbroken runs, as SDL does:
    // SDLK_d is three after SDLK_a, so it becomes Key::A plus 3.
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    if (code >= SDLK_a && code <= SDLK_z) return after(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return after(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return after(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_ESCAPE: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_BACKQUOTE: return Key::BackQuote;
        default: return Key::None;
    }
}

void OnKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.type == SDL_KEYDOWN;
    const Key key = KeyOf(event.keysym.sym);
    // Pasting replaces the key press, but the release of V still arrives as a KeyUp. A held key
    // pastes again with each repeat.
    if (isDown && key == Key::V && (event.keysym.mod & KMOD_CTRL)) return Input::PushText(Device::Clipboard());
    if (key == Key::None) return;
    Input::Push({.type = isDown ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp,
                 .key = key,
                 .repeat = event.repeat != 0});
}

void OnWindow(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) World::SetFocus(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) World::SetFocus(false);
}

/// Whether the window's picture may have been lost or no longer fits it.
bool SpoilsPicture(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return true;
        default: return false;
    }
}

}  // namespace

Vec2 Window::ToScreen(int x, int y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(mWindow, &width, &height);
    const Rect box = Letterbox(width, height);
    // Takes the middle of the pixel and turns y upwards. In a window of 480 by 960, pixel (0, 0)
    // becomes (1, 1919). Points on the bars beside the box fall outside the screen's range and are
    // not clamped.
    return Vec2{(x + 0.5f - box.x) / box.width, 1 - (y + 0.5f - box.y) / box.height} * Screen::Size();
}

void Window::WaitForEvent(std::chrono::steady_clock::time_point until) {
    // Rounded up, so that 0.3 ms left waits 1 ms; rounded down it would be 0, and a caller looping
    // until the deadline would spin.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    // With a null event SDL leaves what arrived in the queue, for PollEvents to read.
    if (left.count() > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Means something only in the two button cases below.
        const bool isLeftButton = event.button.button == SDL_BUTTON_LEFT;
        switch (event.type) {
            case SDL_QUIT: World::RequestQuit(); break;
            case SDL_WINDOWEVENT:
                OnWindow(event.window);
                // Once cleared, it stays so until Show has drawn again, whatever harmless events
                // follow.
                mIsShownIntact = mIsShownIntact && !SpoilsPicture(event.window);
                break;
            case SDL_MOUSEMOTION: Input::PushPointerMove(ToScreen(event.motion.x, event.motion.y)); break;
            case SDL_MOUSEBUTTONDOWN:
                if (isLeftButton) Input::PushPointerDown(ToScreen(event.button.x, event.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (isLeftButton) Input::PushPointerUp(ToScreen(event.button.x, event.button.y));
                break;
            case SDL_MOUSEWHEEL:
                Input::PushWheel(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
                break;
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event.key); break;
            // Typed characters come apart from key events, so one key press can give both a
            // KeyDown and text.
            case SDL_TEXTINPUT: Input::PushText(event.text.text); break;
            default: break;
        }
    }
}

}  // namespace keld
