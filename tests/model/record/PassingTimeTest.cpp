/*
 * Moves the test clock and checks what renews, recovers or runs out in the player record. Time
 * passes in two ways: Play runs the game second by second, while LetTimePass moves the clock
 * alone, after which a tick, a new-day message or a restart makes the game notice. Many expected
 * numbers rest on the start at Wednesday noon and on the features opened by the fixture. Where a
 * feature works both in play and away, the tests put the two side by side or one after the other
 * and expect them to add up alike.
 */
#include "model/UntrustedClock.h"
#include "model/rules/common/TimeTexts.h"
#include "support/Found.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

/// A player in chapter 5, with every timed feature open. The test clock starts on a Wednesday at noon.
class PassingTimeTest : public ModelTest {
protected:
    PassingTimeTest() {
        SetClockTuning(2);
        for (const char* feature :
             {"FunctionSign", "FunctionSevenDayTask", "FunctionHangUp", "FunctionEvent", "FunctionBattlePass"}) {
            SetUnlock(feature, 2);
        }
        // At chapter 5 only event 7 can come: its upper bound counts as inside, while the lower
        // bound of event 8, also 5, does not.
        SetTable("CarEvent", "BubbleId|TriggerWeight|UnlockMinChapterID|UnlockMaxChapterID", {"7|1|0|5", "8|9|5|9"});
        OpenFeatures();
        User().mChapterID = 5;
    }

    // Passed to RestartGame by the tests that restart, so that the switches are on again for the
    // new start.
    static void OpenFeatures() {
        OpenClockFeatures();
        Remote().mRemoteConfigBattlePass.DailyTaskFunctionSwitch = true;
    }

    static void AnnounceNewDay() { MessageManager::Instance().EmitMessage(CommonEventType::COMMON_EVENT_REFLASH_DATA); }

    // Announces the new day once, however many days pass, so a jump of six days gives one reset,
    // on the weekday it ends on.
    static void PassDays(int days) {
        LetTimePass(static_cast<double>(days * kDay));
        AnnounceNewDay();
    }

    // Returns a reference into the record, through which tests also set the count. The record must
    // hold at least one weekly gift.
    static int& WeeklyGiftBuys() { return User().mShopGiftInfoDic[ShopGiftType::WeekGift].begin()->second.buyCount; }
};

TEST_F(PassingTimeTest, MidnightReopensTheDailyClaims) {
    User().SignIn();
    User().WatchAd();
    User().HookAd(1);
    User().ReciveVipDayReward(VipType::Free);
    User().RecievePropReward(AdRewardType::Physical, RewardRecieveType::Free);
    // Day index 3 is still within the three days, so its claim reopens at midnight; index 4 means
    // that the gift has run out, and its mark stays.
    User().mThreeDayGiftInfos = {{"running", {"running", 3, true}}, {"done", {"done", 4, true}}};
    const std::string dailyGift = User().FirstShopGift(ShopGiftType::DialyGift)->shopID;
    User().BuyShopGift(ShopGiftType::DialyGift, dailyGift);

    // Noon plus 12 hours less 90 seconds is 23:58:30. The first 61 seconds of play end at
    // 23:59:31, the next 60 at 00:00:31.
    LetTimePass(12 * kHour - 90);
    Play(61);
    EXPECT_TRUE(User().mIsSignIn) << "it is 23:59";
    Play(60);

    EXPECT_FALSE(User().mIsSignIn);
    EXPECT_EQ(User().mSignInIndex, 2);
    EXPECT_EQ(User().mChallengeTaskDayIndex, 2);
    EXPECT_EQ(User().mDayAdCount + User().mHookAdCount, 0);
    // The total of watched ads is not a daily count, so it outlives the reset that clears the two
    // others.
    EXPECT_EQ(User().mWatchAdCount, 1);
    EXPECT_EQ(User().mVipInfoDic.Get(VipType::Free).dayRewardSign, 0);
    EXPECT_TRUE(User().mAdRewardInfoDic.Empty());
    EXPECT_FALSE(User().mThreeDayGiftInfos.Get("running").isSigin);
    EXPECT_TRUE(User().mThreeDayGiftInfos.Get("done").isSigin);
    EXPECT_EQ(Found(User().FindShopGift(ShopGiftType::DialyGift, dailyGift)).buyCount, 0);
}

TEST_F(PassingTimeTest, ALongAbsenceIsOneReset) {
    User().SetProp("Physical", 0);
    Save();
    RestartGame(10 * kDay, OpenFeatures);
    Play(121);
    // Ten days away move the round by one day, from 1 to 2. Stamina stops at its full 30 and idle
    // time at its cap of two hours.
    EXPECT_EQ(User().mChallengeTaskDayIndex, 2);
    EXPECT_EQ(Held("Physical"), 30);
    EXPECT_EQ(User().mOnHookCumulativeTime, 2 * kHour);
}

