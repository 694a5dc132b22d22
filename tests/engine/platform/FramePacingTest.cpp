/*
 * Checks how FramePacing spaces frames, on a simulated clock that starts at zero, so no test
 * sleeps. Frames feeds the time Next returns back in as the next frame's start, and the gap
 * between the two is the frame length. Tests that need a late or early frame change that time by
 * hand or call Next directly.
 */
#include <gtest/gtest.h>

#include "engine/platform/FramePacing.h"

namespace keld {
namespace {

using Clock = FramePacing::Clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

/// Runs frames that take no time, each starting when the last one was due, and gives the gap before the last.
struct Frames {
    FramePacing pacing;
    Clock::time_point now{};

    double Frame(bool touched, int target, int resting) {
        const Clock::time_point due = pacing.Next(now, touched, target, resting);
        const double gap = Milliseconds(due - now).count();
        now = due;
        return gap;
    }
    /// Untouched frames for about this long.
    void Idle(Clock::duration span, int target, int resting) {
        // May run past the span by up to one frame, since the end is checked before a frame and
        // not after it.
        for (const Clock::time_point end = now + span; now < end;) Frame(false, target, resting);
    }
};

TEST(FramePacingTest, OnlyAScreenThatMayRestRestsAndOnlyWhileNobodyTouchesIt) {
    struct Case {
        const char* what;
        int target, resting;
        bool touchedLast;
        double gap;
    };
    // Expected gaps are 98.5% of the nominal frame: 49.25 ms at a rate of 20, about 16.42 ms at
    // 60.
    const Case cases[] = {
        {"a screen that may rest, untouched", 60, 20, false, 1000 * 0.985 / 20},
        {"a touch ends the rest at once", 60, 20, true, 1000 * 0.985 / 60},
        {"a fight, which may not rest", 60, 0, false, 1000 * 0.985 / 60},
        {"no target: the highest rate", 0, 0, false, 1000 * 0.985 / FramePacing::kHighestFrameRate},
        {"a resting rate above the target", 30, 50, false, 1000 * 0.985 / 30},
    };
    for (const Case& test : cases) {
        Frames run;
        run.Idle(std::chrono::seconds(3), test.target, test.resting);
        EXPECT_NEAR(run.Frame(test.touchedLast, test.target, test.resting), test.gap, 0.01) << test.what;
    }
}

TEST(FramePacingTest, TheRestBeginsOnlyAfterTheQuietTime) {
    Frames run;
    run.Frame(true, 60, 20);
    // Even with the overshoot of one 16.42 ms frame this stays over 80 ms short of the quiet time;
    // the next 200 ms cross it.
    run.Idle(FramePacing::kQuietTime - std::chrono::milliseconds(100), 60, 20);
    EXPECT_FALSE(run.pacing.IsResting());
    run.Idle(std::chrono::milliseconds(200), 60, 20);
    EXPECT_TRUE(run.pacing.IsResting());
    // Held pointers count as touches in every frame, so a drag never rests.
    for (int i = 0; i < 300; ++i) run.Frame(true, 60, 20);
    EXPECT_FALSE(run.pacing.IsResting());
}

TEST(FramePacingTest, ATouchThatWakesARestingLoopEarlyIsAnsweredAtTheFullRate) {
    Frames run;
    run.Idle(std::chrono::seconds(3), 60, 20);
    const Clock::time_point due = run.pacing.Next(run.now, false, 60, 20);
    // The player taps a tenth into the resting frame's wait.
    const Clock::time_point woken = run.now + (due - run.now) / 10;
    const Clock::time_point next = run.pacing.Next(woken, true, 60, 20);
    // Counted from the tap, about 4.9 ms into a wait of 49.25 ms, and not from the end of that
    // wait.
    EXPECT_NEAR(Milliseconds(next - woken).count(), 1000 * 0.985 / 60, 0.01);
}

TEST(FramePacingTest, ALateFrameDoesNotMakeTheNextOnesHurry) {
    Frames run;
    run.Frame(false, 60, 0);
    run.now += std::chrono::milliseconds(500);
    const Clock::time_point due = run.pacing.Next(run.now, false, 60, 0);
    EXPECT_GE(due, run.now);
    // A pacer that caught up on the lost 500 ms would give a shorter gap here.
    EXPECT_NEAR(Milliseconds(run.pacing.Next(due, false, 60, 0) - due).count(), 1000 * 0.985 / 60, 0.01);
}

}  // namespace
}  // namespace keld
