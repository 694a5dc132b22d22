/*
 * Draws a frame into an offscreen window, reads its pixels back and, for a file, encodes them as a
 * PNG. The window is shared state that outlives the call, so captures at one scale in a row reuse
 * it. Failures travel up as exceptions to Screenshot, which runs both steps inside Guarded.
 */
#include "engine/platform/Screenshot.h"

#include <SDL_image.h>

#include <stdexcept>

#include "engine/core/Global.h"
#include "engine/core/Logging.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Renderer.h"

namespace keld {
namespace {

struct OffscreenWindow {
    std::unique_ptr<Window> window;
    float scale = 0;
};

Window& WindowAt(float scale) {
    OffscreenWindow& offscreen = Global<OffscreenWindow>();
    if (!offscreen.window || offscreen.scale != scale) {
        // Only one window may be open at a time, so the old one closes first. If opening throws,
        // the pointer stays null and the next call tries again.
        offscreen.window.reset();
        offscreen.window =
            Window::OpenOffscreen(RoundToInt(Screen::kWidth * scale), RoundToInt(Screen::kHeight * scale));
        offscreen.scale = scale;
    }
    return *offscreen.window;
}

void WritePng(Bitmap bitmap, const std::string& path) {
    // The surface borrows the bitmap's pixels, so it must be freed before they go. Freeing a null
    // surface does nothing.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                           bitmap.width * sizeof(uint32_t), SDL_PIXELFORMAT_ARGB8888);
    const bool written = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!written) throw std::runtime_error(SDL_GetError());
}

}  // namespace

Bitmap CaptureFrame(float scale) {
    Window& window = WindowAt(scale);
    DrawList list;
    GlyphAtlas& glyphs = GlyphAtlas::Instance();
    // A picture shows every character at its own size.
    const int budget = glyphs.FrameBudget();
    glyphs.SetFrameBudget(0);
    BuildFrame(list, window.PixelsPerUnit());
    glyphs.SetFrameBudget(budget);
    window.Draw(list, Camera::MainBackground());
    return window.ReadPixels();
}

bool Screenshot(const std::string& path, float scale) {
    return Guarded("Screenshot " + path, [&] { WritePng(CaptureFrame(scale), path); });
}

}  // namespace keld
