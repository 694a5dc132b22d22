#include "app/save/GameClock.h"
#include "app/save/PlayerPrefsEx.h"
#include "app/save/ReflashDataManager.h"
#include "model/rules/common/TimeTexts.h"
#include "model/rules/shop/Vip.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

/// What happens between two starts of the game: the player sets the date (which lets no time pass), real time passes
/// while the game is closed, the machine starts again, the machine is off for a night (the date moves on by as much
/// and it starts again), or it starts again with a boot clock that cannot be read. Or, in the run after a start, the
/// boot clock cannot be read for a while.
enum class Step { Date, Pass, Reboot, Night, UnreadableBoot, Outage };
struct Move {
    Step step;
    int64_t seconds = 0;
};
constexpr Move Date(int64_t seconds) { return {Step::Date, seconds}; }
constexpr Move Pass(int64_t seconds) { return {Step::Pass, seconds}; }
constexpr Move Night(int64_t seconds) { return {Step::Night, seconds}; }
constexpr Move Outage(int64_t seconds) { return {Step::Outage, seconds}; }
constexpr Move kReboot{Step::Reboot};
constexpr Move kUnreadableBoot{Step::UnreadableBoot};

/// A player in chapter 5 with everything running that time credits: stamina, the camp (whose cap lies beyond any
/// move here), event points, car events, a box's ad cool-down, the speed-up trial, an offer whose life outlasts any
/// move here and a three-day starter offer, a monthly card, a battle-pass season of three days and the daily check-in.
/// The test clock starts on Wednesday 2025-01-15 at noon, UTC.
class ClockMovesTest : public ModelTest {
protected:
    static constexpr int64_t kTenYears = 3650 * kDay;
    static constexpr int64_t kYear = 365 * kDay;
    static constexpr int64_t kDayAndAHalf = kDay + kDay / 2;
    /// From the start to the last day of 1969.
    static constexpr int64_t kBefore1970 = kStartUnixMs / kMsPerSecond + kDay;
    static constexpr int64_t kOfferMinutes = 100'000'000;
    static constexpr int64_t kOfferLife = kOfferMinutes * 60;
    static constexpr int64_t kStarterLife = 3 * kDay;
    static constexpr int64_t kBoxCoolDown = 7200;
    static constexpr int64_t kSeasonDays = 3;
    static constexpr int64_t kScore = 250;
    /// Beyond any move here.
    static constexpr int kCampHours = 1000000;

    ClockMovesTest() {
        SetClockTuning(kCampHours);
        for (const char* feature : {"FunctionSign", "FunctionHangUp", "FunctionEvent", "FunctionBattlePass"}) {
            SetUnlock(feature, 2);
        }
        SetTable("CarEvent", "BubbleId|TriggerWeight|UnlockMinChapterID|UnlockMaxChapterID", {"7|1|0|9"});
        SetTable("ShopGiftPush", "ID|LimitDownTime",
                 {fmt::format("timed|{}", kOfferMinutes), fmt::format("starter|{}", kStarterLife / 60)});
        SetTable("ShopBuyRule",
                 "GoodsID|ExclusivePropID|ExclusivePropCounts|LimitUseExclusivePropCount|AdCount|AdInterval",
                 {fmt::format("box|key|1|-1|2|{}", kBoxCoolDown)});
        SetTable("ShopFunds", "UniqID|ShopID|FundsType", {"s1|pass|3"});
        AddRows("ShopGift", "GiftID|RefreshDayCount", {fmt::format("pass|{}", kSeasonDays)});
        OpenClockFeatures();
        User().mChapterID = 5;
        User().SetProp("Physical", 0);
        User().mPhysicalRecoveryDownTime = 300;
        User().mTrainEventPointDownTime = 60;
        User().mTrainEventTriggerDownTime = 100;
        User().mGiftPushInfos.Set("timed", {.giftID = "timed", .limitTime = kOfferLife});
        User().mGiftPushInfos.Set("starter", {.giftID = "starter", .limitTime = kStarterLife});
        User().ChangeGoodRuleInfo("box", GoodRuleType::Ad);
        User().mMultSpeedTrailAdCount = 1;
        User().BuyVip(VipType::Month);
        User().StartFoundsTime();
        User().SetProp(Constant::TaskScore, kScore);
        User().SignIn();
        Keep();
    }

