#pragma once

#include <chrono>

namespace keld {

/// When the main loop runs its next frame: at the target rate, or, once nobody has touched for a while a screen that
/// may rest, at that screen's resting rate. A software rasteriser would otherwise spend cores on a page that only
/// drifts.
class FramePacing {
public:
    using Clock = std::chrono::steady_clock;

    /// Without a target the display sets the pace; this keeps a hidden window, which has none, from spinning.
    static constexpr int kHighestFrameRate = 240;
    /// A screen rests only after this long without input, so that what a tap sets going plays out at the full rate.
    static constexpr Clock::duration kQuietTime = std::chrono::seconds(2);

    /// After a frame that the player did or did not touch (a held pointer counts as a touch), with the rates that hold
    /// now (0 or less for none): when the next frame is due. It is never earlier than `now`.
    Clock::time_point Next(Clock::time_point now, bool wasTouched, int targetRate, int restingRate);
    /// Whether the frame that was last given is a resting one.
    bool IsResting() const { return mIsResting; }

private:
    Clock::time_point mDue{};
    Clock::time_point mLastTouch{};
    bool mHasStarted = false;
    bool mIsResting = false;
};

}  // namespace keld
