#pragma once

#include <fmt/core.h>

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

/// Hears every log line for as long as it lives, on the thread that wrote the line.
class LogListener {
public:
    explicit LogListener(std::function<void(Severity, std::string_view)> onLine);
    ~LogListener();
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;

private:
    friend void WriteLog(Severity, std::string_view);
    std::function<void(Severity, std::string_view)> mOnLine;
};

void WriteFormattedLog(Severity severity, fmt::string_view format, fmt::format_args args);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormattedLog(Severity::Debug, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormattedLog(Severity::Info, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogWarn(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormattedLog(Severity::Warning, format, fmt::make_format_args(args...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteFormattedLog(Severity::Error, format, fmt::make_format_args(args...));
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
