#pragma once

// Day and week boundaries of the trusted clock, and the countdowns shown to them. Days turn at 00:00 UTC.

#include <cstdint>
#include <string>

namespace keld::GameFunction {

/// The game's own time, which the rules use, in milliseconds.
int64_t TimestampNow();

/// Calendar days from `stamp` to now.
int64_t DaysSince(int64_t stamp);

bool IsMonday();

/// The coming Sunday at 23:59:59.
int64_t GetWeekEndDataTimeSpan();

/// Today at 23:59:59.
int64_t GetDayEndDataTimeSpan();

/// The same time of day, `dayCount` days after `start`.
int64_t GetDayEndTimeSpan(int64_t start, int64_t dayCount);

/// "1d1h", "24:59:59" or "59:59".
std::string ShowRuleTimeSpan(int64_t seconds);

/// The time left until `dayCount` days after `start`: "2d05h", "23:10:00", or "--:--:--" when it is over.
std::string ShowDayIntervalTimeSpan(int64_t start, int64_t dayCount);

/// The time left in this week.
std::string ShowWeekEndSeasonTimeSpan();

}  // namespace keld::GameFunction
