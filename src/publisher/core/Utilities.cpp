/*
 * Small stateless helpers: they write dates, pass work to the main thread, fill a `Bag` and reach
 * the clipboard.
 */
#include "publisher/core/Utilities.h"

#include <unistd.h>

#include <chrono>

#include "engine/core/Logging.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Device.h"

namespace keld {

std::string OstrelConfig::Version() { return "1.0.0-local"; }

void MainThreadExecutor::Execute(std::function<void()> action) {
    // On Linux the main thread's id equals the process id, so no id has to be stored at start-up.
    const bool onMainThread = gettid() == getpid();
    onMainThread ? action() : MainThread::Post(std::move(action));
}

std::string DateTimeExtension::ToIsoFormat(int64_t unixMs) {
    using namespace std::chrono;
    const sys_time<milliseconds> moment{milliseconds(unixMs)};
    const year_month_day date(floor<days>(moment));
    // `floor` rounds down before 1970 too, so the time of day is never negative: -1 ms gives
    // 1969-12-31T23:59:59.999Z.
    const hh_mm_ss time(moment - floor<days>(moment));
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

void DictionaryExtension::AddIfNotNull(Bag& bag, std::string_view key, Value value) {
    if (!value.IsAbsent() && !bag.Add(key, std::move(value))) LogError("the key \"{}\" is already present", key);
}

void DictionaryExtension::AddIfNotNull(Bag& bag, std::string_view key, const std::string& value,
                                       const std::optional<std::string>& defaultValue) {
    // Both branches give an optional string, so this reaches the template overload, which adds
    // nothing when there is no default either.
    AddIfNotNull(bag, key, value.empty() ? defaultValue : std::optional(value));
}

void StringExtension::CopyToClipboard(const std::string& text) { Device::SetClipboard(text); }

}  // namespace keld