TEST_F(PassingTimeTest, WithTimeServersOnAndNoneAnsweringTheDayRenewsAndTimeCountsAtOnce) {
    WeeklyGiftBuys() = 1;
    User().SetProp("Physical", 0);
    Save();
    // Declared outside the callback so that the clock stays untrusted until the test ends, not
    // just during the start.
    std::optional<UntrustedClock> untrusted;
    RestartGame(5 * kDay, [&] {
        OpenFeatures();
        untrusted.emplace();
    });
    ASSERT_FALSE(WorldTimeManager::Instance()->IsWorldTimeSafe());
    // Five days after Wednesday noon is a Monday, so the weekly gifts renew along with the day.
    EXPECT_EQ(User().mChallengeTaskDayIndex, 2);
    EXPECT_EQ(WeeklyGiftBuys(), 0);
    EXPECT_EQ(Held("Physical"), 30);
    EXPECT_EQ(User().mOnHookCumulativeTime, 2 * kHour);
    EXPECT_EQ(GameFunction::ShowWeekEndSeasonTimeSpan(), "6d11h");

    User().SetProp("Physical", 0);
    User().mOnHookCumulativeTime = 0;
    Play(600);
    // One point of stamina takes 300 seconds, so 600 seconds give 2.
    EXPECT_EQ(Held("Physical"), 2) << "ten minutes of play";
    EXPECT_EQ(User().mOnHookCumulativeTime, 600);
    // A check-in made after the reset shows whether the day is renewed a second time: that would
    // clear it and move the round to day 3.
    User().SignIn();
    Play(60);
    EXPECT_EQ(User().mChallengeTaskDayIndex, 2);
    EXPECT_TRUE(User().mIsSignIn);
}

TEST_F(PassingTimeTest, WeeklyGiftsRenewOnceAndOnlyOnAMonday) {
    WeeklyGiftBuys() = 1;
    // Six days after Wednesday is a Tuesday, and no reset ran on the Monday between. Six more days
    // end on a Monday, when the renewal is due.
    PassDays(6);
    EXPECT_EQ(WeeklyGiftBuys(), 1) << "Monday was missed";
    PassDays(6);
    EXPECT_EQ(WeeklyGiftBuys(), 0);
    WeeklyGiftBuys() = 1;
    // A second reset on the same Monday must not give the purchases back again.
    User().RefreshNextDayData();
    EXPECT_EQ(WeeklyGiftBuys(), 1);
}

TEST_F(PassingTimeTest, AChallengeRoundWaitsOnItsLastDayForEveryReward) {
    User().SetProp(Constant::ChallengeTaskRewardPoint, 40);
    for (auto& [id, task] : User().mAllChallengeTaskInfos) task.taskStatus = TaskStatus::Received;
    // With all tasks received, only the unclaimed round rewards hold the round back. Nine days
    // from day 1 would lead to day 10, but the index waits at 7.
    for (int day = 0; day < 9; ++day) PassDays(1);
    EXPECT_EQ(User().mChallengeTaskDayIndex, 7);

    for (const auto& id : User().mChallengeTaskRoundRewards.Keys()) User().ReceiveChallengeTaskRoundReward(id);
    PassDays(1);
    EXPECT_EQ(User().mChallengeTaskDayIndex, 1);
    EXPECT_EQ(User().mChallengeTaskRoundIndex, 2);
    EXPECT_EQ(Held(Constant::ChallengeTaskRewardPoint), 0);
    EXPECT_EQ(User().mAllChallengeTaskInfos.First()->second.taskStatus, TaskStatus::Pending);
    EXPECT_FALSE(User().mChallengeTaskRoundRewards.First()->second);
}

TEST_F(PassingTimeTest, ANewSeasonClearsScoreAndClaimsButNotTheBoughtPass) {
    SetTable("ShopFunds", "UniqID|ShopID|FundsType", {"s1|pass|3"});
    // The season length comes from the gift that the fund's ShopID names: `pass` renews after 3
    // days. Two days therefore leave the score alone and the third clears it.
    AddRows("ShopGift", "GiftID|RefreshDayCount", {"pass|3"});
    User().StartFoundsTime();
    User().BuyFund("pass");
    User().RecieveFreeFund(FundsType::Score, "s1");
    User().SetProp(Constant::TaskScore, 250);

    PassDays(2);
    EXPECT_EQ(Held(Constant::TaskScore), 250);
    PassDays(1);
    EXPECT_EQ(Held(Constant::TaskScore), 0);
    EXPECT_TRUE(User().mFundsInfoDic.Empty());
    EXPECT_TRUE(User().mBuyFundsDic.Contains("pass"));
    EXPECT_EQ(User().mBattlePassTimeSpan, GameFunction::TimestampNow());

    SetTable("ShopFunds", "", {});
    User().SetProp(Constant::TaskScore, 250);
    PassDays(3);
    EXPECT_EQ(Held(Constant::TaskScore), 250) << "a pass without steps has no season to end";
}

