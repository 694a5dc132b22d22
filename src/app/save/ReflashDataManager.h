#pragma once

#include "app/core/CustomBehaviour.h"
#include "engine/core/OrderedMap.h"

namespace keld {

/// Saved values that last for one day. On the first check of a new day it clears them and announces the day on
/// `COMMON_EVENT_REFLASH_DATA`, which is the one new day of the whole game: the player record renews its daily things
/// when it hears it. A new day is one later than the last check's, by the game's time, which never runs back; so no
/// day begins twice.
class ReflashDataManager : public SceneSingleton<ReflashDataManager, CustomBehaviour> {
public:
    static constexpr const char* REFLASH_DATA_KEY = "REFLASH_DATA_KEY";
    /// Save key of the game's time at the last check.
    static constexpr const char* LASH_LOGIN_TIME_KYE = "LASH_LOGIN_TIME_KYE";

    /// The calendar day of a game timestamp, counted from the first day of the clock.
    static int64_t DayOf(int64_t time);

    /// Loads the values, and checks the day now and once a minute.
    void Init();
    void CkeckReflash();
    void ResetData();
    void SaveData();

    std::optional<std::string> GetString(std::string_view key) const;
    int GetInt(std::string_view key) const;
    bool GetBool(std::string_view key) const { return GetString(key) == "1"; }

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
    void SetBool(std::string_view key, bool value) { SetString(key, value ? "1" : "0"); }

    /// The day of the last check; none before the first.
    static std::optional<int64_t> LastCheckDay();

private:
    using Values = OrderedMap<std::string, std::string>;

    Values datas;
};

}  // namespace keld