    /// Makes the move, starts the game again and plays two seconds, then checks in and saves.
    void Make(Move move) {
        if (move.step == Step::UnreadableBoot) BootClock::SetUnreadable(true);
        if (move.step == Step::Date || move.step == Step::Night) WallClock::Advance(static_cast<double>(move.seconds));
        if (move.step == Step::Reboot || move.step == Step::Night) BootClock::Reboot();
        RestartGame(move.step == Step::Pass ? move.seconds : 0, OpenClockFeatures);
        if (move.step == Step::Outage) {
            BootClock::SetUnreadable(true);
            Play(static_cast<int>(move.seconds));
            BootClock::SetUnreadable(false);
        }
        Play(2);
        BootClock::SetUnreadable(false);
        // The trial would end with the day, and the check-in is what tells the renewals.
        User().mMultSpeedTrailAdCount = 1;
        User().SignIn();
        Keep();
    }

    /// Saves what a test wrote into the record's fields.
    static void Keep() {
        User().mDataIsChanged = true;
        Save();
    }

    /// What `seconds` of time counted, in play and away, give.
    static void ExpectCounted(int64_t seconds) {
        EXPECT_EQ(User().mOnHookCumulativeTime, seconds);
        EXPECT_EQ(Held("Physical"), std::min<int64_t>(30, seconds / 300));
        EXPECT_EQ(User().mTrainEventPointCount, std::min<int64_t>(5, seconds / 60));
        EXPECT_EQ(User().mTrainEventInfos.Size(), std::min<int64_t>(3, seconds / 100));
        EXPECT_EQ(User().mGoodRuleInfoDic.Get("box").adCD, std::max<int64_t>(0, kBoxCoolDown - seconds));
        const GiftPushInfo* offer = User().mGiftPushInfos.Find("timed");
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->limitTime, kOfferLife - seconds);
        EXPECT_EQ(User().mGiftPushInfos.Contains("starter"), seconds < kStarterLife) << "the starter offer";
        EXPECT_EQ(User().IsVipCardRunning(VipType::Month), seconds < 30 * kDay) << "the monthly card";
        EXPECT_EQ(Held(Constant::TaskScore), seconds < kSeasonDays * kDay ? kScore : 0) << "the battle-pass season";
    }

    static int64_t Day() { return ReflashDataManager::DayOf(GameFunction::TimestampNow()); }
};

