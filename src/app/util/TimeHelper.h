#pragma once

#include <cstdint>
#include <string>

namespace keld {

/// The device clock as true Unix time. Never compare it with a game timestamp.
struct TimeHelper {
    static int64_t ClientNowSeconds();
    /// Milliseconds.
    static int64_t ClientNow();
    static int64_t Now() { return ClientNow(); }
    /// Seconds as "mm:ss"; whole hours are dropped.
    static std::string ToTimeFormat(float time);
};

}  // namespace keld
