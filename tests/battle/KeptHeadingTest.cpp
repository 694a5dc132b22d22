// A kept heading must give, bit for bit, what working the angle out again gives, whatever angles come in turn:
// a bullet that steers between straight flights must not fly on in its old direction.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "battle/bullet/KeptHeading.h"

namespace keld {
namespace {

uint64_t Bits(Vec2 v) { return uint64_t{std::bit_cast<uint32_t>(v.x)} << 32 | std::bit_cast<uint32_t>(v.y); }

TEST(KeptHeadingTest, GivesWhatTheAngleGivesAsAnglesComeAndGo) {
    const std::vector<float> angles = {
        0,  -0.f, -0.f, 0, 90, 90, 90.00001f, 37.5f, 37.5f, -180, 180, 720, std::numeric_limits<float>::quiet_NaN(),
        45, 0};
    KeptHeading heading;
    for (float angle : angles) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(Bits(heading.Of(angle)), Bits(Vec2::FromAngle(angle)));
    }
}

}  // namespace
}  // namespace keld