TEST_F(ClockMovesTest, NoMoveOfTheDateCreditsMoreThanAnAbsenceAsLong) {
    constexpr int64_t kFortyDays = 40 * kDay, kThreeWeeks = 21 * kDay;
    /// A night with the machine off, and a day of it on.
    constexpr int64_t kNight = 16 * kHour, kDayOn = 8 * kHour;
    /// To 2099, and to a year past 9999 and before the year 1, which the game cannot hold.
    constexpr int64_t kTo2099 = 2333966400, kPast9999 = 290000000000, kBeforeYearOne = 63900000000;
    struct Case {
        const char* name;
        std::vector<Move> moves;
        /// What the moves may credit beyond the two seconds played after each.
        int64_t credit;
        /// The daily renewals that they may bring.
        int days;
    };
    std::vector<Case> cases = {
        // Within one boot the date gives and takes nothing.
        {"date back an hour and forward again", {Date(-kHour), Date(kHour)}, 0, 0},
        {"date forward an hour and back", {Date(kHour), Date(-kHour)}, 0, 0},
        {"date forward a day and a half, back and forward",
         {Date(kDayAndAHalf), Date(-kDayAndAHalf), Date(kDayAndAHalf)},
         0,
         0},
        {"date back 33 days and 5 hours forward, twice",
         {Date(-2869200), Date(18000), Date(-2869200), Date(18000)},
         0,
         0},
        {"date back 40 days twice, then put right", {Date(-kFortyDays), Date(-kFortyDays), Date(2 * kFortyDays)}, 0, 0},
        {"date forward ten years, back and forward", {Date(kTenYears), Date(-kTenYears), Date(kTenYears)}, 0, 0},
        {"date back ten years and forward again", {Date(-kTenYears), Date(kTenYears)}, 0, 0},
        {"date to before 1970 and back", {Date(-kBefore1970), Date(kBefore1970)}, 0, 0},
        {"date a year ahead and back", {Date(kYear), Date(-kYear)}, 0, 0},
        // Real time counts whatever the date says, and once however long the boot clock cannot be read.
        {"an hour passes", {Pass(kHour)}, kHour, 0},
        {"date back a day, then a day passes", {Date(-kDay), Pass(kDay)}, kDay, 1},
        {"date to before 1970, then an hour passes", {Date(-kBefore1970), Pass(kHour)}, kHour, 0},
        {"date three weeks ahead and put right, then 1, 5 and 15 days pass",
         {Date(kThreeWeeks), Date(-kThreeWeeks), Pass(kDay), Pass(5 * kDay), Pass(15 * kDay)},
         kThreeWeeks,
         3},
        {"the boot clock unreadable for half a minute in play", {Outage(30)}, 30, 0},
        {"the boot clock unreadable for ten minutes in play, then an hour passes",
         {Outage(600), Pass(kHour)},
         600 + kHour,
         0},
        // At a reboot, how far the date has moved on since the last save, by the date that its boot read at its start
        // and that boot's clock since, is time away; a date moved back at a reboot credits nothing and locks nothing.
        {"date an hour ahead, reboot", {Date(kHour), kReboot}, kHour, 0},
        {"date a day ahead, reboot", {Date(kDay), kReboot}, kDay, 1},
        {"a night", {Night(kNight)}, kNight, 1},
        {"date a day behind, reboot, then a day passes", {Date(-kDay), kReboot, Pass(kDay)}, kDay, 1},
        {"date a day behind, reboot, then a night", {Date(-kDay), kReboot, Night(kNight)}, kNight, 1},
        {"date before 1970, reboot, an hour passes", {Date(-kBefore1970), kReboot, Pass(kHour)}, kHour, 0},
        {"date three weeks ahead at a reboot, put right at the next, then a day passes",
         {Date(kThreeWeeks), kReboot, Date(-kThreeWeeks), kReboot, Pass(kDay)},
         kThreeWeeks + kDay,
         2},
        {"date three weeks ahead at a reboot, put right at the next, then a week of days and nights",
         {Date(kThreeWeeks), kReboot, Date(-kThreeWeeks), kReboot, Pass(kDayOn), Night(kNight), Pass(kDayOn),
          Night(kNight), Pass(kDayOn), Night(kNight), Pass(kDayOn), Night(kNight), Pass(kDayOn), Night(kNight),
          Pass(kDayOn), Night(kNight), Pass(kDayOn), Night(kNight)},
         kThreeWeeks + 7 * kDay,
         8},
        {"date in 2099 for a reboot, put right at the next, then two nights",
         {Date(kTo2099), kReboot, Date(-kTo2099), kReboot, Night(kNight), Night(kNight)},
         kTo2099 + 2 * kNight,
         2},
        // A date that the game cannot hold is no date: the game goes on from its saved time, crediting nothing.
        {"date past 9999 for a reboot, a day, put right at the next, then a night",
         {Date(kPast9999), kReboot, Pass(kDay), Date(-kPast9999), kReboot, Night(kNight)},
         kDay + kNight,
         2},
        {"date past 9999 for a night, then a night",
         {Date(kPast9999), Night(kNight), Date(-kPast9999), Night(kNight)},
         2 * kNight,
         1},
        {"date before the year 1 for a reboot, put right at the next",
         {Date(-kBeforeYearOne), kReboot, Date(kBeforeYearOne), kReboot},
         0,
         0},
        // A farm: the date back at one reboot and forward at the next gives what an absence as long would, once.
        {"date a day behind, reboot, put right, reboot", {Date(-kDay), kReboot, Date(kDay), kReboot}, kDay, 1},
        {"date back 40 days and reboot twice, then put right and reboot",
         {Date(-kFortyDays), kReboot, Date(-kFortyDays), kReboot, Date(2 * kFortyDays), kReboot},
         2 * kFortyDays,
         1},
        {"date ten years back, reboot, put right, reboot",
         {Date(-kTenYears), kReboot, Date(kTenYears), kReboot},
         kTenYears,
         1},
        {"date ten years ahead, reboot, back, reboot, ahead, reboot",
         {Date(kTenYears), kReboot, Date(-kTenYears), kReboot, Date(kTenYears), kReboot},
         2 * kTenYears,
         2},
        // Within a boot the date moves nothing that a reboot measures.
        {"date a day ahead and back, reboot", {Date(kDay), Date(-kDay), kReboot}, 0, 0},
        {"date a day back and forward, reboot", {Date(-kDay), Date(kDay), kReboot}, 0, 0},
        {"date a day back, reboot, forward and back, reboot",
         {Date(-kDay), kReboot, Date(kDay), Date(-kDay), kReboot},
         0,
         0},
        {"an unreadable boot clock: date an hour ahead, then back",
         {Date(kHour), kUnreadableBoot, Date(-kHour), kUnreadableBoot},
         kHour,
         0},
        // What a reboot credited, no start after it in that boot credits again, whether or not its clock can be read.
        {"date a day ahead, two starts, a reboot, a start", {Date(kDay), Pass(0), Pass(0), kReboot, Pass(0)}, kDay, 1},
        {"a night without a boot clock, an hour, then a night with it",
         {Date(kNight), kUnreadableBoot, Pass(kHour), Night(kNight)},
         2 * kNight + kHour,
         1},
    };
    // A date that runs three minutes a day fast or slow against the boot clock, over ten days of play and nights:
    // every night counts, and the game's time follows the date, once.
    for (const int64_t drift : {180, -180}) {
        std::vector<Move> days;
        for (int day = 0; day < 10; ++day) days.insert(days.end(), {Pass(kDayOn), Date(drift), Night(kNight)});
        cases.push_back({drift > 0 ? "a date fast on the boot clock" : "a date slow on the boot clock", days,
                         10 * (kDay + drift), 10});
    }
    // The date a day ahead at one reboot and back at the next, ten times: ten days, as ten days away would give.
    std::vector<Move> farm;
    for (int round = 0; round < 10; ++round) farm.insert(farm.end(), {Date(kDay), kReboot, Date(-kDay), kReboot});
    cases.push_back({"the date a day ahead at a reboot and back at the next, ten times", farm, 10 * kDay, 10});
    // A day ahead at each reboot, three times, then back by as much: each day of the calendar counts once per
    // reboot that finds it ahead of the last, so the second round's first reboot, two days behind, credits nothing.
    std::vector<Move> dayByDay;
    for (int round = 0; round < 2; ++round) {
        for (int day = 0; day < 3; ++day) dayByDay.insert(dayByDay.end(), {Date(kDay), kReboot});
        dayByDay.push_back(Date(-3 * kDay));
    }
    cases.push_back({"a day ahead at each of three reboots, then back, twice", dayByDay, 5 * kDay, 5});

    const DataModel start = User();
    const std::string startAnchor = PlayerPrefsEx::GetString(GameClock::kSaveKey);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallClock::UseVirtual(kStartUnixMs);
        BootClock::UseVirtual();
        BootClock::Reboot();
        PlayerPrefsEx::DeleteKey(GameClock::kSaveKey);
        PlayerPrefsEx::DeleteKey(ReflashDataManager::LASH_LOGIN_TIME_KYE);
        RestartGame(0, OpenClockFeatures);
        UserModel::SetInstance(start);
        Keep();
        for (const Move& move : c.moves) Make(move);
        ExpectCounted(c.credit + 2 * std::ssize(c.moves));
        EXPECT_EQ(User().mSignInIndex, 1 + c.days) << "the daily renewals";
    }
}

