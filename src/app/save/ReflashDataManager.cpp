/*
 * Holds the day's values as one map in memory, writes the whole map through PlayerPrefsEx on each
 * set, and drops it once a later day has begun. The check compares the day of the saved time of
 * the last check with today. The new time is saved after the reset, so a run that ends between the
 * two finds the old day and resets again.
 */
#include "app/save/ReflashDataManager.h"

#include "app/core/MessageManager.h"
#include "app/net/WorldTimeManager.h"
#include "app/save/PlayerPrefsEx.h"
#include "app/util/Utils.h"
#include "engine/core/Logging.h"
#include "engine/core/Text.h"

namespace keld {
namespace {

constexpr float kCheckInterval = 60;

// Text that does not parse counts as no check at all, like the empty text of an absent key, but is
// logged.
std::optional<int64_t> LastCheckTime() {
    const std::string text = PlayerPrefsEx::GetString(ReflashDataManager::LASH_LOGIN_TIME_KYE);
    const std::optional<int64_t> time = TryParseLong(text);
    if (!time && !text.empty()) LogWarn("The time of the last day check is no number: {}", text);
    return time;
}

}  // namespace

REGISTER_CLASS(ReflashDataManager);

int64_t ReflashDataManager::DayOf(int64_t time) { return Utils::GetLocalDaysInterval(time, 0); }

void ReflashDataManager::Init() {
    StartScheduler([this] { CkeckReflash(); }, kCheckInterval, kForever);
    // Values that end with the day are not worth stopping the game for.
    Guarded(REFLASH_DATA_KEY,
            [this] { datas = PlayerPrefsEx::GetObject<Values>(REFLASH_DATA_KEY).value_or(Values()); });
    CkeckReflash();
}

std::optional<int64_t> ReflashDataManager::LastCheckDay() {
    const std::optional<int64_t> last = LastCheckTime();
    return last ? std::optional(DayOf(*last)) : std::nullopt;
}

void ReflashDataManager::CkeckReflash() {
    const int64_t now = WorldTimeManager::Instance()->TimestampNow();
    const std::optional<int64_t> last = LastCheckTime();
    if (last && DayOf(now) > DayOf(*last)) ResetData();
    PlayerPrefsEx::SetString(LASH_LOGIN_TIME_KYE, std::to_string(now));
}

// The values and their key go before the message is sent, so that what a listener sets on hearing
// it is not wiped.
void ReflashDataManager::ResetData() {
    datas.Clear();
    PlayerPrefsEx::DeleteKey(REFLASH_DATA_KEY);
    MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_REFLASH_DATA);
    LogInfo("清除昨日数据");
}

void ReflashDataManager::SaveData() { PlayerPrefsEx::SetObject(REFLASH_DATA_KEY, datas); }

std::optional<std::string> ReflashDataManager::GetString(std::string_view key) const {
    const std::string* value = datas.Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

// A stored 0 and text that is no number both give 0; `GetString` tells them apart.
int ReflashDataManager::GetInt(std::string_view key) const {
    return static_cast<int>(TryParseLong(datas.Get(key)).value_or(0));
}

void ReflashDataManager::SetString(std::string_view key, std::string value) {
    datas.Set(key, std::move(value));
    SaveData();
}

}  // namespace keld
