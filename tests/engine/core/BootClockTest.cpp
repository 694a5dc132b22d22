/*
 * Checks the boot clock in both its forms: the real one of the machine, and the virtual one that
 * the tests move by hand.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

using BootClockTest = EngineTest;

TEST(BootClock, TheMachinesClockAndBootIdAreRead) {
    BootClock::UseReal();
    const std::optional<int64_t> first = BootClock::Ms();
    const std::optional<std::string> id = BootClock::Id();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::optional<int64_t> second = BootClock::Ms();
    // Goes back to the virtual clock before the first assertion, because a failing ASSERT leaves
    // the test at once and the real clock would stay in use.
    BootClock::UseVirtual();
    ASSERT_TRUE(first && second && id);
    EXPECT_GE(*second - *first, 20);
    EXPECT_EQ(id->size(), 36u) << *id;
    EXPECT_EQ(id->find('\n'), std::string::npos);
}

TEST_F(BootClockTest, TheVirtualMachineRunsWithTheFramesAndNotWithTheDate) {
    const std::string id = BootClock::Id().value();
    WallClock::Advance(-3600);
    WallClock::Advance(7200);
    // The date has moved by an hour in total, but no frame has run.
    EXPECT_EQ(BootClock::Ms(), 0);
    RunFor(1);
    EXPECT_EQ(BootClock::Ms(), 1000);
    LetTimePass(60);
    // 1,000 ms from the frames and 60,000 ms from the time let pass.
    EXPECT_EQ(BootClock::Ms(), 61000);
    BootClock::Advance(-10);
    EXPECT_EQ(BootClock::Ms(), 61000) << "it never runs back";
    BootClock::Reboot();
    EXPECT_EQ(BootClock::Ms(), 0);
    EXPECT_NE(BootClock::Id(), id);
    BootClock::SetUnreadable(true);
    EXPECT_EQ(BootClock::Ms(), std::nullopt);
    EXPECT_EQ(BootClock::Id(), std::nullopt);
    BootClock::SetUnreadable(false);
}

}  // namespace
}  // namespace keld
