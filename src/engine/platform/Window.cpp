/*
 * Opens an SDL window with its graphics device, on the desktop or offscreen, and puts draw lists
 * on it. The constructor starts the video subsystem, Create then makes the window and the device,
 * and the destructor undoes this in reverse. Show keeps a copy of the last frame, to skip a new
 * one that would look the same.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/platform/GraphicsDevice.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace keld {
namespace {

constexpr const char* kOffscreenDriver = "offscreen";
/// Leaves room for the title bar.
constexpr float kShareOfDesktop = 0.92f;
constexpr int kSmallestHeight = 320;

// A variable that is set but empty counts as unset.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to itself the library would fall back on a driver that shows nothing.
std::string DesktopDrivers() {
    // Passed on by hand, because the constructor sets its hint with override priority, which
    // outranks the environment.
    if (IsSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
    if (IsSet("DISPLAY")) return IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
    if (IsSet("WAYLAND_DISPLAY")) return "wayland";
    throw std::runtime_error("There is no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is set.");
}

/// Graphics drivers hold memory in globals, which is lost, and reported as leaked, each time they are unloaded.
void KeepDriversLoaded() {
    std::vector<std::string> libraries;
    const auto collect = [](dl_phdr_info* library, size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(collect, &libraries);
    // RTLD_NOLOAD touches only what is loaded already, and RTLD_NODELETE keeps it mapped after its
    // last user closes it.
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

}  // namespace

// The tighter side sets the scale: 1280 by 720 gives min(1.33, 0.375), so a box of 360 by 720 at x
// 460. Each side is at least one pixel, even in an empty window, because ToScreen divides by it.
Rect Letterbox(int width, int height) {
    const float scale = std::min(width / Screen::kWidth, height / Screen::kHeight);
    const Vec2 size{std::max(1.f, std::round(Screen::kWidth * scale)),
                    std::max(1.f, std::round(Screen::kHeight * scale))};
    return {std::floor((width - size.x) / 2), std::floor((height - size.y) / 2), size.x, size.y};
}

std::unique_ptr<Window> Window::OpenOnDesktop(const std::string& title) {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    std::unique_ptr<Window> window(new Window(DesktopDrivers()));
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The height is made even so that its half, the width, is whole: of 1080 rows 993 remain, then
    // 992, which gives 496 by 992.
    const Rect size = Letterbox(desktop.w, static_cast<int>(desktop.h * kShareOfDesktop) / 2 * 2);
    window->Create(title, static_cast<int>(size.width), static_cast<int>(size.height), true);
    SDL_SetWindowMinimumSize(window->mWindow, kSmallestHeight / 2, kSmallestHeight);
    return window;
}

std::unique_ptr<Window> Window::OpenOffscreen(int width, int height) {
    // Nobody reads this window's events, so a signal must not be turned into one.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Owned before Create runs, so that if Create throws, the destructor still shuts the video
    // subsystem down.
    std::unique_ptr<Window> window(new Window(kOffscreenDriver));
    window->Create("", width, height, false);
    return window;
}

bool Window::IsOnDesktop() {
    const char* driver = SDL_GetCurrentVideoDriver();
    // The driver is null while no video subsystem runs, which counts as no desktop.
    return driver && std::string_view(driver) != kOffscreenDriver;
}

Window::Window(const std::string& videoDrivers) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, videoDrivers.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("The display cannot be opened: ") + SDL_GetError());
    }
}

Window::~Window() {
    // This must come before the device goes, since closing the device or the window may unload the
    // drivers.
    KeepDriversLoaded();
    mDevice.reset();
    // Null if SDL could not create the window.
    if (mWindow) SDL_DestroyWindow(mWindow);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Create(const std::string& title, int width, int height, bool onDesktop) {
    // It stays hidden until its first frame is drawn: making the device may replace it, and the game loads its start
    // scene in between, which would leave a blank window on the desktop.
    const Uint32 flags = SDL_WINDOW_HIDDEN | (onDesktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
    mWindow = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!mWindow) throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError());
    mDevice = std::make_unique<GraphicsDevice>(mWindow, onDesktop);
    mShown = std::make_unique<DrawList>();
}

float Window::PixelsPerUnit() const { return mDevice->Viewport().height / Screen::kHeight; }

void Window::Draw(const DrawList& list, Color background) { mDevice->Draw(list, background); }

void Window::Present() {
    mDevice->Present();
    // The exchange returns the old value, so the window is shown once, right after its first frame
    // is presented.
    if (!std::exchange(mIsShown, true)) SDL_ShowWindow(mWindow);
}

bool Window::Show(const DrawList& list, Color background) {
    if (mIsShownIntact && background == mShownBackground &&
        list.ShowsTheSameAs(*mShown, mDevice->StartOf(list), mShownStart)) {
        return false;
    }
    mShownStart = mDevice->Draw(list, background);
    Present();
    *mShown = list;
    mShownBackground = background;
    // Events that presenting brings about, such as the window being shown, are polled later and
    // clear this again.
    mIsShownIntact = true;
    return true;
}

Bitmap Window::ReadPixels() { return mDevice->ReadPixels(); }

SDL_Texture* Window::TextureOf(Texture& page) { return mDevice->Prepare(page).texture; }

}  // namespace keld
