#pragma once

#include <fmt/core.h>

#include <atomic>
#include <exception>
#include <functional>
#include <string_view>
#include <utility>

namespace keld {

enum class Severity { Debug, Info, Warning, Error };

/// Writes one line to the log. Safe on any thread. An error fails a test or driver script that did not expect it.
void WriteLog(Severity severity, std::string_view text);
/// Lines below this severity are not printed; listeners hear them all the same.
void SetPrintedSeverity(Severity least);
/// Turns printing on standard error on or off.
void SetLogPrinting(bool on);
/// Turns printing off for good, for programs that listen to the log themselves.
void MuteLog();

/// Hears, for as long as it lives and on the thread that wrote it, every log line of at least `least`.
class LogListener {
public:
    explicit LogListener(std::function<void(Severity, std::string_view)> onLine, Severity least = Severity::Debug);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

    Severity Least() const { return mLeast; }

private:
    friend void WriteLog(Severity, std::string_view);
    std::function<void(Severity, std::string_view)> mOnLine;
    Severity mLeast;
};

/// The least severity that is printed or heard by a listener; kept up by the calls above.
extern std::atomic<Severity> gLeastLogged;

/// Whether a line of `severity` would be printed or heard, so that one nobody takes is never formatted.
inline bool IsLogged(Severity severity) { return severity >= gLeastLogged.load(std::memory_order_relaxed); }

void WriteFormattedLog(Severity severity, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogAt(Severity severity, fmt::format_string<Args...> format, Args&&... args) {
    if (IsLogged(severity)) WriteFormattedLog(severity, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    LogAt(Severity::Debug, format, std::forward<Args>(args)...);
}
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    LogAt(Severity::Info, format, std::forward<Args>(args)...);
}
template <class... Args>
void LogWarn(fmt::format_string<Args...> format, Args&&... args) {
    LogAt(Severity::Warning, format, std::forward<Args>(args)...);
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    LogAt(Severity::Error, format, std::forward<Args>(args)...);
}

/// Runs `action`; what it throws is logged under `what` and goes no further. False when it threw.
template <class Action>
bool Guarded(std::string_view what, Action&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& failure) {
        LogError("{}: {}", what, failure.what());
        return false;
    }
}

}  // namespace keld
