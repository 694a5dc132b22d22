/*
 * Checks how the game's time goes on after a start, judged by the anchor in the save: a boot id, a
 * reading of the boot clock, the game's time then and, in some saves, the date. The fixture writes
 * a save with a chosen anchor, restarts the app and reads the time it settled on. Other cases let
 * the app write its own anchor and move the date, the boot clock and the frames apart to see which
 * of them counts.
 */
#include "app/save/GameClock.h"
#include "app/save/PlayerPrefsEx.h"
#include "app/util/DateTime.h"
#include "app/util/Utils.h"
#include "engine/core/Time.h"
#include "engine/platform/DurableFile.h"
#include "support/AppTest.h"

namespace keld {
namespace {

/// The game's time as the save's anchor gives it at a start.
class GameClockTest : public AppTest {
protected:
    /// Starts again on a save that holds just this anchor, written as JSON.
    int64_t StartOn(const std::string& anchor) {
        // The save is written between two starts, so that the second one reads it and nothing of
        // the first remains in it.
        Restart();
        DurableFile(Folders::UserData() + "/save.dat")
            .Write(fmt::format(R"({{"{}":{}}})", GameClock::kSaveKey, anchor));
        RestartApp();
        return GameClock::Now();
    }

    static std::string Anchor(const std::string& bootId, int64_t bootMs, int64_t gameMs) {
        return fmt::format(R"({{"bootId":"{}","bootMs":{},"gameMs":{}}})", bootId, bootMs, gameMs);
    }
    /// With the calendar that the boot kept.
    static std::string Anchor(const std::string& bootId, int64_t bootMs, int64_t gameMs, int64_t dateMs) {
        return fmt::format(R"({{"bootId":"{}","bootMs":{},"gameMs":{},"dateMs":{}}})", bootId, bootMs, gameMs, dateMs);
    }
};

TEST_F(GameClockTest, EveryWriteKeepsTheAnchorOfThisMoment) {
    RunFor(2);
    PlayerPrefsEx::SetString("any", "value");
    const GameClock::Anchor kept = PlayerPrefsEx::GetObject<GameClock::Anchor>(GameClock::kSaveKey).value();
    EXPECT_EQ(kept.bootId, BootClock::Id());
    EXPECT_EQ(kept.bootMs, BootClock::Ms());
    EXPECT_EQ(kept.gameMs, GameClock::Now());
}

TEST_F(GameClockTest, AnAnchorGoesOnInItsBootAndElseTheDateCountsWhereItLiesAheadOfItsCalendar) {
    // Puts time on the boot clock, so that the readings taken 5000 ms back below aren't negative;
    // a negative one doesn't count as this boot.
    LetTimePass(100);
    const int64_t date = Utils::TimestampNow();
    const std::string boot = BootClock::Id().value();
    const int64_t bootMs = BootClock::Ms().value();
    constexpr int64_t kHourMs = 3600 * 1000;
    // In the same boot, the game's time runs on by the boot clock, 5000 ms here, whatever the date
    // says. After a reboot, the date's lead over the saved calendar is added: with the game at +1
    // h and the calendar at -2 h, the result is +3 h. A date behind the calendar adds nothing.
    // Without a calendar, the later of the date and the game's time wins, and values outside the
    // calendar give way to the date.
    const struct {
        const char* name;
        std::string anchor;
        int64_t expected;
    } cases[] = {
        {"same boot, game time ahead", Anchor(boot, bootMs - 5000, date + kHourMs), date + kHourMs + 5000},
        {"same boot, game time behind", Anchor(boot, bootMs - 5000, date - kHourMs), date - kHourMs + 5000},
        {"same id, boot clock behind the reading: a reboot", Anchor(boot, bootMs + 5000, date - kHourMs), date},
        {"another boot, game time ahead", Anchor("other", 0, date + kHourMs), date + kHourMs},
        {"another boot, game time behind", Anchor("other", 0, date - kHourMs), date},
        {"no boot id saved", Anchor("", bootMs - 5000, date - kHourMs), date},
        {"a negative reading", Anchor(boot, -1, date + kHourMs), date + kHourMs},
        {"same boot, with a calendar", Anchor(boot, bootMs - 5000, date + kHourMs, date - kHourMs),
         date + kHourMs + 5000},
        {"another boot, the date ahead of the calendar", Anchor("other", 0, date + kHourMs, date - 2 * kHourMs),
         date + 3 * kHourMs},
        {"another boot, the date behind the calendar", Anchor("other", 0, date - kHourMs, date + kHourMs),
         date - kHourMs},
        {"another boot, a calendar past 9999: damaged", Anchor("other", 0, date - kHourMs, DateTime::kLastMs + 1),
         date},
        {"beyond the calendar: damaged", Anchor(boot, 0, std::numeric_limits<int64_t>::max()), date},
        {"2^62: damaged", Anchor(boot, 0, int64_t{1} << 62), date},
        {"past 9999: damaged", Anchor(boot, 0, DateTime::kLastMs + 1), date},
        {"before the calendar: damaged", Anchor(boot, bootMs, std::numeric_limits<int64_t>::min()), date},
    };
    for (const auto& [name, anchor, expected] : cases) EXPECT_EQ(StartOn(anchor), expected) << name;
}

TEST_F(GameClockTest, ADateThatTheCalendarCannotNameCreditsNothingAndTheGameTimeRunsOn) {
    constexpr int64_t kHourMs = 3600 * 1000;
    const int64_t date = Utils::TimestampNow();
    // In seconds: roughly 9500 years ahead and 2200 years back, which puts the date past year 9999
    // or before year 1.
    for (const double move : {3e11, -7e10}) {
        SCOPED_TRACE(move);
        WallClock::Advance(move);
        EXPECT_EQ(StartOn(Anchor("other", 0, date - kHourMs, date - 2 * kHourMs)), date - kHourMs);
        RunFor(2);
        EXPECT_EQ(GameClock::Now(), date - kHourMs + 2000);
        // The calendar stands where the save left it, run on by this boot's clock, for the next date to measure from.
        PlayerPrefsEx::SetString("any", "value");
        EXPECT_EQ(PlayerPrefsEx::GetObject<GameClock::Anchor>(GameClock::kSaveKey).value().dateMs,
                  date - 2 * kHourMs + 2000);
        EXPECT_EQ(StartOn(Anchor("other", 0, date - kHourMs)), date - kHourMs) << "a save from before the calendar";
        // Puts the date back, so that the next move starts from the date that the expected values
        // were built on.
        WallClock::Advance(-move);
    }
}

TEST_F(GameClockTest, AWhileWithoutTheBootClockCountsOnceByTheFrames) {
    const int64_t start = GameClock::Now();
    BootClock::SetUnreadable(true);
    RunFor(30);
    EXPECT_EQ(GameClock::Now(), start + 30000);
    // An anchor of this while reckons the boot clock by the frames.
    PlayerPrefsEx::SetString("any", "value");
    const GameClock::Anchor kept = PlayerPrefsEx::GetObject<GameClock::Anchor>(GameClock::kSaveKey).value();
    BootClock::SetUnreadable(false);
    EXPECT_EQ(kept.bootId, BootClock::Id());
    EXPECT_EQ(kept.bootMs, BootClock::Ms());
    RunFor(30);
    // Sixty seconds and not ninety: the first thirty, already counted by the frames, aren't
    // counted again once the boot clock can be read.
    EXPECT_EQ(GameClock::Now(), start + 60000);
    // A start goes on from that anchor, to within the boot clock's rounding to the millisecond.
    RestartApp();
    EXPECT_NEAR(GameClock::Now(), start + 60000, 1);
}

TEST_F(GameClockTest, WhatATimeServerCreditedNoRebootCreditsAgain) {
    constexpr int64_t kHourMs = 3600 * 1000;
    // The date was an hour behind at this boot's start; a server puts the game's time right, and the player the date.
    const int64_t start = GameClock::Now();
    GameClock::Reach(start + kHourMs);
    PlayerPrefsEx::SetString("any", "value");
    WallClock::Advance(3600);
    BootClock::Reboot();
    LetTimePass(8 * 3600);
    RestartApp();
    // One hour from the server and eight hours switched off make nine. Counting the hour by which
    // the player moved the date as well would make ten.
    EXPECT_EQ(GameClock::Now(), start + 9 * kHourMs);
}

TEST_F(GameClockTest, AnUnreadableAnchorIsLoggedAndTheDateTakesItsPlace) {
    EXPECT_EQ(StartOn(R"("not an anchor")"), Utils::TimestampNow());
    EXPECT_TRUE(LoggedError(GameClock::kSaveKey));
}

TEST_F(GameClockTest, WithoutABootClockTheGameRunsOnByTheFrames) {
    BootClock::SetUnreadable(true);
    // The anchor is of another boot, so the start takes the date. From then on the frames count,
    // and moving the date back an hour changes nothing.
    const int64_t start = StartOn(Anchor("other", 0, 0));
    WallClock::Advance(-3600);
    RunFor(2);
    EXPECT_EQ(GameClock::Now(), start + 2000);
    PlayerPrefsEx::SetString("any", "value");
    EXPECT_EQ(PlayerPrefsEx::GetObject<GameClock::Anchor>(GameClock::kSaveKey).value().bootId, "");
    BootClock::SetUnreadable(false);
}

}  // namespace
}  // namespace keld
