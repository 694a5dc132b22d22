#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Value.h"

namespace keld {

/// Which phone platform's rules the services follow.
struct PlatformUtils {
    static constexpr bool IsAndroid = true;
    static constexpr bool IsIos = false;
};

struct OstrelConfig {
    /// The version of the services.
    static std::string Version();
};

struct MainThreadExecutor {
    /// Runs the action at once on the main thread; from any other, in the next frame.
    static void Execute(std::function<void()> action);
};

struct BoolExtensions {
    static int ToInt(bool value) { return value ? 1 : 0; }
    static std::optional<int> ToInt(std::optional<bool> value) {
        return value ? std::optional(ToInt(*value)) : std::nullopt;
    }
};

struct DateTimeExtension {
    /// As "2024-03-02T14:05:09.007Z", with no time-zone conversion.
    static std::string ToIsoFormat(int64_t unixMs);
};

/// Each logs, and changes nothing, when the key is taken.
struct DictionaryExtension {
    static void AddIfNotNull(Bag& bag, std::string_view key, Value value);
    /// An empty value gives way to the default.
    static void AddIfNotNull(Bag& bag, std::string_view key, const std::string& value,
                             const std::optional<std::string>& defaultValue);
    template <class Number>
    static void AddIfNotNull(Bag& bag, std::string_view key, const std::optional<Number>& value) {
        if (value) AddIfNotNull(bag, key, Value(*value));
    }
};

struct StringExtension {
    static void CopyToClipboard(const std::string& text);
};

}  // namespace keld
