/*
 * Filters the plugin's messages by level and hands those that pass to the custom logger, or to the
 * engine's log if none is set. The level is atomic and the custom logger is guarded by a mutex.
 */
#include "publisher/yolt/YoltLogger.h"

#include <atomic>
#include <mutex>

#include "engine/core/Logging.h"

namespace keld {
namespace {

/// Lives as long as the program: the ad library's thread may write to the log while the program ends.
struct LoggerState {
    std::atomic<YoltLogger::LogLevel> level = YoltLogger::LogLevel::Debug;
    std::mutex mutex;
    std::shared_ptr<ICustomLogger> custom;
};

LoggerState& State() {
    // Allocated and never deleted, so no static destructor takes the state away from a thread that
    // still logs.
    static auto* state = new LoggerState;
    return *state;
}

}  // namespace

YoltLogger::LogLevel YoltLogger::CurrentLogLevel() { return State().level; }
void YoltLogger::SetCurrentLogLevel(LogLevel level) { State().level = level; }

void YoltLogger::SetCustomLogger(std::shared_ptr<ICustomLogger> logger) {
    std::lock_guard lock(State().mutex);
    State().custom = std::move(logger);
}

void YoltLogger::Log(const std::string& message, LogLevel level) {
    const LogLevel current = CurrentLogLevel();
    // The levels rise from None to Debug. At Warning, an Error message passes and a Debug message
    // is dropped.
    if (current == LogLevel::None || level > current) return;
    std::shared_ptr<ICustomLogger> custom;
    {
        std::lock_guard lock(State().mutex);
        // The copy keeps the logger alive if another thread replaces it meanwhile, and its call
        // runs outside the lock.
        custom = State().custom;
    }
    if (custom) return custom->Log(TAG, message, level);
    const std::string line = fmt::format("{} {}", TAG, message);
    switch (level) {
        case LogLevel::Error: return WriteLog(Severity::Error, line);
        case LogLevel::Warning: return WriteLog(Severity::Warning, line);
        case LogLevel::Debug: return WriteLog(Severity::Info, line);
        case LogLevel::None: return;
    }
}

}  // namespace keld