TEST_F(PassingTimeTest, StaminaAndEventPointsRecoverAlikeInPlayAndAway) {
    struct Case {
        int64_t seconds, stamina, staminaWait, points, pointWait;
    };
    // Stamina waits 100 s, then 300 s per point: after 100 s it is 29, at 400 s it reaches the
    // full 30 and the wait stays at 300. Event points come at 10 s and then each 60 s: in 100 s at
    // 10 and 70, leaving 30 to wait; in 500 s the fifth comes at 250 and the limit stops the rest.
    for (const Case& c : {Case{5, 28, 95, 0, 5}, {100, 29, 300, 2, 30}, {500, 30, 300, 5, 60}}) {
        for (bool isAway : {false, true}) {
            SCOPED_TRACE(fmt::format("{} s, away: {}", c.seconds, isAway));
            User().SetProp("Physical", 28);
            User().mPhysicalRecoveryDownTime = 100;
            User().mTrainEventPointCount = 0;
            User().mTrainEventPointDownTime = 10;
            isAway ? User().UpdateOffLineData(c.seconds) : Play(static_cast<int>(c.seconds));
            EXPECT_EQ(Held("Physical"), c.stamina);
            EXPECT_EQ(User().mPhysicalRecoveryDownTime, c.staminaWait);
            EXPECT_EQ(User().mTrainEventPointCount, c.points);
            EXPECT_EQ(User().mTrainEventPointDownTime, c.pointWait);
        }
    }
}

TEST_F(PassingTimeTest, CarEventsOfTheChapterGatherUpToTheLimit) {
    User().mTrainEventTriggerDownTime = 10;
    Play(10);
    ASSERT_EQ(User().mTrainEventInfos.Size(), 1);

    // One event is there already, so those at 10 and 110 s fill the limit of three. The wait then
    // stands at its full 100 s instead of running on.
    User().mTrainEventTriggerDownTime = 10;
    User().UpdateOffLineData(250);
    EXPECT_EQ(User().mTrainEventInfos.Size(), 3);
    EXPECT_EQ(User().mTrainEventTriggerDownTime, 100);

    // An id of -1 removes all events. Three new ones come within the 250 s, and the next would be
    // due at 310 s, which leaves 60.
    User().RemoveTrainEvent(-1);
    User().mTrainEventTriggerDownTime = 10;
    User().UpdateOffLineData(250);
    EXPECT_EQ(User().mTrainEventInfos.Size(), 3);
    EXPECT_EQ(User().mTrainEventTriggerDownTime, 60) << "the events came at 10, 110 and 210 s";
    for (const auto& [uid, event] : User().mTrainEventInfos) EXPECT_EQ(event.eventID, 7);

    User().RemoveTrainEvent(-1);
    User().mEventWatchAdCount = 10;
    User().UpdateOffLineData(250);
    EXPECT_TRUE(User().mTrainEventInfos.Empty()) << "the day's ads are used up";
}

TEST_F(PassingTimeTest, ANewCarEventNeverTakesTheIdOfASavedOne) {
    // Events are keyed by their id. If numbering began anew after a restart, the second event
    // would replace the first and the size would stay at 1.
    for (int run = 0; run < 2; ++run) {
        User().AddTrainEvent();
        Save();
        RestartGame(0, OpenFeatures);
    }
    EXPECT_EQ(User().mTrainEventInfos.Size(), 2);
}

TEST_F(PassingTimeTest, TimeAwaySkipsCarEventsWithoutACoolDown) {
    // An empty or zero period cannot be divided into the time away, so points and events are
    // skipped; idle time has to be counted all the same.
    SetConfig({{"EventPointCD", ""}, {"EventTriggerCD", "0"}});
    User().UpdateOffLineData(250);
    EXPECT_TRUE(LoggedError("EventTriggerCD"));
    EXPECT_EQ(User().mTrainEventPointCount + User().mTrainEventInfos.Size(), 0);
    EXPECT_EQ(User().mOnHookCumulativeTime, 250);
}

