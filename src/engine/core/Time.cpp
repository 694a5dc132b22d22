/*
 * Keeps the frame clock, the date and the boot clock, the last two either real or virtual.
 * BeginFrame moves them all at the start of a frame. NextFixedStep is then called until it gives
 * false, which pays off the scaled time in steps of kFixedDelta and returns Delta to the frame's
 * length.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>

#include "engine/core/Global.h"

namespace keld {
namespace {

/// A longer frame is cut to this, so that a stall is not followed by a leap.
constexpr float kLongestFrame = 0.1f;
/// Keeps rounding from putting off a fixed step that is due exactly.
constexpr double kStepTolerance = 1e-6;
constexpr int64_t kMicrosPerMilli = 1000;

// `unstepped` is the scaled time that no fixed step has used up yet; what is left of it carries
// over to the next frame.
struct FrameClock {
    float delta = 0, unscaledDelta = 0, scale = 1;
    double now = 0, unscaledNow = 0, unstepped = 0;
    int64_t frame = 0;
    bool inFixedStep = false;
};

FrameClock& Clock() { return Global<FrameClock>(); }

// The settings of the wall and boot clocks are atomic because those clocks may be read on any
// thread; the frame clock has no such guard.
std::atomic<bool> gIsVirtual = false;
std::atomic<int64_t> gVirtualMicros = 0;

constexpr const char* kBootIdFile = "/proc/sys/kernel/random/boot_id";
constexpr int64_t kMillisPerSecond = 1000;
constexpr int64_t kNanosPerMilli = 1000000;
std::atomic<bool> gIsBootVirtual = false;
std::atomic<bool> gIsBootUnreadable = false;
std::atomic<int64_t> gBootMicros = 0;
std::atomic<int> gBootNumber = 1;

}  // namespace

float Time::Delta() { return Clock().inFixedStep ? kFixedDelta : Clock().delta; }
float Time::UnscaledDelta() { return Clock().unscaledDelta; }
double Time::Now() { return Clock().now; }
double Time::UnscaledNow() { return Clock().unscaledNow; }
int64_t Time::Frame() { return Clock().frame; }
float Time::Scale() { return Clock().scale; }
void Time::SetScale(float scale) { Clock().scale = std::max(scale, 0.0f); }
// The clamp is needed because the tolerance can leave `unstepped` a hair below zero, and a frame
// whose steps were not all taken leaves more than one step.
float Time::FixedBlend() { return std::clamp(static_cast<float>(Clock().unstepped) / kFixedDelta, 0.0f, 1.0f); }

void Time::BeginFrame(float seconds, bool frozen) {
    WallClock::Advance(seconds);
    BootClock::Advance(seconds);
    FrameClock& clock = Clock();
    // With 0.25 seconds and a scale of 2, unscaledDelta is 0.1 and delta 0.2, while unscaledNow
    // and the virtual clocks move by the whole 0.25.
    clock.unscaledDelta = std::min(seconds, kLongestFrame);
    clock.delta = frozen ? 0 : clock.unscaledDelta * clock.scale;
    clock.unscaledNow += seconds;
    clock.now += clock.delta;
    clock.unstepped += clock.delta;
    ++clock.frame;
}

bool Time::NextFixedStep() {
    FrameClock& clock = Clock();
    // With 0.05 seconds unstepped, two calls enter a step and the third gives false; the 0.01 left
    // over makes FixedBlend 0.5.
    clock.inFixedStep = clock.unstepped + kStepTolerance >= kFixedDelta;
    if (clock.inFixedStep) clock.unstepped -= kFixedDelta;
    return clock.inFixedStep;
}

int64_t WallClock::UnixMs() {
    using namespace std::chrono;
    if (gIsVirtual) return gVirtualMicros / kMicrosPerMilli;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void WallClock::UseVirtual(int64_t unixMs) {
    // The time is set before the flag, so a thread that sees the clock turn virtual also sees its
    // start.
    gVirtualMicros = unixMs * kMicrosPerMilli;
    gIsVirtual = true;
}

void WallClock::UseReal() { gIsVirtual = false; }
// Counting in microseconds keeps short frames from losing their fractions: a sixtieth of a second
// adds 16667, not 16 or 17 whole milliseconds.
void WallClock::Advance(double seconds) { gVirtualMicros += std::llround(seconds * 1e6); }

std::optional<int64_t> BootClock::Ms() {
    // The unreadable flag counts only while the boot clock is virtual; the real clock ignores it.
    if (gIsBootVirtual) return gIsBootUnreadable ? std::nullopt : std::optional(gBootMicros / kMicrosPerMilli);
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) != 0) return std::nullopt;
    return int64_t{now.tv_sec} * kMillisPerSecond + now.tv_nsec / kNanosPerMilli;
}

std::optional<std::string> BootClock::Id() {
    if (gIsBootVirtual) {
        if (gIsBootUnreadable) return std::nullopt;
        return "virtual-" + std::to_string(gBootNumber);
    }
    std::ifstream file(kBootIdFile);
    std::string id;
    if (!std::getline(file, id) || id.empty()) return std::nullopt;
    return id;
}

void BootClock::UseVirtual() {
    gBootMicros = 0;
    gIsBootUnreadable = false;
    gIsBootVirtual = true;
}

void BootClock::UseReal() { gIsBootVirtual = false; }

void BootClock::Advance(double seconds) {
    // Unlike the date, the boot clock never runs backwards, so a negative step is dropped.
    if (seconds > 0) gBootMicros += std::llround(seconds * 1e6);
}

void BootClock::Reboot() {
    ++gBootNumber;
    gBootMicros = 0;
}

void BootClock::SetUnreadable(bool isUnreadable) { gIsBootUnreadable = isUnreadable; }

}  // namespace keld
