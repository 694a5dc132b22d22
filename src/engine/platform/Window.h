#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/PageFile.h"

struct SDL_Texture;
struct SDL_Window;

namespace keld {

class GraphicsDevice;
struct Texture;

/// The largest whole-pixel rectangle of the screen's shape that is centred in a window of this size.
Rect Letterbox(int width, int height);

/// Shows the virtual screen, letterboxed, and turns what happens in it into input. One is open at a time.
class Window {
public:
    /// A resizable portrait window that fits the desktop. Throws std::runtime_error, with one line for the player,
    /// when there is no display.
    static std::unique_ptr<Window> OpenOnDesktop(const std::string& title);
    /// A window that needs no display; throws std::runtime_error when nothing can draw.
    static std::unique_ptr<Window> OpenOffscreen(int width, int height);
    /// Whether the player has a window on the desktop.
    static bool IsOnDesktop();
    ~Window();

    /// Queues the player's input, and passes changes of focus and the wish to close on to the world.
    void PollEvents();

    /// Sleeps until `until`, or until the player or the desktop has something for the window.
    void WaitForEvent(std::chrono::steady_clock::time_point until);

    /// Pixels for each unit of the virtual screen.
    float PixelsPerUnit() const;
    void Draw(const DrawList& list, Color background);
    /// Shows what was drawn, waiting for the display where it can.
    void Present();
    /// Draws and presents a frame, unless it would look just like the one on show. Returns whether it drew.
    bool Show(const DrawList& list, Color background);
    /// What was drawn and not yet presented.
    Bitmap ReadPixels();

    SDL_Window* Handle() const { return mWindow; }
    /// The device's copy of a page, loaded as drawing loads it, for those who draw without a draw list.
    SDL_Texture* TextureOf(Texture& page);

private:
    explicit Window(const std::string& videoDrivers);
    void Create(const std::string& title, int width, int height, bool onDesktop);
    /// From the window's coordinates to the virtual screen.
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* mWindow = nullptr;
    /// Whether a frame has been shown yet.
    bool mIsShown = false;
    std::unique_ptr<GraphicsDevice> mDevice;
    /// The frame on show; it counts only while nothing has spoilt the window's picture since.
    std::unique_ptr<DrawList> mShown;
    /// Where drawing it started; only from there on does a new frame need to match it.
    DrawStart mShownStart;
    Color mShownBackground;
    bool mIsShownIntact = false;
};

}  // namespace keld
