#include "engine/core/Logging.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace keld {
namespace {

struct LogState {
    std::recursive_mutex mutex;
    std::vector<LogListener*> listeners;
    Severity least = Severity::Warning;
    bool printing = true;
    bool muted = false;
};

// Never freed: background threads may log while the program ends.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

constexpr const char* kSeverityNames[] = {"debug", "info", "warning", "error"};

}  // namespace

void WriteLog(Severity severity, std::string_view text) {
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.printing && !state.muted && severity >= state.least) {
        std::fprintf(stderr, "%s: %.*s\n", kSeverityNames[static_cast<int>(severity)], static_cast<int>(text.size()),
                     text.data());
    }
    for (size_t i = 0; i < state.listeners.size(); ++i) state.listeners[i]->mOnLine(severity, text);
}

void WriteFormattedLog(Severity severity, fmt::string_view format, fmt::format_args args) {
    WriteLog(severity, fmt::vformat(format, args));
}

void SetPrintedSeverity(Severity least) {
    std::lock_guard lock(State().mutex);
    State().least = least;
}

void SetLogPrinting(bool on) {
    std::lock_guard lock(State().mutex);
    State().printing = on;
}

void MuteLog() {
    std::lock_guard lock(State().mutex);
    State().muted = true;
}

LogListener::LogListener(std::function<void(Severity, std::string_view)> onLine) : mOnLine(std::move(onLine)) {
    std::lock_guard lock(State().mutex);
    State().listeners.push_back(this);
}

LogListener::~LogListener() {
    std::lock_guard lock(State().mutex);
    std::erase(State().listeners, this);
}

}  // namespace keld
