#pragma once

#include "app/core/CustomBehaviour.h"
#include "engine/core/OrderedMap.h"

namespace keld {

/// Saved values that last for one day. On the first check of a new day it clears them and announces the day on
/// `COMMON_EVENT_REFLASH_DATA`, which is the one new day of the whole game: the player record renews its daily things
/// when it hears it. A new day is one later than the last check's that has not begun afresh before: the recent days
/// that did are kept, so that a clock set back and forth never renews a day twice.
class ReflashDataManager : public SceneSingleton<ReflashDataManager, CustomBehaviour> {
public:
    static constexpr const char* REFLASH_DATA_KEY = "REFLASH_DATA_KEY";
    static constexpr const char* LASH_LOGIN_TIME_KYE = "LASH_LOGIN_TIME_KYE";
    /// Save key of the recent days on which the values began afresh.
    static constexpr const char* REFLASH_DAYS_KEY = "REFLASH_DAYS_KEY";
    /// A month of days: a clock that is set back and forth lands on one of them again. What lies further away than
    /// this is forgotten, here and by the record's count of time away.
    static constexpr int64_t kKeptResetDays = 32;

    /// The calendar day of a game timestamp, counted from the first day of the clock.
    static int64_t DayOf(int64_t time);

    /// Loads the values, and checks the day now and once a minute.
    void Init();
    /// Does nothing while the clock is not trusted.
    void CkeckReflash();
    void ResetData();
    void SaveData();

    std::optional<std::string> GetString(std::string_view key) const;
    int GetInt(std::string_view key) const;
    bool GetBool(std::string_view key) const { return GetString(key) == "1"; }

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
    void SetBool(std::string_view key, bool value) { SetString(key, value ? "1" : "0"); }

    /// The day that was kept last as begun afresh; none before the first check. Valid once `Init` has run.
    std::optional<int64_t> LatestResetDay() const {
        return mResetDays.empty() ? std::nullopt : std::optional(mResetDays.back());
    }

private:
    using Values = OrderedMap<std::string, std::string>;
    /// Calendar days counted from the first day of the game clock, oldest first.
    using ResetDays = std::vector<int64_t>;

    /// Keeps the most recent days only.
    void RememberResetDay(int64_t day);

    Values datas;
    ResetDays mResetDays;
};

}  // namespace keld
