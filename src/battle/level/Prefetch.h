#pragma once

#include <cstddef>

namespace keld {

/// How many entries ahead the walks over the field's objects and views ask for their memory. A crowd's thousands of
/// bullets and hit effects lie scattered over the heap; once they no longer fit the cache, a walk that waited for
/// each one's first read in turn would spend most of its time waiting.
inline constexpr size_t kPrefetchAhead = 8;
inline constexpr size_t kCacheLine = 64;

/// Asks for the first `lines` cache lines of an object without waiting for them. It reads nothing and changes
/// nothing, so an object that is null or gone by then does no harm.
inline void Prefetch(const void* object, size_t lines) {
    const char* start = static_cast<const char*>(object);
    if (!start) return;
    for (size_t line = 0; line < lines; ++line) __builtin_prefetch(start + line * kCacheLine);
}

}  // namespace keld
