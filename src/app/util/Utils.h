#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/util/DateTime.h"
#include "app/util/RandomHelper.h"

namespace keld {

/// The parsers of table cells, the game's clock convention and a few general helpers.
///
/// A game timestamp is Unix milliseconds minus the settings' time-zone offset. Turning it back into a date adds the
/// offset again, so the game's days begin at 00:00 UTC.
struct Utils {
    /// An optional sign, digits and at most one point. The empty text passes.
    static bool IsNumeric(std::string_view value);

    // Text that is empty or not numeric gives 0; nothing is trimmed. Numeric text without a digit ("-", ".") throws
    // std::invalid_argument.

    /// Reads through a float, then truncates and clamps.
    static int IntParseByString(std::string_view str);
    static float FloatParseByString(std::string_view str);
    /// Also throws on a point, and std::out_of_range beyond 64 bits.
    static int64_t LongParseByString(std::string_view str);
    /// "true" in any letter case.
    static bool BooleanParseByString(std::string_view str);

    /// Cuts at every separator and keeps empty pieces; the empty text has no pieces.
    static std::vector<std::string> ParseStrings(std::string_view szString, char split);
    static std::vector<int> ParseIntStrings(std::string_view szString, char split);
    static std::vector<int64_t> ParseLongStrings(std::string_view szString, char split);
    static std::vector<float> ParseFloatStrings(std::string_view szString, char split);
    static std::vector<bool> ParseBooleanStrings(std::string_view szString, char split);

    static bool HasChinese(std::string_view str);
    /// Lower-cases the ASCII letters.
    static std::string ToLower(std::string_view text);

    /// The device's time as a game timestamp. Rules use `WorldTimeManager::TimestampNow` instead.
    static int64_t TimestampNow();
    static int64_t DateTimeToTimestamp(DateTime time, int offsetHour);
    static DateTime TimestampToDateTime(int64_t timestamp, int offsetHour);
    static DateTime TimestampToUtcDateTime(int64_t timestamp);
    static DateTime TimestampToLocalDateTime(int64_t timestamp);
    static DateTime DateTimeNow(int offsetHour);

    /// Calendar days from `time2` to `time1`: positive when `time1` lies on a later day.
    static int64_t GetDaysInterval(int64_t time1, int64_t time2, int offsetHour = 8);
    /// The same with the settings' offset: the count of game days.
    static int64_t GetLocalDaysInterval(int64_t time1, int64_t time2);
    static int64_t GetUtcDaysInterval(int64_t time1, int64_t time2);

    /// The device's local time in a `DateTime::ToString` pattern.
    static std::string DateTimeFormat(std::string_view strFormat = "yyyy-MM-dd hh:mm:ss");
    /// Seconds as "25:02:05".
    static std::string GetTimeHMS(int64_t t);
    /// "01h" from one hour up, else "02:05".
    static std::string GetTimeHMSByRule(int64_t t);
    /// "02:05"; whole hours are dropped.
    static std::string GetTimeMS(int64_t t);

    /// Random letters and digits, without those that are easily confused.
    static std::string RandomString(int len = 16);
    /// Upper-case hex digest; a character outside ASCII counts as '?'. The empty text gives the empty text.
    static std::string MD5(std::string_view input);

    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& listT) {
        return RandomHelper::RandomSortList(listT);
    }
    static std::vector<std::vector<int>> Copy(const std::vector<std::vector<int>>& arr) { return arr; }
    template <class T>
    static std::vector<T> ListCopy(const std::vector<T>& list) {
        return list;
    }
    template <class T>
    static std::vector<std::vector<T>> ListCopy2(const std::vector<std::vector<T>>& list) {
        return list;
    }
};

}  // namespace keld
