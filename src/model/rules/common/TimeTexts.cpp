/*
 * Turns the game's own time into day and week ends and into countdown texts. The countdowns
 * subtract the current time from an end, then pick a format by size: a clock up to about a day,
 * days with a shorter rest beyond it. The rule text is handed its seconds and reads no clock.
 */
#include "model/rules/common/TimeTexts.h"

#include <fmt/core.h>

#include "app/core/GameSettings.h"
#include "app/net/WorldTimeManager.h"
#include "app/text/Translation.h"
#include "app/util/DateTime.h"
#include "app/util/Utils.h"
#include "engine/core/Text.h"

namespace keld::GameFunction {

namespace {

constexpr const char* kNoCountdown = "--:--:--";
/// From this many milliseconds on, a countdown names its days.
constexpr int64_t kDaysShownFrom = kMsPerDay + kMsPerSecond;

// Stamps become dates and dates become stamps by this one offset; two different ones would shift
// the day ends.
int Offset() { return GameSettings::Instance()->TIMEZONE_OFFSET_HOUR; }
DateTime Now() { return Utils::TimestampToDateTime(TimestampNow(), Offset()); }

int64_t LastSecondOf(DateTime day) {
    return Utils::DateTimeToTimestamp(day.Date().AddSeconds(kSecondsPerDay - 1), Offset());
}

/// The Sunday on or after `date`.
DateTime GetSundayDate(DateTime date) { return date.AddDays((7 - date.DayOfWeek()) % 7); }

/// A countdown of days and more, with its units in the player's language: "2d05h" or "1d00:01".
std::string DaysAnd(const char* key, int64_t days, std::string_view placeholder, const std::string& rest) {
    // A translation must keep both placeholders, as a figure without its placeholder is dropped
    // from the text.
    return ReplaceAll(ReplaceAll(StringExtensions::GetTranslation(key), "<days>", std::to_string(days)), placeholder,
                      rest);
}

std::string DaysAndHours(int64_t days, const std::string& hours) {
    return DaysAnd("<days>d<hours>h", days, "<hours>", hours);
}

/// The days, then the hours of the rest in two digits, or its minutes and seconds when it is under an hour.
std::string DaysAndRest(int64_t ms, int64_t restSeconds) {
    if (restSeconds >= kSecondsPerHour)
        return DaysAndHours(ms / kMsPerDay, fmt::format("{:02}", restSeconds / kSecondsPerHour));
    return DaysAnd("<days>d<time>", ms / kMsPerDay, "<time>", Utils::GetTimeMS(restSeconds));
}

}  // namespace

int64_t TimestampNow() { return WorldTimeManager::Instance()->TimestampNow(); }

int64_t DaysSince(int64_t stamp) { return Utils::GetLocalDaysInterval(TimestampNow(), stamp); }

bool IsMonday() { return Now().DayOfWeek() == 1; }

// On a Sunday the step is (7 - 0) % 7 = 0 days, so the week ends the same night.
int64_t GetWeekEndDataTimeSpan() { return LastSecondOf(GetSundayDate(Now())); }

int64_t GetDayEndDataTimeSpan() { return LastSecondOf(Now()); }

int64_t GetDayEndTimeSpan(int64_t start, int64_t dayCount) { return start + dayCount * kMsPerDay; }

std::string ShowRuleTimeSpan(int64_t seconds) {
    if (seconds >= kSecondsPerDay + kSecondsPerHour) {
        return DaysAndHours(seconds / kSecondsPerDay, std::to_string(seconds % kSecondsPerDay / kSecondsPerHour));
    }
    return seconds >= kSecondsPerHour ? Utils::GetTimeHMS(seconds) : Utils::GetTimeMS(seconds);
}

std::string ShowDayIntervalTimeSpan(int64_t start, int64_t dayCount) {
    const int64_t left = GetDayEndTimeSpan(start, dayCount) - TimestampNow();
    // Also catches an end already past, where the difference is negative.
    if (left < kMsPerSecond) return kNoCountdown;
    // Exactly 86,400 seconds still read as 24:00:00; one second more reads as 1d00:01.
    if (left < kDaysShownFrom) return Utils::GetTimeHMS(left / kMsPerSecond);
    return DaysAndRest(left, left / kMsPerSecond % kSecondsPerDay);
}

std::string ShowWeekEndSeasonTimeSpan() {
    const int64_t left = GetWeekEndDataTimeSpan() - TimestampNow();
    if (left < kDaysShownFrom) return Utils::GetTimeHMS(left / kMsPerSecond);
    // Both ends fall on 23:59:59, whole days apart, so the rest of today supplies the hours:
    // Wednesday 20:00:00 gives 4d03h.
    return DaysAndRest(left, (GetDayEndDataTimeSpan() - TimestampNow()) / kMsPerSecond);
}

}  // namespace keld::GameFunction