TEST_F(ClockMovesTest, InPlayOnlyRealTimeCounts) {
    for (int64_t move : {-kHour, kHour, -kTenYears, kTenYears, -kBefore1970, kBefore1970}) {
        WallClock::Advance(static_cast<double>(move));
        Play(10);
    }
    ExpectCounted(60);
    // A gap of over 5 s between two seconds of play is time away, as when the machine sleeps.
    LetTimePass(600);
    Play(1);
    ExpectCounted(661);
}

TEST_F(ClockMovesTest, TheDailyThingsRenewOnceADayWhateverTheDateDoes) {
    const auto useTheDay = [] {
        User().mDailyFreeGetShopGiftCount = 1;
        User().mDayAdCount = 1;
        User().SignIn();
        Keep();
    };
    const auto isRenewed = [] {
        return User().mDailyFreeGetShopGiftCount == 0 && User().mDayAdCount == 0 && !User().mIsSignIn;
    };
    // A day ahead and a minute of play, then back by 33 days, as often as the old kept days could be farmed.
    for (int step = 0; step < 40; ++step) {
        useTheDay();
        WallClock::Advance(step % 34 == 33 ? -33.0 * kDay : static_cast<double>(kDay));
        Play(61);
        ASSERT_FALSE(isRenewed()) << step;
    }
    EXPECT_EQ(User().mSignInIndex, 1);
    // Midnight comes while the game runs.
    LetTimePass(static_cast<double>(kDay / 2 - 30 - 40 * 61));
    Play(91);
    EXPECT_TRUE(isRenewed());
    EXPECT_EQ(ReflashDataManager::DayOf(User().mLoginReflashTime), Day());
    EXPECT_EQ(User().mSignInIndex, 2);
}

