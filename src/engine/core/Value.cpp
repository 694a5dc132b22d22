/*
 * Converts a stored value to the type its reader asks for, and gives the reader's fallback where
 * the kinds do not fit.
 */
#include "engine/core/Value.h"

#include <fmt/format.h>

namespace keld {

// This goes one way: the number 5 reads as true, but a flag read through ToLong gives the
// fallback.
bool Value::ToBool(bool fallback) const { return mKind == Kind::Bool || mKind == Kind::Int ? mInt != 0 : fallback; }

int Value::ToInt(int fallback) const {
    using Limits = std::numeric_limits<int>;
    // A number beyond the range of int stops at its limit instead of wrapping: 3000000000 gives
    // 2147483647.
    return static_cast<int>(Clamp<int64_t>(ToLong(fallback), Limits::min(), Limits::max()));
}

int64_t Value::ToLong(int64_t fallback) const {
    if (mKind == Kind::Float) return TruncToLong(mVector.x);
    return mKind == Kind::Int ? mInt : fallback;
}

float Value::ToFloat(float fallback) const {
    if (mKind == Kind::Int) return static_cast<float>(mInt);
    return mKind == Kind::Float ? mVector.x : fallback;
}

std::string Value::ToString(std::string_view fallback) const {
    switch (mKind) {
        case Kind::Text: return To<std::string>();
        case Kind::Bool: return mInt ? "true" : "false";
        case Kind::Int: return std::to_string(mInt);
        // The shortest digits that read back as the same float are printed, so 0.1f gives "0.1".
        case Kind::Float: return fmt::format("{}", mVector.x);
        default: return std::string(fallback);
    }
}

}  // namespace keld
