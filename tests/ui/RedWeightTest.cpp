/*
 * Checks when a RedWeight shows its dot, for four of its types. Watch() builds one from an inline
 * template, and a test then changes the record and sends a message that makes it look again,
 * except for idle rewards, where passing time must be enough.
 */
#include "support/DialogTest.h"

namespace keld {
namespace {

class RedWeightTest : public DialogTest {
protected:
    void Watch(const std::string& type) {
        Template::Parse(fmt::format(R"(<Box class="RedWeight" mRedType="{}"><RedDot bind="mRedObj"/></Box>)", type))
            .Instantiate();
        Frames(1);
    }

    static bool IsRedAfter(const char* route) {
        MessageManager::Instance().EmitMessage(route);
        return IsShown("RedDot");
    }
};

TEST_F(RedWeightTest, VipWhileARunningCardIsUnclaimed) {
    // The free reward is claimed first, so that a later dot can come only from the monthly card.
    User().ReciveVipDayReward(VipType::Free);
    Watch("Vip");
    User().BuyVip(VipType::Month);
    EXPECT_FALSE(IsRedAfter(Constant::MSG_UPDATE_PROPS));
    LetTimePass(29 * kDay);
    EXPECT_TRUE(IsRedAfter(Constant::MSG_NOTIFY_BUY_VIP));
    // This makes 30 days since the purchase, and the card has run out.
    LetTimePass(kDay);
    EXPECT_FALSE(IsRedAfter(Constant::MSG_NOTIFY_BUY_VIP));
}

TEST_F(RedWeightTest, IdleRewardsWithinASecondOfFillingUp) {
    // This rules out the ad count as a reason, leaving the time filled up.
    User().mHookAdCount = 99;
    Watch("HangUp");
    EXPECT_FALSE(IsShown("RedDot"));
    User().mOnHookCumulativeTime = 9 * kDay;
    RunFor(1.1f);
    EXPECT_TRUE(IsShown("RedDot"));
}

TEST_F(RedWeightTest, TasksByTheFirstUnclaimedRewardOrAFinishedTask) {
    // With 20 points the small reward is within reach, but the big one comes first and needs 50,
    // so there is no dot until it is claimed.
    SetTable("SevenDayTaskReward", "Id|Round|RequirePoint", {"big|1|50", "small|1|10"});
    User().mAllChallengeTaskInfos.Clear();
    User().SetProp(Constant::ChallengeTaskRewardPoint, 20);
    Watch("SevenTask");
    EXPECT_FALSE(IsShown("RedDot"));
    User().mChallengeTaskRoundRewards.Set("big", true);
    EXPECT_TRUE(IsRedAfter(Constant::MSG_NOTIFY_SEVENETASK_RECIEVE));
    User().mChallengeTaskRoundRewards.Set("small", true);
    EXPECT_FALSE(IsRedAfter(Constant::MSG_NOTIFY_SEVENETASK_RECIEVE));
    User().mAllChallengeTaskInfos.Set("task", {"task", 1, TaskStatus::Completed});
    EXPECT_TRUE(IsRedAfter(Constant::MSG_NOTIFY_SEVENETASK_RECIEVE));
}

TEST_F(RedWeightTest, FundsOnlyOnceTheyAreOpen) {
    Remote().mRemoteConfigFunctionController.LevelFundSwitch = true;
    User().mChapterID = 9;
    SetUnlock(Constant::Function_Key_FunctionChapterFund, 9);
    Watch("AllFunds");
    EXPECT_FALSE(IsShown("RedDot"));
    SetUnlock(Constant::Function_Key_FunctionChapterFund, 1);
    EXPECT_TRUE(IsRedAfter(Constant::MSG_UPDATE_PROPS));
}

}  // namespace
}  // namespace keld
