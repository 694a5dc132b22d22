/*
 * Asks SDL for an error box only where the environment names an X11 or Wayland display, and gives
 * true when SDL reports success.
 */
#include "engine/platform/MessageBox.h"

#include <cstdlib>

#include <SDL.h>

namespace keld {
namespace {

bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

bool ShowMessageBox(const std::string& title, const std::string& text) {
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return false;
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace keld
