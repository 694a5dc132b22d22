/*
 * Plays through the battle operations of ApiHelper: starting a chapter, ending it won or lost,
 * doubling its reward and claiming its level boxes. Each test sets up the user, tables or config,
 * makes a call with Reply() and then checks the answer with Done or Refused, followed by the
 * user's state. Steps within a test build on one another, because progress and claimed rewards
 * carry over from call to call.
 */
#include "app/core/ConstantKeys.h"
#include "app/save/PlayerPrefsEx.h"
#include "model/SmallGameTest.h"

namespace keld {
namespace {

using BattleOperationsTest = SmallGameTest;

TEST_F(BattleOperationsTest, StartingNeedsAnOpenChapterAndItsStamina) {
    ApiHelper::StartBattle(2, true, Reply());
    EXPECT_TRUE(Refused("please complete the previous levels first"));
    ApiHelper::StartBattle(0, true, Reply());
    EXPECT_TRUE(Refused("not exist chapter data: 0"));
    // Give sets the amount held instead of adding to it: the 5 given further down replace these 4,
    // and a start that costs 5 then leaves 0.
    Give({{"Physical", 4}});
    ApiHelper::StartBattle(1, true, Reply());
    EXPECT_TRUE(Refused("Stamina not enough", ResultCode::kNoStamina));

    // With false the battle starts on 4 stamina and takes none, yet the task still counts the
    // usual 5.
    ApiHelper::StartBattle(1, false, Reply());
    EXPECT_TRUE(Done());
    EXPECT_EQ(Held("Physical"), 4);
    EXPECT_EQ(TaskProgress(TaskType::CosumeXPhysic), 5);

    Give({{"Physical", 5}});
    BattleChapterData data;
    ApiHelper::StartBattle(1, true, [&](int, const BattleChapterData& given) { data = given; });
    EXPECT_EQ(data.carID, "Starter");
    EXPECT_EQ(Held("Physical"), 0);
    // Two battles have started by now, which the OnceBattle task shows, but the retry count stands
    // at 1.
    EXPECT_EQ(User().mChapterRetryDic.Get(1), 1);
    EXPECT_EQ(TaskProgress(TaskType::OnceBattle), 2);
}

TEST_F(BattleOperationsTest, ClearingTheLastLevelAdvancesAndPaysTheFirstPassOnlyOnce) {
    ApiHelper::EndBattle(1, 3, true, 0, Reply());
    // Gold: 100 for the first pass, 10 + 20 for the levels and 1.5 a level, truncated.
    EXPECT_TRUE(Done("Gold:134 Diamond:7"));
    EXPECT_EQ(User().mChapterID, 2);
    EXPECT_EQ(User().mOnWarSkillIDs, std::vector<std::string>{"Fire"});
    EXPECT_EQ(Running().OpenDialogType, OpenDialogType::NewSkill);
    EXPECT_EQ(TaskProgress(TaskType::PassXChapter), 1);

    TakeReported();
    // Doubling pays the reward of a repeated clear, without the first pass. The 34.5 gold is
    // truncated before it is doubled, so the result is 2 x 34 = 68 and not 69.
    ApiHelper::RecieveMultBattleReward(1, 3, true, 1, Reply());
    EXPECT_TRUE(Done("Gold:68 Diamond:4"));
    EXPECT_EQ(TakeReported(), "+68 chapter_double_reward/1, +4 chapter_double_reward/1");
    ApiHelper::EndBattle(1, 3, true, 0, Reply());
    EXPECT_TRUE(Done("Gold:34 Diamond:2"));
    // Clearing chapter 1 again must not move the user on from chapter 2.
    EXPECT_EQ(User().mChapterID, 2);
    EXPECT_EQ(User().mChapterLevelID, 0);
}

// Compares the latest save with the one written just before it. Had the clear been stored in two
// writes, the earlier copy would already hold part of it, such as chapter 2 without the skill
// Fire.
TEST_F(BattleOperationsTest, ClearingAChapterIsKeptInOneWrite) {
    Settings().GAME_GUIDE_OFF = true;
    // Makes sure that a save from before the clear exists to compare with.
    ApiHelper::UpdateBattleSaveInfo(std::nullopt);
    ApiHelper::EndBattle(1, 3, true, 0, Reply());
    ASSERT_TRUE(Done("Gold:134 Diamond:7"));
    // A kill before that write leaves the chapter as it was, unpassed and unpaid, not passed without its rewards.
    const std::optional<DataModel> before = PlayerPrefsEx::GetPreviousObject<DataModel>(Constant::KEY_USER_SAVE_DATA);
    ASSERT_TRUE(before);
    EXPECT_EQ(before->mChapterID, 1);
    EXPECT_FALSE(before->mSkillInfoDic.Contains("Fire"));
    const std::optional<DataModel> after = PlayerPrefsEx::GetObject<DataModel>(Constant::KEY_USER_SAVE_DATA);
    ASSERT_TRUE(after);
    EXPECT_EQ(after->mChapterID, 2);
    EXPECT_TRUE(after->mSkillInfoDic.Contains("Fire"));
}

TEST_F(BattleOperationsTest, ALostRunKeepsItsBestLevelAndPaysTheLevelsCleared) {
    ApiHelper::EndBattle(1, 2, false, 0, Reply());
    // A loss at level 2 pays the 10 gold of the first level and 2 x 1.5 for the levels, so 13; the
    // 20 of the second is not paid.
    EXPECT_TRUE(Done("Gold:13 Diamond:2"));
    ApiHelper::EndBattle(1, 1, false, 0);
    // The later loss at level 1 does not lower the best level.
    EXPECT_EQ(User().mChapterLevelID, 2);
    ApiHelper::EndBattle(1, 0, false, 0, Reply());
    EXPECT_TRUE(Refused());
}

TEST_F(BattleOperationsTest, BonusesAddUpInSinglePrecision) {
    SetTable("ChapterReward",
             "ChapterID|LevelOnceRewardTypes|LevelOnceRewardIDs|LevelOnceRewardCounts|LevelOnceRewardCounts2",
             {"1|1;1;1|Gold;Diamond;Fire|100;100;10|200;0;0"});
    SetConfig({{"VipChapterGoldRewardPct", "0.05"}});
    User().BuyVip(VipType::Month);
    ApiHelper::EndBattle(1, 1, false, 0, Reply());
    // In single precision 1 + 0.05 lies just below 1.05, so 100 gold comes to about 104.99999 and
    // truncates to 104. Double precision would give 105.
    EXPECT_TRUE(Done("Gold:104 Diamond:100 Fire:10"));

    Remote().mRemoteConfigLevelReward.LevelRewardAdjust_LevelArray = {1};
    Remote().mRemoteConfigLevelReward.LevelRewardAdjust_ValueArray = {0.5f};
    SetConfig({{"VipChapterGoldRewardPct", "0.25"}});
    ApiHelper::RecieveMultBattleReward(1, 1, false, 1, Reply());
    // The shares are summed, not multiplied. Gold gets 1 + 1 for doubling + 0.25 for the VIP + 0.5
    // for the level = 2.75, diamonds go without the VIP share at 2.5, and the Fire cards are not
    // doubled, so 10 x 1.5 = 15.
    EXPECT_TRUE(Done("Gold:275 Diamond:250 Fire:15"));

    // Allowing an extra ad reward switches to the second column of counts: 200 x 1.75 = 350 gold,
    // and 0 of the others.
    Remote().mRemoteConfigChapterReward.LevelExtraAdRewardDaliyMaxTimes = 1;
    ApiHelper::EndBattle(1, 1, false, 0, Reply());
    EXPECT_TRUE(Done("Gold:350 Diamond:0 Fire:0"));
}

TEST_F(BattleOperationsTest, AChapterWithoutCompleteRewardsIsNotEnded) {
    // The first row belongs to another chapter, so chapter 1 has none; the second is for chapter 1
    // but lists two rewards instead of three.
    for (const char* row : {"9|1;1;1|Gold;Gold;Gold|1;1;1", "1|1;1|Gold;Gold|1;1"}) {
        SetTable("ChapterReward", "ChapterID|LevelRewardTypes|LevelRewardIDs|LevelRewardCounts", {row});
        ApiHelper::EndBattle(1, 3, false, 0, Reply());
        EXPECT_TRUE(RefusedForBadRow());
    }
}

TEST_F(BattleOperationsTest, LevelBoxesOpenAtTheirLevelsOnce) {
    ApiHelper::RecieveChapterLevelBox(2, Reply());
    EXPECT_TRUE(Refused("Requirements Not Met"));
    User().mChapterLevelID = 2;
    ApiHelper::RecieveChapterLevelBox(1, "Late", Reply());
    EXPECT_TRUE(Refused("Clear Stage 3"));
    ApiHelper::RecieveChapterLevelBox(1, "Unlisted", Reply());
    EXPECT_TRUE(RefusedForBadRow());
    // Without a box ID the call claims what is open in the chapter. At level 2 that is Early
    // alone, as Late needs stage 3.
    ApiHelper::RecieveChapterLevelBox(1, Reply());
    EXPECT_TRUE(Done("Gold:5"));
    EXPECT_EQ(TakeReported(), "+5 chapter_box/1_1");
    ApiHelper::RecieveChapterLevelBox(1, Reply());
    EXPECT_TRUE(Refused("No rewards available to claim."));

    // Ending the battle opens Late, while the claim of Early is remembered.
    User().EndBattle();
    ApiHelper::RecieveChapterLevelBox(1, "Early", Reply());
    EXPECT_TRUE(Refused("Have already received the reward"));
    ApiHelper::RecieveChapterLevelBox(1, "Late", Reply());
    EXPECT_TRUE(Done("Diamond:6"));
}

TEST_F(BattleOperationsTest, NoLevelBoxIsClaimedWhileOneOfThemLacksItsRow) {
    SetTable("ChapterLevelBox", "ID|LevelRewardTypes|LevelRewardIDs|LevelRewardCounts", {"Early|1|Gold|5"});
    // Level 3 is enough for both boxes, so the refusals below come from the missing row and not
    // from progress.
    User().mChapterLevelID = 3;
    // Early has its row and could be paid, but one broken box stops the whole claim before
    // anything is granted.
    ApiHelper::RecieveChapterLevelBox(1, Reply());
    EXPECT_TRUE(RefusedForBadRow());
    ApiHelper::RecieveChapterLevelBox(1, "Late", Reply());
    EXPECT_TRUE(RefusedForBadRow());
}

}  // namespace
}  // namespace keld
