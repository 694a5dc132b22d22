/*
 * Calls the methods that change the player record, mostly on small tables written by the test, and
 * reads the effect from the fields of the record. Unknown ids, repeated calls and missing rows get
 * as much room as the plain case, because such a call may be ignored, log an error or still be
 * counted. Tables are set before the calls that look things up in them, and tasks enter the record
 * through a restart or by hand.
 */
#include "model/rules/shop/Vip.h"
#include "support/Found.h"
#include "support/ModelTest.h"

namespace keld {
namespace {

class MutatorsTest : public ModelTest {
protected:
    // Sword and relic share type 1, but only the relic names an SSSEffectID; ore is of type 2 and
    // is stacked. The merge table has rows for qualities 1 and 2 and none for 4, the quality at
    // which the relic is made.
    void UseSmallArmoury() {
        SetTable("Equip", "Id|Type|SSSEffectID", {"sword|1|", "relic|1|glow", "ore|2|"});
        SetTable("EquipSynthesis", "EquipQualityID|EquipQuality", {"1|1", "2|2"});
    }
};

TEST_F(MutatorsTest, AChangeThatFindsNothingToDoLeavesTheRecordUnmarked) {
    // The first round makes the changes that the second round repeats. With a limit of 1 at stage
    // 0, for example, the first ManorStrengthUp is taken and the second finds no room.
    User().UpdateChapterLevelID(3);
    User().UnlockDrill("node");
    User().RecieveFreeFund(FundsType::Ad, "step");
    User().IncompleteUnlockingSkill("skill");
    User().UpSkillLv("skill");
    SetTable("ManorStrength", "Stage|LvUpLimit", {"0|1"});
    User().ManorStrengthUp(ManorStrengthType::Hp);
    const std::string before = RecordText();
    User().mDataIsChanged = false;

    // Chapter level 2 lies below the 3 reached above, so it must not lower the record.
    User().UpdateChapterLevelID(2);
    User().UnlockDrill("node");
    User().RecieveFreeFund(FundsType::Ad, "step");
    User().IncompleteUnlockingSkill("skill");
    User().ManorStrengthUp(ManorStrengthType::Hp);
    User().CompleteUnlockingSkill("unknown");
    User().EquipLock(12);
    User().EquipSyna(12, {});
    User().EquipSlotUpLv(EquipSlotType::None);
    User().BuyDailyShopGood("unknown");
    User().ChangeGoodRuleInfo("unknown", GoodRuleType::Ad);
    User().ReciveVipDayReward(VipType::Year);
    User().RemoveTrainEvent(12);
    User().AddGiftPushInfo("unknown");

    // Both checks are needed: the flag shows a call that marks the record without changing it, the
    // text one that changes it without marking it.
    EXPECT_FALSE(User().mDataIsChanged);
    EXPECT_EQ(RecordText(), before);
}

TEST_F(MutatorsTest, AMergeRaisesThePieceAndUsesUpPiecesAndMaterials) {
    UseSmallArmoury();
    const EquipRef main = User().GetEquip("sword", "1"), twin = User().GetEquip("sword", "1");
    User().GetSpecialEquip("ore", 1);
    User().GetSpecialEquip("ore", 2);
    // The two grants of ore share one entry, which holds 1 + 2 = 3. It was added last, so it is
    // the last in the dictionary.
    const EquipRef ore = User().mEquipInfoDic.Last()->second;

    User().EquipSyna(main->equipUid, {twin->equipUid, ore->equipUid});
    EXPECT_EQ(main->quality, "2");
    EXPECT_FALSE(User().FindEquip(twin->equipUid));
    EXPECT_EQ(ore->count, 2);

    // A stack may be listed more than once, and each mention uses one unit. The first merge took
    // the ore from 3 to 2; these two mentions take it to 0, and the empty entry is removed.
    User().EquipSyna(main->equipUid, {ore->equipUid, ore->equipUid});
    EXPECT_EQ(User().mEquipInfoDic.Keys(), std::vector{main->equipUid});
}

TEST_F(MutatorsTest, EquipmentWithoutItsRowsIsNeitherMadeNorMerged) {
    UseSmallArmoury();
    EXPECT_FALSE(User().GetEquip("unknown", "1"));
    EXPECT_TRUE(LoggedError("unknown"));

    const EquipRef relic = User().GetEquip("relic", "1"), sword = User().GetEquip("sword", "1");
    // The relic was asked for at quality 1 but is made at 4. The merge then finds no row for 4,
    // and it must stop before using up the sword.
    EXPECT_EQ(relic->quality, "4");
    User().EquipSyna(relic->equipUid, {sword->equipUid});
    EXPECT_TRUE(LoggedError("EquipSynthesis"));
    EXPECT_EQ(User().mEquipInfoDic.Size(), 2);
}

TEST_F(MutatorsTest, EveryKindOfGiftIsCountedAndOnlyALeadingFreeOneAsFree) {
    using enum ShopGiftType;
    SetTable("ShopGift", "GiftID|GiftKind|Price", {"free|4|0", "second|4|0", "daily|2|0"});
    // The free count reaches 1 with the first gift and stays there: `second` also costs 0 but is
    // not the first row of its kind, and `daily` adds nothing either. Gifts without a row still
    // get an entry with one purchase.
    for (const auto& [kind, id] : {std::pair{GoodGift, "free"},
                                   {GoodGift, "second"},
                                   {DialyGift, "daily"},
                                   {WeekGift, "no longer offered"},
                                   {AdInorePack, "of a kind without rows"},
                                   {Fund, "fund"}}) {
        User().BuyShopGift(kind, id);
        ASSERT_TRUE(User().FindShopGift(kind, id)) << id;
        EXPECT_EQ(Found(User().FindShopGift(kind, id)).buyCount, 1) << id;
        EXPECT_EQ(User().mDailyFreeGetShopGiftCount, 1) << id;
    }
    EXPECT_TRUE(User().mBuyFundsDic.Contains("fund"));
}

TEST_F(MutatorsTest, AThreeDayGiftBoughtAgainStartsOver) {
    User().BuyShopGift(ShopGiftType::ThreeGift, "gift");
    User().ReceiveThreeDayGift("gift");
    EXPECT_EQ(User().mThreeDayGiftInfos.Get("gift").dayIndex, 2);
    // A pending offer of the same gift, which the second purchase has to take away.
    User().mGiftPushInfos.Set("gift", {"gift"});

    User().BuyShopGift(ShopGiftType::ThreeGift, "gift");
    EXPECT_EQ(User().mThreeDayGiftInfos.Get("gift").dayIndex, 1);
    EXPECT_FALSE(User().mThreeDayGiftInfos.Get("gift").isSigin);
    EXPECT_TRUE(User().mGiftPushInfos.Empty());
}

TEST_F(MutatorsTest, ACardGivesItsRightsUntilItsLastCalendarDayEnds) {
    using enum VipEntryType;
    SetTable("ShopVip", "VipID|Type|DayCount|EntryTypes", {"month|1|30|1;3", "endless|2|1|3"});
    User().BuyVip(VipType::Month);
    User().BuyVip(VipType::Year);
    // The day of purchase is the first of the 30. Bought at noon, the card has 12 hours of that
    // day and 29 full days, so this is its last second. Rights are listed per card, hence
    // HangUpTime twice. The year card goes on after the next second although its DayCount is 1.
    LetTimePass(29 * kDay + 12 * kHour - 1);
    EXPECT_EQ(GameFunction::GetUnlockVipEntryType(), (std::vector{MultSpeed, HangUpTime, HangUpTime}));
    LetTimePass(1);
    EXPECT_EQ(GameFunction::GetUnlockVipEntryType(), std::vector{HangUpTime});
}

TEST_F(MutatorsTest, TasksCountTheirOwnEventsFromTheirOwnDay) {
    SetTable("Task", "ID|TaskKind|TaskType|CompleteCondition|CompleteNumber|UnlockType",
             {"t_1_101|9|12|-1|60|-1", "t_1_102|9|12|special|60|-1", "t_1_103|9|13|-1|60|-1", "t_1_201|9|12|-1|60|-1",
              "t_1_202|9|12|-1|500|0"});
    RestartGame();
    // Lists the progress in the order in which the record holds the tasks, here that of the table
    // rows.
    const auto progress = [] {
        std::vector<int64_t> times;
        for (const auto& [id, task] : User().mAllChallengeTaskInfos) times.push_back(task.times);
        return times;
    };

    User().UpdateProps("Diamond", 900);
    User().UpdateProps("Gold", -1);
    User().UpdateProps("Diamond", -50);
    // Only the 50 diamonds spent count, not the 900 earned or the gold. The task for `special` and
    // the one of another type stay at 0, as does t_1_201, whose day is the second; t_1_202 has
    // UnlockType 0 and counts from the first day.
    EXPECT_EQ(progress(), (std::vector<int64_t>{50, 0, 0, 0, 50}));

    User().mChallengeTaskDayIndex = 2;
    User().UpdateTaskInfo(TaskType::CosumeXDiamond, "special", 25);
    // A task with condition -1 takes the event for `special` too. The first one would reach 50 +
    // 25 = 75 but stops at its goal of 60 and is completed.
    EXPECT_EQ(progress(), (std::vector<int64_t>{60, 25, 0, 25, 75}));
    EXPECT_EQ(User().mAllChallengeTaskInfos.Get("t_1_101").taskStatus, TaskStatus::Completed);
    EXPECT_EQ(User().mAllChallengeTaskInfos.Get("t_1_102").taskStatus, TaskStatus::Pending);
}

TEST_F(MutatorsTest, ATaskWhoseIdNamesNoDayCountsFromTheStart) {
    SetTable("Task", "ID|TaskType|CompleteCondition|CompleteNumber|UnlockType", {"t_1|1|-1|5|-1"});
    // Put in by hand, as no restart follows the change of the table. The id has no third part from
    // which a day could be read.
    User().mAllChallengeTaskInfos = {{"t_1", {"t_1", 0, TaskStatus::Pending}}};
    User().UpdateTaskInfo(TaskType::OnceBattle, "-1", 2);
    EXPECT_EQ(User().mAllChallengeTaskInfos.Get("t_1").times, 2);
}

TEST_F(MutatorsTest, AnAdOpeningOfABoxThatLostItsRuleIsCountedWithoutACoolDown) {
    User().mGoodRuleInfoDic.Set("retired", {.shopID = "retired", .adCount = 2});
    User().ChangeGoodRuleInfo("retired", GoodRuleType::Ad);
    // adCount is the number of ad openings left, so it goes from 2 to 1 even though there is no
    // rule to give a cool-down.
    EXPECT_EQ(User().mGoodRuleInfoDic.Get("retired").adCount, 1);
    EXPECT_EQ(User().mGoodRuleInfoDic.Get("retired").adCD, 0);
}

}  // namespace
}  // namespace keld
