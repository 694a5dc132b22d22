/*
 * Covers what a user can claim day by day: the sign-in, task and round rewards, the idle reward,
 * extra stamina and train events. The tests follow one claim through its stages, from refused to
 * granted to used up, and check after each that only a granted claim changes what the user holds.
 * Limits and progress are kept in the user data between the calls.
 */
#include "model/SmallGameTest.h"

namespace keld {
namespace {

using DailyTest = SmallGameTest;

TEST_F(DailyTest, SigningInWorksOnceADay) {
    ApiHelper::SignIn(Reply());
    EXPECT_TRUE(Done("Gold:1 Diamond:2"));
    EXPECT_EQ(Emitted(Constant::MSG_NOTIFY_SIGN_RECIEVE), 1);
    ApiHelper::SignIn(Reply());
    EXPECT_TRUE(Refused("Daily Check In Done"));
}

TEST_F(DailyTest, ATasksPointsAreGrantedUnshownAndEarnTheRoundReward) {
    const std::string taskID = TaskID(TaskType::WatchAd);
    ApiHelper::ReceiveChallengeTaskReward(taskID, Reply());
    EXPECT_TRUE(Refused("Task Incomplete"));
    ApiHelper::ReceiveChallengeTaskRoundReward("Round", Reply());
    EXPECT_TRUE(Refused("Complete More Tasks"));

    GameFunction::ExecTaskEvent(TaskType::WatchAd, 100);
    ApiHelper::ReceiveChallengeTaskReward(taskID, Reply());
    // The answer lists the gold alone. The 10 points that come with it are granted without being
    // shown, and they are what lets the round reward through next.
    EXPECT_TRUE(Done("Gold:50"));
    ApiHelper::ReceiveChallengeTaskReward(taskID, Reply());
    EXPECT_TRUE(Refused("Reward Claimed"));
    ApiHelper::ReceiveChallengeTaskRoundReward("Round", Reply());
    EXPECT_TRUE(Done("Diamond:9"));
    // Claiming the round reward checks the points but does not spend them.
    EXPECT_EQ(Held("ChallengeRewardPoint"), 10);
    EXPECT_TRUE(User().mChallengeTaskRoundRewards.Get("Round"));
}

TEST_F(DailyTest, TheIdleRewardNeedsItsMinimumTimeAndItsAdClaimStamina) {
    SetConfig({{"TimeGoldReceiveMinTime", "0.5"}});
    SetConfig({{"HookCostPropCount", "5"}});
    // The minimum is given in hours: 0.5 is 1800 seconds, so 1799 falls one short.
    User().mOnHookCumulativeTime = 1800;
    ApiHelper::RececiveOnHookReward(1, 1799, GoodRuleType::Free, Reply());
    EXPECT_TRUE(Refused("Minimum Time Not Reached"));
    ApiHelper::RececiveOnHookReward(2, 1800, GoodRuleType::Ad, Reply());
    // Short of stamina, the claim ends without calling back, so there is no code, and the time
    // saved up is kept.
    EXPECT_EQ(mCode, std::nullopt);
    EXPECT_EQ(User().mOnHookCumulativeTime, 1800);

    Give({{"Physical", 5}});
    ApiHelper::RececiveOnHookReward(2, 1800, GoodRuleType::Ad, Reply());
    // Half an hour is worth 300 gold, which the factor 2 doubles.
    EXPECT_TRUE(Done("Gold:600"));
    EXPECT_EQ(TakeReported(), "+600 hangeup_ad_reward");
    EXPECT_EQ(Held("Physical"), 0);
    EXPECT_EQ(User().mOnHookCumulativeTime, 0);
}

TEST_F(DailyTest, EachWayToStaminaHasItsOwnDailyLimit) {
    using enum RewardRecieveType;
    // Refused for lack of diamonds, this try does not count towards the limit: three exchanges
    // still succeed below.
    ApiHelper::RecieveCommomPropReward(AdRewardType::Physical, PropChange, Reply());
    EXPECT_TRUE(Refused("PropNoEnoughDialog(Diamond)"));
    Give({{"Diamond", 100}});
    const struct {
        RewardRecieveType way;
        int times;
        const char* goods;
        const char* tip;
    } ways[] = {{Free, 1, "Physical:5", "no free count"},
                {Ad, 2, "Physical:6", "no ad count"},
                {PropChange, 3, "Physical:7", "no count"}};
    // Using up one way leaves the next untouched, so the limits are counted apart.
    for (const auto& [way, times, goods, tip] : ways) {
        for (int i = 0; i < times; ++i) {
            ApiHelper::RecieveCommomPropReward(AdRewardType::Physical, way, Reply());
            EXPECT_TRUE(Done(goods));
        }
        ApiHelper::RecieveCommomPropReward(AdRewardType::Physical, way, Reply());
        EXPECT_TRUE(Refused(tip));
    }
    // Three exchanges at 20 diamonds each leave 100 - 60 = 40.
    EXPECT_EQ(Held("Diamond"), 40);
}

TEST_F(DailyTest, OnlyACarEventsPaidChoiceSpendsAPoint) {
    User().mTrainEventInfos = {{-5, {}}, {-6, {}}};
    User().mTrainEventPointCount = 2;
    ApiHelper::ExectTrainEvent(-5, 1, false);
    ApiHelper::ExectTrainEvent(-6, 2, true);
    // Two events have run, but one point of the two is gone.
    EXPECT_EQ(User().mTrainEventPointCount, 1);
    // A point is still left, so the repeated event is not refused for want of one.
    ApiHelper::ExectTrainEvent(-5, 1, false, Reply());
    EXPECT_TRUE(Refused());
}

}  // namespace
}  // namespace keld
