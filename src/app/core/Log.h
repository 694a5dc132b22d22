#pragma once

#include "engine/core/Logging.h"

namespace keld {

/// Logs a finished text as it is. `LogInfo`, `LogWarn` and `LogError` do the same for a format.
struct Log {
    static void Debug(std::string_view log) { WriteLog(Severity::Info, log); }
    static void Warning(std::string_view log) { WriteLog(Severity::Warning, log); }
    static void Error(std::string_view log) { WriteLog(Severity::Error, log); }
    static void Error(const std::exception& e) { WriteLog(Severity::Error, e.what()); }
};

}  // namespace keld
