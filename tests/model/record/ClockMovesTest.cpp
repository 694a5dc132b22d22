#include "app/save/PlayerPrefsEx.h"
#include "app/save/ReflashDataManager.h"
#include "model/rules/common/TimeTexts.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

/// A player in chapter 5 with everything running that time away credits: stamina, the camp (whose cap lies beyond any
/// move here), event points, car events and an offer whose life outlasts ten years. The test clock starts on
/// Wednesday 2025-01-15 at noon, UTC.
class ClockMovesTest : public ModelTest {
protected:
    static constexpr int64_t kTenYears = 3650 * kDay;
    static constexpr int64_t kDayAndAHalf = kDay + kDay / 2;
    /// From the start to the last day of 1969.
    static constexpr int64_t kBefore1970 = kStartUnixMs / kMsPerSecond + kDay;
    static constexpr int64_t kOfferMinutes = 6'000'000;
    static constexpr int64_t kOfferLife = kOfferMinutes * 60;
    /// Beyond any move here.
    static constexpr int kCampHours = 1000000;

    ClockMovesTest() {
        SetClockTuning(kCampHours);
        for (const char* feature : {"FunctionSign", "FunctionHangUp", "FunctionEvent"}) SetUnlock(feature, 2);
        SetTable("CarEvent", "BubbleId|TriggerWeight|UnlockMinChapterID|UnlockMaxChapterID", {"7|1|0|9"});
        SetTable("ShopGiftPush", "ID|LimitDownTime", {fmt::format("timed|{}", kOfferMinutes)});
        OpenClockFeatures();
        User().mChapterID = 5;
        User().SetProp("Physical", 0);
        User().mPhysicalRecoveryDownTime = 300;
        User().mTrainEventPointDownTime = 60;
        User().mTrainEventTriggerDownTime = 100;
        User().mGiftPushInfos.Set("timed", {.giftID = "timed", .limitTime = kOfferLife});
        Save();
    }

    /// Moves the clock, starts the game again and plays two seconds, then saves.
    void Move(int64_t seconds) {
        RestartGame(seconds, OpenClockFeatures);
        Play(2);
        Save();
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
        const GiftPushInfo* offer = User().mGiftPushInfos.Find("timed");
        ASSERT_TRUE(offer);
        EXPECT_EQ(offer->limitTime, kOfferLife - seconds);
    }

    static int64_t Day() { return ReflashDataManager::DayOf(GameFunction::TimestampNow()); }
};

TEST_F(ClockMovesTest, EachMomentOfTheClockIsCreditedOnce) {
    constexpr int64_t kHour = 3600;
    struct Case {
        const char* name;
        std::vector<int64_t> moves;
        /// What the moves may credit beyond the two seconds played after each.
        int64_t credit;
    };
    const Case cases[] = {
        {"back an hour and forward again", {-kHour, kHour}, 0},
        {"forward an hour and back, then an hour passes", {kHour, -kHour, kHour}, kHour},
        {"back a day and a half and forward again", {-kDayAndAHalf, kDayAndAHalf}, 0},
        {"forward a day and a half, back and forward", {kDayAndAHalf, -kDayAndAHalf, kDayAndAHalf}, kDayAndAHalf},
        {"back a day and a half, then an hour passes there", {-kDayAndAHalf, kHour}, 0},
        {"back ten years and forward again", {-kTenYears, kTenYears}, 0},
        {"back ten years, then an hour passes there", {-kTenYears, kHour}, kHour},
        {"forward ten years, back and forward", {kTenYears, -kTenYears, kTenYears}, kTenYears},
        {"forward ten years and back, then an hour passes", {kTenYears, -kTenYears, kHour}, kTenYears + kHour},
        {"forward ten years and back twice", {kTenYears, -kTenYears, kTenYears, -kTenYears}, kTenYears},
        {"to before 1970 and back, then an hour passes", {-kBefore1970, kBefore1970, kHour}, kHour},
        {"to before 1970, then an hour passes there", {-kBefore1970, kHour}, kHour},
    };
    const DataModel start = User();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WallClock::UseVirtual(kStartUnixMs);
        UserModel::SetInstance(start);
        Save();
        for (int64_t move : c.moves) Move(move);
        ExpectCounted(c.credit + 2 * std::ssize(c.moves));
    }
}

TEST_F(ClockMovesTest, EveryCreditForTimeAwayFollowsTheCount) {
    SetTable("ShopBuyRule", "GoodsID|ExclusivePropID|ExclusivePropCounts|LimitUseExclusivePropCount|AdCount|AdInterval",
             {"box|key|1|-1|2|7200"});
    User().ChangeGoodRuleInfo("box", GoodRuleType::Ad);
    User().mMultSpeedTrailAdCount = 1;
    Keep();
    const auto expectCounted = [](int64_t seconds) {
        ExpectCounted(seconds);
        EXPECT_EQ(User().mGoodRuleInfoDic.Get("box").adCD, 7200 - seconds);
        EXPECT_EQ(User().mMultSpeedTrailTimer, seconds);
    };
    for (int flip = 0; flip < 3; ++flip) {
        Move(-3600);
        Move(3600);
    }
    expectCounted(12);
    Move(1800);
    expectCounted(1814);
}

