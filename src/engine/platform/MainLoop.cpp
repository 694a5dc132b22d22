#include "engine/platform/MainLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/FramePacing.h"
#include "engine/platform/RasteriserThreads.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace keld {
namespace {

using Clock = FramePacing::Clock;
using Seconds = std::chrono::duration<float>;

/// After a stall, the game goes on from where it was.
constexpr float kLongestFrame = 0.25f;

std::atomic<bool> gWasSignalled = false;

}  // namespace

int RunMainLoop(Window& window) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { gWasSignalled = true; });

    DrawList list;
    GlyphAtlas::Instance().SetFrameBudget(GlyphAtlas::kPixelsPerFrame);
    FramePacing pacing;
    RasteriserThreads drawing;
    Clock::time_point previous = Clock::now();
    for (window.PollEvents(); !World::IsQuitRequested() && !gWasSignalled.exchange(false); window.PollEvents()) {
        const Clock::time_point now = Clock::now();
        World::Tick(std::min(Seconds(now - previous).count(), kLongestFrame));
        previous = now;
        const bool wasTouched = !Input::Events().empty() || Input::IsPointerHeld();
        // The frame that answers a touch is drawn at full speed.
        drawing.Rest(pacing.IsResting() && !wasTouched);

        BuildFrame(list, window.PixelsPerUnit());
        window.Show(list, Camera::MainBackground());

        const Clock::time_point due =
            pacing.Next(Clock::now(), wasTouched, Device::TargetFrameRate(), Camera::MainRestingFrameRate());
        // A resting frame comes late, so the player's first touch must not wait for it.
        if (pacing.IsResting()) {
            window.WaitForEvent(due);
        } else {
            std::this_thread::sleep_until(due);
        }
    }
    World::Quit();
    return World::ExitStatus();
}

}  // namespace keld