TEST_F(ClockMovesTest, ACardBoughtWithTheDateAheadLastsItsTerm) {
    User().mVipInfoDic.Remove(VipType::Month);
    WallClock::Advance(static_cast<double>(kTenYears));
    User().BuyVip(VipType::Month);
    WallClock::Advance(-static_cast<double>(kTenYears));
    Keep();
    RestartGame(29 * kDay);
    EXPECT_TRUE(User().IsVipCardRunning(VipType::Month));
    RestartGame(kDay);
    EXPECT_FALSE(User().IsVipCardRunning(VipType::Month));
}

TEST_F(ClockMovesTest, WhatASaveOfADateFarAheadStampedLocksNothing) {
    // As an older version saved it after a trip years ahead: stamps ahead of the date, and no anchor of the game's
    // time. The day's check lies where the date is.
    const int64_t ahead = GameFunction::TimestampNow() + kTenYears * kMsPerSecond;
    const int64_t left = GameFunction::TimestampNow();
    User().mVipInfoDic.Set(VipType::Month, {VipType::Month, ahead, 0});
    User().mBattlePassTimeSpan = ahead;
    User().mLastReflashTime = ahead;
    User().mLeftClockTime = left;
    Keep();
    PlayerPrefsEx::DeleteKey(GameClock::kSaveKey);
    const auto startAfter = [this](int64_t seconds) {
        RestartGame(seconds, OpenClockFeatures);
        Keep();
    };
    startAfter(0);
    Play(2);
    EXPECT_EQ(User().mOnHookCumulativeTime, 2) << "the count ahead credits nothing";
    Keep();
    startAfter(kHour);
    EXPECT_EQ(User().mOnHookCumulativeTime, kHour + 2) << "and holds nothing back";
    EXPECT_EQ(User().mLeftClockTime, left) << "kept as it was read";
    startAfter(kDay);
    EXPECT_EQ(Held(Constant::TaskScore), kScore);
    startAfter(29 * kDay);
    EXPECT_TRUE(User().IsVipCardRunning(VipType::Month)) << "the card runs its term from the first new day";
    startAfter(kDay);
    EXPECT_FALSE(User().IsVipCardRunning(VipType::Month));
    EXPECT_EQ(Held(Constant::TaskScore), 0) << "the season begun ahead counts from the first new day";
}

TEST_F(ClockMovesTest, ACardThatAnOlderSaveStampedAheadLastsNoLongerThanItsTerm) {
    // As an older version saved a card bought with the date ahead and then put right, without an anchor.
    const int64_t now = GameFunction::TimestampNow();
    const auto startAfter = [this](int64_t seconds) {
        RestartGame(seconds, OpenClockFeatures);
        Keep();
    };
    for (int64_t ahead : {kHour, kDay, 20 * kDay, kTenYears}) {
        SCOPED_TRACE(ahead);
        User().mVipInfoDic.Set(VipType::Month, {VipType::Month, now + ahead * kMsPerSecond, 0});
        Keep();
        PlayerPrefsEx::SetString(ReflashDataManager::LASH_LOGIN_TIME_KYE, std::to_string(now));
        PlayerPrefsEx::DeleteKey(GameClock::kSaveKey);
        WallClock::UseVirtual(kStartUnixMs);
        BootClock::Reboot();
        startAfter(kDay);
        startAfter(28 * kDay);
        EXPECT_TRUE(User().IsVipCardRunning(VipType::Month));
        startAfter(2 * kDay);
        EXPECT_FALSE(User().IsVipCardRunning(VipType::Month)) << "thirty days after the first new day";
    }
}

