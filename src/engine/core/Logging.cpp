/*
 * Filters log lines by severity and hands them to standard error and to registered listeners, all
 * under one mutex. The settings and the listener list determine an atomic threshold, recomputed
 * after each change, which lets callers reject a line without locking or formatting it.
 */
#include "engine/core/Logging.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

namespace keld {
namespace {

struct LogState {
    // Recursive because listeners are called with it held: one that logs or registers another
    // listener locks it again on the same thread.
    std::recursive_mutex mutex;
    std::vector<LogListener*> listeners;
    Severity least = Severity::Warning;
    bool printing = true;
    // Kept apart from `printing`, so a later SetLogPrinting(true) does not undo it.
    bool muted = false;
};

// Never freed: background threads may log while the program ends.
LogState& State() {
    static LogState* state = new LogState;
    return *state;
}

// Called with the state's mutex held, after any change to what is printed or heard.
void UpdateLeastLogged(const LogState& state) {
    // Errors pass the threshold even with printing off and no listener. With printing at Warning
    // and one listener at Debug, the result is Debug.
    Severity least = Severity::Error;
    if (state.printing && !state.muted) least = std::min(least, state.least);
    for (const LogListener* listener : state.listeners) least = std::min(least, listener->Least());
    gLeastLogged.store(least, std::memory_order_relaxed);
}

constexpr const char* kSeverityNames[] = {"debug", "info", "warning", "error"};

}  // namespace

// What a fresh state prints: warnings and errors, heard by nobody.
std::atomic<Severity> gLeastLogged{Severity::Warning};

void WriteLog(Severity severity, std::string_view text) {
    if (!IsLogged(severity)) return;
    LogState& state = State();
    std::lock_guard lock(state.mutex);
    if (state.printing && !state.muted && severity >= state.least) {
        std::fprintf(stderr, "%s: %.*s\n", kSeverityNames[static_cast<int>(severity)], static_cast<int>(text.size()),
                     text.data());
    }
    // By index, with the size read anew each time: a callback that registers a listener may
    // reallocate the vector, and the newcomer hears this line too.
    for (size_t i = 0; i < state.listeners.size(); ++i) {
        if (severity >= state.listeners[i]->mLeast) state.listeners[i]->mOnLine(severity, text);
    }
}

void WriteFormattedLog(Severity severity, fmt::string_view format, fmt::format_args args) {
    WriteLog(severity, fmt::vformat(format, args));
}

void SetPrintedSeverity(Severity least) {
    std::lock_guard lock(State().mutex);
    State().least = least;
    UpdateLeastLogged(State());
}

void SetLogPrinting(bool on) {
    std::lock_guard lock(State().mutex);
    State().printing = on;
    UpdateLeastLogged(State());
}

void MuteLog() {
    std::lock_guard lock(State().mutex);
    State().muted = true;
    UpdateLeastLogged(State());
}

LogListener::LogListener(std::function<void(Severity, std::string_view)> onLine, Severity least)
    : mOnLine(std::move(onLine)), mLeast(least) {
    std::lock_guard lock(State().mutex);
    State().listeners.push_back(this);
    UpdateLeastLogged(State());
}

LogListener::~LogListener() {
    // Waits for a line being delivered on another thread, so the callback is not destroyed while
    // that thread runs it.
    std::lock_guard lock(State().mutex);
    std::erase(State().listeners, this);
    UpdateLeastLogged(State());
}

}  // namespace keld