TEST_F(ClockMovesTest, InPlayEverySecondCountsWhateverTheClockDoes) {
    WallClock::Advance(-3600);
    Play(10);
    WallClock::Advance(3600);
    Play(10);
    ExpectCounted(20);
    WallClock::Advance(-static_cast<double>(kTenYears));
    Play(10);
    WallClock::Advance(static_cast<double>(kTenYears));
    Play(10);
    ExpectCounted(40);
    // A gap of over 5 s between two seconds of play is time away.
    WallClock::Advance(600);
    Play(1);
    ExpectCounted(641);
}

TEST_F(ClockMovesTest, AfterATripYearsAheadAndBackEachRealDayRenewsOnce) {
    Move(kTenYears);
    Move(-kTenYears);
    const auto useTheDay = [] {
        User().mDailyFreeGetShopGiftCount = 1;
        User().mDayAdCount = 1;
        User().SignIn();
        Keep();
    };
    const auto isRenewed = [] {
        return User().mDailyFreeGetShopGiftCount == 0 && User().mDayAdCount == 0 && !User().mIsSignIn;
    };
    useTheDay();
    Move(0);
    Play(61);
    EXPECT_FALSE(isRenewed()) << "the trip's day was renewed, and the day of the return is none later";

    for (int day = 1; day <= 3; ++day) {
        SCOPED_TRACE(day);
        const int signIns = User().mSignInIndex;
        // The second day begins while the game runs, the others at a start.
        if (day == 2) {
            WallClock::Advance(static_cast<double>(kDay / 2 - 30));
            Play(61);
        } else {
            Move(kDay);
        }
        EXPECT_TRUE(isRenewed());
        EXPECT_EQ(ReflashDataManager::DayOf(User().mLoginReflashTime), Day());
        EXPECT_EQ(User().mSignInIndex, signIns + 1);
        useTheDay();
        Move(0);
        Play(61);
        EXPECT_FALSE(isRenewed()) << "once a day";
        if (day == 2) WallClock::Advance(static_cast<double>(kDay / 2));
    }
}

TEST_F(ClockMovesTest, WhatATripYearsAheadBeganHoldsNothingBackForYears) {
    SetTable("ShopFunds", "UniqID|ShopID|FundsType", {"s1|pass|3"});
    AddRows("ShopGift", "GiftID|RefreshDayCount", {"pass|3"});
    SetUnlock("FunctionBattlePass", 2);
    User().StartFoundsTime();
    ASSERT_TRUE(User().mBattlePassIsUnlock);
    Save();
    // To a Monday ten years ahead, which renews the weekly gifts and begins a season there.
    Move(kTenYears + 2 * kDay);
    Move(-kTenYears - 2 * kDay);
    const auto weeklyBuys = []() -> int& {
        return User().mShopGiftInfoDic[ShopGiftType::WeekGift].begin()->second.buyCount;
    };
    weeklyBuys() = 1;
    User().SetProp(Constant::TaskScore, 250);
    Keep();
    Move(5 * kDay);
    EXPECT_TRUE(GameFunction::IsMonday());
    EXPECT_EQ(weeklyBuys(), 0);
    EXPECT_EQ(Held(Constant::TaskScore), 250);
    for (int day = 0; day < 3; ++day) Move(kDay);
    EXPECT_EQ(Held(Constant::TaskScore), 0) << "the season that the trip began counts from the return";
}

TEST_F(ClockMovesTest, ARecordThatMissedTheStoresNewDayRenewsAtTheNextStart) {
    // As an older version left it after a trip ahead: the store began today afresh while the record did not listen.
    User().mLoginReflashTime = GameFunction::TimestampNow() + kTenYears * kMsPerSecond;
    User().mDailyFreeGetShopGiftCount = 1;
    Keep();
    Move(0);
    EXPECT_EQ(User().mDailyFreeGetShopGiftCount, 0);
    User().mDailyFreeGetShopGiftCount = 1;
    Keep();
    Move(0);
    EXPECT_EQ(User().mDailyFreeGetShopGiftCount, 1);
}

TEST_F(ClockMovesTest, ADayThatTheStoreBeginsAgainAfterARunCutShortRenewsNothingTwice) {
    const int64_t yesterday = GameFunction::TimestampNow();
    Move(kDay);
    User().mDailyFreeGetShopGiftCount = 1;
    Keep();
    // The record's save of the new day reached the disk, the daily store's did not.
    PlayerPrefsEx::DeleteKey(ReflashDataManager::REFLASH_DAYS_KEY);
    PlayerPrefsEx::SetString(ReflashDataManager::LASH_LOGIN_TIME_KYE, std::to_string(yesterday));
    Move(0);
    EXPECT_EQ(User().mDailyFreeGetShopGiftCount, 1);
    Move(kDay);
    EXPECT_EQ(User().mDailyFreeGetShopGiftCount, 0);
}

}  // namespace
}  // namespace keld