TEST_F(ClockMovesTest, AnOlderSaveLosesNoNightAfterItsFirstReboot) {
    // As an older version left it after the date stood three weeks ahead for a reboot and was put right: the game's
    // time three weeks ahead of the date, in an anchor without the calendar, or in a save without an anchor as the
    // day's last check.
    constexpr int64_t kThreeWeeks = 21 * kDay, kNight = 16 * kHour;
    const DataModel start = User();
    for (const bool hasAnchor : {true, false}) {
        SCOPED_TRACE(hasAnchor ? "an anchor without the calendar" : "no anchor");
        WallClock::UseVirtual(kStartUnixMs);
        BootClock::Reboot();
        PlayerPrefsEx::DeleteKey(GameClock::kSaveKey);
        RestartGame(0, OpenClockFeatures);
        UserModel::SetInstance(start);
        Keep();
        for (const Move& move : {Date(kThreeWeeks), kReboot, Date(-kThreeWeeks)}) Make(move);
        GameClock::Anchor older = PlayerPrefsEx::GetObject<GameClock::Anchor>(GameClock::kSaveKey).value();
        older.dateMs.reset();
        if (hasAnchor) PlayerPrefsEx::SetObject(GameClock::kSaveKey, older);
        if (!hasAnchor) PlayerPrefsEx::DeleteKey(GameClock::kSaveKey);
        const int64_t camp = User().mOnHookCumulativeTime;
        Make(Night(kNight));
        EXPECT_EQ(User().mOnHookCumulativeTime, camp + 2) << "the first night, with the date behind the game's time";
        Make(Night(kNight));
        EXPECT_EQ(User().mOnHookCumulativeTime, camp + 4 + kNight) << "the second, by the calendar of the first";
        Make(Night(kNight));
        EXPECT_EQ(User().mOnHookCumulativeTime, camp + 6 + 2 * kNight);
    }
}

TEST_F(ClockMovesTest, ASaveWithoutAnAnchorGoesOnFromItsLastCheckOfTheDay) {
    const int64_t now = GameFunction::TimestampNow();
    PlayerPrefsEx::SetString(ReflashDataManager::LASH_LOGIN_TIME_KYE, std::to_string(now + kHour * kMsPerSecond));
    PlayerPrefsEx::DeleteKey(GameClock::kSaveKey);
    WallClock::Advance(-static_cast<double>(kDay));
    RestartGame(0, OpenClockFeatures);
    EXPECT_EQ(GameFunction::TimestampNow(), now + kHour * kMsPerSecond);
    EXPECT_EQ(User().mSignInIndex, 1);
    Keep();
    RestartGame(kDay, OpenClockFeatures);
    EXPECT_EQ(User().mSignInIndex, 2);
}

TEST_F(ClockMovesTest, ARecordThatMissedTheStoresNewDayRenewsAtTheNextStart) {
    // As an older version left it after a trip ahead: the store began today afresh while the record did not listen.
    User().mLoginReflashTime = GameFunction::TimestampNow() + kTenYears * kMsPerSecond;
    User().mDailyFreeGetShopGiftCount = 1;
    Keep();
    RestartGame();
    EXPECT_EQ(User().mDailyFreeGetShopGiftCount, 0);
    User().mDailyFreeGetShopGiftCount = 1;
    Keep();
    RestartGame();
    EXPECT_EQ(User().mDailyFreeGetShopGiftCount, 1);
}

TEST_F(ClockMovesTest, ADayThatTheStoreBeginsAgainAfterARunCutShortRenewsNothingTwice) {
    const int64_t yesterday = GameFunction::TimestampNow();
    RestartGame(kDay);
    User().mDailyFreeGetShopGiftCount = 1;
    Keep();
    // The record's save of the new day reached the disk, the daily store's did not.
    PlayerPrefsEx::SetString(ReflashDataManager::LASH_LOGIN_TIME_KYE, std::to_string(yesterday));
    RestartGame();
    EXPECT_EQ(User().mDailyFreeGetShopGiftCount, 1);
    RestartGame(kDay);
    EXPECT_EQ(User().mDailyFreeGetShopGiftCount, 0);
}

}  // namespace
}  // namespace keld
