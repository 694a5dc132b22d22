#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace keld {

inline constexpr int64_t kMsPerSecond = 1000;
inline constexpr int64_t kMsPerHour = 3600 * kMsPerSecond;
inline constexpr int64_t kMsPerDay = 24 * kMsPerHour;

/// A calendar date and time of day with no time zone attached, exact to the millisecond.
class DateTime {
public:
    /// 1970-01-01 00:00:00.
    DateTime() = default;
    /// Throws std::out_of_range when the numbers name no moment, such as month 13.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime FromMilliseconds(int64_t sinceEpoch);
    int64_t Milliseconds() const { return mMilliseconds; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// 0 is Sunday, 6 is Saturday.
    int DayOfWeek() const;
    /// Whole days since 1970-01-01; negative before it.
    int64_t DayNumber() const;

    /// Midnight at the start of this day.
    DateTime Date() const { return FromMilliseconds(DayNumber() * kMsPerDay); }
    DateTime AddDays(int64_t days) const { return FromMilliseconds(mMilliseconds + days * kMsPerDay); }
    DateTime AddHours(int64_t hours) const { return FromMilliseconds(mMilliseconds + hours * kMsPerHour); }
    DateTime AddSeconds(int64_t seconds) const { return FromMilliseconds(mMilliseconds + seconds * kMsPerSecond); }

    /// Fills in yyyy, MM, dd, HH (24-hour), hh (12-hour), mm and ss; all else is copied.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;

private:
    int SecondOfDay() const;

    int64_t mMilliseconds = 0;
};

}  // namespace keld
