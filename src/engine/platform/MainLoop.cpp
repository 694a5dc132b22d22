#include "engine/platform/MainLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/platform/Device.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"

namespace keld {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

/// Without a target the display sets the pace; this keeps a hidden window, which has none, from spinning.
constexpr int kHighestFrameRate = 240;
/// Frames may come this much early, so that a display of about the target rate is never kept waiting.
constexpr float kPaceSlack = 0.985f;
/// After a stall, the game goes on from where it was.
constexpr float kLongestFrame = 0.25f;

std::atomic<bool> gWasSignalled = false;

Clock::duration FramePeriod() {
    const int target = Device::TargetFrameRate();
    return std::chrono::duration_cast<Clock::duration>(Seconds(kPaceSlack / (target > 0 ? target : kHighestFrameRate)));
}

}  // namespace

int RunMainLoop(Window& window) {
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { gWasSignalled = true; });

    DrawList list;
    Clock::time_point previous = Clock::now(), due = previous;
    for (window.PollEvents(); !World::IsQuitRequested() && !gWasSignalled.exchange(false); window.PollEvents()) {
        const Clock::time_point now = Clock::now();
        World::Tick(std::min(Seconds(now - previous).count(), kLongestFrame));
        previous = now;

        BuildFrame(list, window.PixelsPerUnit());
        window.Show(list, Camera::MainBackground());

        due = std::max(due + FramePeriod(), Clock::now());
        std::this_thread::sleep_until(due);
    }
    World::Quit();
    return World::ExitStatus();
}

}  // namespace keld
