#include "app/util/DateTime.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

namespace keld {
namespace {

namespace chrono = std::chrono;

constexpr int kLastYear = 9999;

chrono::sys_days DayOf(const DateTime& time) { return chrono::sys_days(chrono::days(time.DayNumber())); }

bool Within(int value, int first, int last) { return value >= first && value <= last; }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    const chrono::year_month_day date{chrono::year(year), chrono::month(month), chrono::day(day)};
    const bool validDate = Within(year, 1, kLastYear) && Within(month, 1, 12) && Within(day, 1, 31) && date.ok();
    if (!validDate || !Within(hour, 0, 23) || !Within(minute, 0, 59) || !Within(second, 0, 59)) {
        throw std::out_of_range(fmt::format("not a date: {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second));
    }
    mMilliseconds = chrono::sys_days(date).time_since_epoch().count() * kMsPerDay +
                    (hour * kSecondsPerHour + minute * kSecondsPerMinute + second) * kMsPerSecond;
}

DateTime DateTime::FromMilliseconds(int64_t sinceEpoch) {
    DateTime time;
    time.mMilliseconds = std::clamp(sinceEpoch, kFirstMs, kLastMs);
    return time;
}

DateTime DateTime::Added(int64_t count, int64_t msEach) const {
    int64_t shift = 0;
    int64_t sum = 0;
    const bool overflows =
        __builtin_mul_overflow(count, msEach, &shift) || __builtin_add_overflow(mMilliseconds, shift, &sum);
    return FromMilliseconds(overflows ? (count < 0 ? kFirstMs : kLastMs) : sum);
}

int64_t DateTime::DayNumber() const { return chrono::floor<chrono::days>(chrono::milliseconds(mMilliseconds)).count(); }

int DateTime::Year() const { return static_cast<int>(chrono::year_month_day(DayOf(*this)).year()); }

int DateTime::Month() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).month()));
}

int DateTime::Day() const {
    return static_cast<int>(static_cast<unsigned>(chrono::year_month_day(DayOf(*this)).day()));
}

int DateTime::DayOfWeek() const { return static_cast<int>(chrono::weekday(DayOf(*this)).c_encoding()); }

int DateTime::SecondOfDay() const {
    return static_cast<int>((mMilliseconds % kMsPerDay + kMsPerDay) % kMsPerDay / kMsPerSecond);
}

int DateTime::Hour() const { return SecondOfDay() / kSecondsPerHour; }

int DateTime::Minute() const { return SecondOfDay() / kSecondsPerMinute % kMinutesPerHour; }

int DateTime::Second() const { return SecondOfDay() % kSecondsPerMinute; }

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> parts[] = {
        {"yyyy", Year()}, {"MM", Month()}, {"dd", Day()}, {"HH", Hour()}, {"hh", (Hour() + 11) % 12 + 1},
        {"mm", Minute()}, {"ss", Second()}};
    std::string text;
    while (!pattern.empty()) {
        const auto* part = std::ranges::find_if(parts, [&](const auto& p) { return pattern.starts_with(p.first); });
        if (part == std::end(parts)) {
            text += pattern.front();
            pattern.remove_prefix(1);
        } else {
            text += fmt::format("{:0{}}", part->second, part->first.size());
            pattern.remove_prefix(part->first.size());
        }
    }
    return text;
}

}  // namespace keld
