#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace keld {

inline constexpr int64_t kSecondsPerMinute = 60;
inline constexpr int64_t kMinutesPerHour = 60;
inline constexpr int64_t kSecondsPerHour = kMinutesPerHour * kSecondsPerMinute;
inline constexpr int64_t kSecondsPerDay = 24 * kSecondsPerHour;
inline constexpr int64_t kMinutesPerDay = 24 * kMinutesPerHour;
inline constexpr int64_t kMsPerSecond = 1000;
inline constexpr int64_t kMsPerHour = kSecondsPerHour * kMsPerSecond;
inline constexpr int64_t kMsPerDay = 24 * kMsPerHour;

/// A calendar date and time of day with no time zone attached, exact to the millisecond.
class DateTime {
public:
    /// The first and last moments that a date can name, 0001-01-01 00:00:00 and 9999-12-31 23:59:59.999, in
    /// milliseconds since 1970.
    static constexpr int64_t kFirstMs = -62135596800000;
    static constexpr int64_t kLastMs = 253402300799999;

    /// 1970-01-01 00:00:00.
    DateTime() = default;
    /// Throws std::out_of_range when the numbers name no moment, such as month 13.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// A moment before year 1 or after year 9999 is taken as the first or last that a date can name.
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
    /// Each stops at the first or last moment that a date can name.
    DateTime AddDays(int64_t days) const { return Added(days, kMsPerDay); }
    DateTime AddHours(int64_t hours) const { return Added(hours, kMsPerHour); }
    DateTime AddSeconds(int64_t seconds) const { return Added(seconds, kMsPerSecond); }

    /// Fills in yyyy, MM, dd, HH (24-hour), hh (12-hour), mm and ss; all else is copied.
    std::string ToString(std::string_view pattern = "yyyy-MM-dd HH:mm:ss") const;

    auto operator<=>(const DateTime&) const = default;

private:
    int SecondOfDay() const;
    DateTime Added(int64_t count, int64_t msEach) const;

    int64_t mMilliseconds = 0;
};

}  // namespace keld