TEST_F(PassingTimeTest, IdleTimeCollectsFromItsChapterUpToTheCap) {
    User().mChapterID = 1;
    Play(3);
    User().UpdateOffLineData(100);
    EXPECT_EQ(User().mOnHookCumulativeTime, 0);

    User().mChapterID = 2;
    // Two seconds short of the cap, so the five seconds of play must stop at 7200 and not reach
    // 7203.
    User().UpdateOffLineData(2 * kHour - 2);
    Play(5);
    EXPECT_EQ(User().mOnHookCumulativeTime, 2 * kHour);
}

TEST_F(PassingTimeTest, ATickHeldUpForOverFiveSecondsCountsAsTimeAway) {
    // With the second of play the tick comes after 5 s, which still counts as one. The next one
    // comes after 6 s and counts in full, 1 + 6 = 7. A clock set back by an hour again gives one
    // second and takes nothing away.
    LetTimePass(4);
    Play(1);
    EXPECT_EQ(User().mOnHookCumulativeTime, 1);
    LetTimePass(5);
    Play(1);
    EXPECT_EQ(User().mOnHookCumulativeTime, 7);
    EXPECT_EQ(Running().mEventCD, 0);
    WallClock::Advance(-kHour);
    Play(1);
    EXPECT_EQ(User().mOnHookCumulativeTime, 8);
}

TEST_F(PassingTimeTest, TheSingleStepsOfTrialCheckInAndFundEachMarkTheRecord) {
    // Clears the flag before the step, so that the answer speaks of this step alone and not of an
    // earlier change.
    const auto marks = [](const std::function<void()>& step) {
        User().mDataIsChanged = false;
        step();
        return User().mDataIsChanged;
    };
    User().mMultSpeedTrailAdCount = 0;
    User().mMultSpeedTrailTimer = 10;
    EXPECT_FALSE(marks([] { User().UpdateTimeMultTrail(); })) << "no trial is running";
    User().mMultSpeedTrailAdCount = 1;
    EXPECT_TRUE(marks([] { User().UpdateTimeMultTrail(); }));
    EXPECT_TRUE(marks([] { User().UpdateOfflineTimeMultTrail(30); }));
    // The trial timer counts upwards: 10, one second of play and 30 seconds away make 41.
    EXPECT_EQ(User().mMultSpeedTrailTimer, 41);

    EXPECT_TRUE(marks([] { User().RefreshMultSpeedTrail(); }));
    EXPECT_EQ(User().mMultSpeedTrailAdCount, 0);
    User().mIsSignIn = true;
    EXPECT_TRUE(marks([] { User().ClearSignInData(); }));
    EXPECT_FALSE(User().mIsSignIn);
    EXPECT_TRUE(marks([] { User().RefreshFund(); }));
}

TEST_F(PassingTimeTest, TheAdCoolDownOfABoxRunsOnlyWhileAnAdIsNext) {
    SetTable("ShopBuyRule", "GoodsID|ExclusivePropID|ExclusivePropCounts|LimitUseExclusivePropCount|AdCount|AdInterval",
             {"box|key|1|-1|2|60"});
    User().ChangeGoodRuleInfo("box", GoodRuleType::Ad);
    Play(10);
    User().SetProp("key", 1);
    Play(10);
    // The opening set 60 s, and the first ten seconds brought it to 50. While a key is held the
    // next opening would use the key, so the wait stands still.
    EXPECT_EQ(User().mGoodRuleInfoDic.Get("box").adCD, 50);
    User().SetProp("key", 0);
    User().UpdateOffLineData(500);
    EXPECT_EQ(User().mGoodRuleInfoDic.Get("box").adCD, 0);
}

TEST_F(PassingTimeTest, TheSuitRotatesAndKeepsOnlyAnEarnedChoice) {
    SetConfig({{"EquipGroupRefreshDay", "3"}, {"SAutoEquipMinCount", "50"}});
    SetTable("EquipGroup", "SuitId", {"a", "b", "c"});
    Play(1);
    EXPECT_EQ(User().mEquipSuitID, "a");
    // The suit changes after three days in both rounds. A count of 50 meets SAutoEquipMinCount and
    // is kept, 49 falls to 0, and the other counter is cleared either way.
    for (const auto& [opened, suit, kept] : {std::tuple{50, "b", 50}, {49, "c", 0}}) {
        User().mAutoEquipOpenBoxTimes = User().mSEquipOpenBoxTimes = opened;
        LetTimePass(3 * kDay);
        Play(2);
        EXPECT_EQ(User().mEquipSuitID, suit);
        EXPECT_EQ(User().mAutoEquipOpenBoxTimes, kept);
        EXPECT_EQ(User().mSEquipOpenBoxTimes, 0);
    }
}

}  // namespace
}  // namespace keld
