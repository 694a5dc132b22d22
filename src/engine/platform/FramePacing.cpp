#include "engine/platform/FramePacing.h"

#include <algorithm>
#include <utility>

namespace keld {
namespace {

using Seconds = std::chrono::duration<double>;

/// Frames may come this much early, so that a display of about the target rate is never kept waiting.
constexpr double kPaceSlack = 0.985;

FramePacing::Clock::duration PeriodOf(int framesPerSecond) {
    return std::chrono::duration_cast<FramePacing::Clock::duration>(Seconds(kPaceSlack / framesPerSecond));
}

}  // namespace

FramePacing::Clock::time_point FramePacing::Next(Clock::time_point now, bool wasTouched, int targetRate,
                                                 int restingRate) {
    if (!std::exchange(mHasStarted, true)) mDue = mLastTouch = now;
    // A touch that woke a resting loop early sets the pace going again from now.
    if (wasTouched) mLastTouch = now, mDue = std::min(mDue, now);
    const int fullRate = targetRate > 0 ? targetRate : kHighestFrameRate;
    mIsResting = restingRate > 0 && restingRate < fullRate && now - mLastTouch >= kQuietTime;
    mDue = std::max(mDue + PeriodOf(mIsResting ? restingRate : fullRate), now);
    return mDue;
}

}  // namespace keld
