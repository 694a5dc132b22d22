#pragma once

#include <cstdint>

namespace keld {

/// The frame clock, in seconds. Scaled time stands still at scale 0; unscaled time never does.
class Time {
public:
    static constexpr float kFixedDelta = 0.02f;

    /// The length of this frame; inside a fixed update, `kFixedDelta`.
    static float Delta();
    static float UnscaledDelta();
    static double Now();
    static double UnscaledNow();
    static int64_t Frame();
    static float Scale();
    /// Takes effect from the next frame on.
    static void SetScale(float scale);
    /// How far, in 0..1, this frame lies past the last fixed step. For drawing bodies between steps.
    static float FixedBlend();

private:
    friend class World;
    static void BeginFrame(float seconds, bool frozen);
    /// Enters the next fixed step that is due; false, and back to frame time, when none is.
    static bool NextFixedStep();
};

/// The date and time of the device. Safe on any thread.
class WallClock {
public:
    static int64_t UnixMs();
    /// Leaves the real clock for one that starts at `unixMs` and moves only with the frames and `Advance`.
    static void UseVirtual(int64_t unixMs);
    static void UseReal();
    /// Moves a virtual clock, forwards or back.
    static void Advance(double seconds);
};

}  // namespace keld
