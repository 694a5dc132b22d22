#pragma once

// The unit vector of a heading, kept for as long as the heading stays the same. A bullet flying straight asks for
// the direction of one angle frame after frame; the sine and cosine are worked out only when that angle changes.

#include <bit>
#include <cstdint>

#include "engine/core/Math.h"

namespace keld {

/// `Vec2::FromAngle` of the last angle asked for. An angle counts as the same only when its bits are, so the vector
/// given is always the one `FromAngle` gives (-0 and 0 differ in their sine's sign).
class KeptHeading {
public:
    /// The unit vector `degrees` counter-clockwise from the x axis.
    Vec2 Of(float degrees) {
        const uint32_t bits = std::bit_cast<uint32_t>(degrees);
        if (bits != mBits) {
            mBits = bits;
            mUnit = Vec2::FromAngle(degrees);
        }
        return mUnit;
    }

private:
    /// The bits of 0 degrees, whose vector is exact.
    uint32_t mBits = 0;
    Vec2 mUnit{1, 0};
};

}  // namespace keld
