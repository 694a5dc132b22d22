#pragma once

#include <cstdint>
#include <optional>
#include <string>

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
    /// Moves a virtual clock, forwards or back. Only the date moves: the boot clock does not.
    static void Advance(double seconds);
};

/// The machine's clock since it started, suspend included, which no setting of the date moves, and the id of that
/// start. Either is nothing where the platform does not give it. Safe on any thread.
class BootClock {
public:
    static std::optional<int64_t> Ms();
    static std::optional<std::string> Id();
    /// Leaves the real clock for a machine just started, whose clock moves only with the frames and `Advance`.
    static void UseVirtual();
    static void UseReal();
    /// Lets the virtual machine's clock run on.
    static void Advance(double seconds);
    /// Starts the virtual machine again: a new id, and its clock from zero.
    static void Reboot();
    /// Has the virtual machine's clock and id be unreadable, or readable again.
    static void SetUnreadable(bool isUnreadable);
};

}  // namespace keld
