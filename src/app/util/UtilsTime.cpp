#include <ctime>

#include <fmt/format.h>

#include "app/core/GameSettings.h"
#include "app/util/DateTime.h"
#include "app/util/TimeHelper.h"
#include "app/util/Utils.h"

namespace keld {
namespace {

int SettingsOffset() { return GameSettings::Instance()->TIMEZONE_OFFSET_HOUR; }

/// The sign does not count as a digit: -5 is "-05".
std::string TwoDigits(int64_t number) { return fmt::format("{:0{}}", number, number < 0 ? 3 : 2); }

}  // namespace

int64_t Utils::TimestampNow() { return DateTimeToTimestamp(DateTimeNow(0), SettingsOffset()); }

int64_t Utils::DateTimeToTimestamp(DateTime time, int offsetHour) { return time.AddHours(-offsetHour).Milliseconds(); }

DateTime Utils::TimestampToDateTime(int64_t timestamp, int offsetHour) {
    return DateTime::FromMilliseconds(timestamp).AddHours(offsetHour);
}

DateTime Utils::TimestampToUtcDateTime(int64_t timestamp) { return TimestampToDateTime(timestamp, 0); }

DateTime Utils::TimestampToLocalDateTime(int64_t timestamp) {
    tzset();  // Sets `timezone`: the seconds that standard time lies west of UTC.
    return TimestampToDateTime(timestamp, static_cast<int>(-timezone / kSecondsPerHour));
}

DateTime Utils::DateTimeNow(int offsetHour) { return TimestampToDateTime(TimeHelper::ClientNow(), offsetHour); }

int64_t Utils::GetDaysInterval(int64_t time1, int64_t time2, int offsetHour) {
    return TimestampToDateTime(time1, offsetHour).DayNumber() - TimestampToDateTime(time2, offsetHour).DayNumber();
}

int64_t Utils::GetLocalDaysInterval(int64_t time1, int64_t time2) {
    return GetDaysInterval(time1, time2, SettingsOffset());
}

int64_t Utils::GetUtcDaysInterval(int64_t time1, int64_t time2) { return GetDaysInterval(time1, time2, 0); }

std::string Utils::DateTimeFormat(std::string_view strFormat) {
    const std::time_t now = TimeHelper::ClientNowSeconds();
    std::tm local{};
    localtime_r(&now, &local);
    return DateTimeNow(0).AddSeconds(local.tm_gmtoff).ToString(strFormat);
}

std::string Utils::GetTimeHMS(int64_t t) { return TwoDigits(t / kSecondsPerHour) + ":" + GetTimeMS(t); }

std::string Utils::GetTimeHMSByRule(int64_t t) {
    return t >= kSecondsPerHour ? TwoDigits(t / kSecondsPerHour) + "h" : GetTimeMS(t);
}

std::string Utils::GetTimeMS(int64_t t) {
    return TwoDigits(t % kSecondsPerHour / kSecondsPerMinute) + ":" + TwoDigits(t % kSecondsPerMinute);
}

}  // namespace keld
