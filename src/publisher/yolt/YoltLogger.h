#pragma once

#include <exception>
#include <memory>
#include <string>

namespace keld {

/// Where the ad-network plugin's messages go instead of the log, when one is set.
class ICustomLogger {
public:
    enum class Level { None, Error, Warning, Debug };

    virtual ~ICustomLogger() = default;
    virtual void Log(const std::string& tag, const std::string& message, Level level) = 0;
};

/// The plugin's levelled log. Any thread may write to it and change its level.
class YoltLogger {
public:
    using LogLevel = ICustomLogger::Level;

    static constexpr const char* TAG = "[YoltSdk]";

    /// `None` drops everything; otherwise a message passes when its level is at most this one. `Debug` by default.
    static LogLevel CurrentLogLevel();
    static void SetCurrentLogLevel(LogLevel level);
    /// None by default.
    static void SetCustomLogger(std::shared_ptr<ICustomLogger> logger);

    static void LogError(const std::string& message) { Log(message, LogLevel::Error); }
    static void LogError(const std::exception& exception) { Log(exception.what(), LogLevel::Error); }
    static void LogWarning(const std::string& message) { Log(message, LogLevel::Warning); }
    static void LogDebug(const std::string& message) { Log(message, LogLevel::Debug); }
    static void Log(const std::string& message, LogLevel level);
};

}  // namespace keld
