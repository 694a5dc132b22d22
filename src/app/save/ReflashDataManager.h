#pragma once

#include "app/core/CustomBehaviour.h"
#include "engine/core/OrderedMap.h"

namespace keld {

/// Saved values that last for one day. On the first check of a new day it clears them and announces the day on
/// `COMMON_EVENT_REFLASH_DATA`.
class ReflashDataManager : public SceneSingleton<ReflashDataManager, CustomBehaviour> {
public:
    static constexpr const char* REFLASH_DATA_KEY = "REFLASH_DATA_KEY";
    static constexpr const char* LASH_LOGIN_TIME_KYE = "LASH_LOGIN_TIME_KYE";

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

private:
    using Values = OrderedMap<std::string, std::string>;

    Values datas;
};

}  // namespace keld
