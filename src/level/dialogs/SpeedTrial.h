#pragma once

#include <cstdint>

namespace keld {

/// The length of one trial of the speed-up.
int64_t SpeedTrialMinutes();
/// 0 when no trial runs. A new day ends a trial, as it forgets that one was taken.
int64_t SpeedTrialSecondsLeft();
inline bool IsSpeedTrialRunning() { return SpeedTrialSecondsLeft() > 0; }

}  // namespace keld
