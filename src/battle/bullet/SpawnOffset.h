#pragma once

#include "combat/CombatTypes.h"

namespace keld {

/// Where a bullet, a shell or a summon appears, relative to its start point.
struct SpawnOffset {
    bool mIsFixX = true;
    float mOffsetX = 0;
    Range mOffsetXRange;
    bool mIsFixY = true;
    float mOffsetY = 0;
    Range mOffsetYRange;

    /// On each axis the fixed offset, or a draw from the range.
    Vec2 DrawOffset() const {
        const float x = mIsFixX ? mOffsetX : mOffsetXRange.Random();
        return {x, mIsFixY ? mOffsetY : mOffsetYRange.Random()};
    }
    /// The same for users that never draw: an axis that is not fixed has no offset.
    Vec2 FixedOffset() const { return {mIsFixX ? mOffsetX : 0, mIsFixY ? mOffsetY : 0}; }

    void DescribeOffset(Fields& fields) {
        FIELD(mIsFixX);
        FIELD(mOffsetX);
        FIELD(mOffsetXRange);
        FIELD(mIsFixY);
        FIELD(mOffsetY);
        FIELD(mOffsetYRange);
    }
};

}  // namespace keld
