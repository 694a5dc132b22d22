/*
 * Checks the funds screen by pressing its visible controls and comparing the texts shown and the
 * player record with worked-out amounts. The fixture's constructor opens three funds and fills a
 * small fund table, so a test changes just the score, chapter, switch or table it is about, and
 * does so before the screen is opened and reads them. Frontiers collects the marked rows from the
 * visible nodes, which ties the result to what a player sees. The expected amounts rest on the
 * fixture's numbers: 1000 diamonds, no gold, chapter 4 and 2.5 diamonds a point.
 */
#include "app/dialog/PopComponent.h"
#include "app/remote/RemoteConfigLoader.h"
#include "engine/ui/ScrollView.h"
#include "support/DialogTest.h"
#include "support/Found.h"

namespace keld {
namespace {

/// A battle pass of four tiers that cost 100, 100, 150 and 200 points, beside the shipped funds.
class FundsDialogTest : public DialogTest {
protected:
    FundsDialogTest() {
        Remote().mRemoteConfigBattlePass.FunctionSwitch = true;
        Remote().mRemoteConfigLevelFund.FunctionSwitch = true;
        Remote().mRemoteConfigAdFund.IsOpenAdFund = true;
        // Chapter 4 lies between the unlock chapters 3 and 9 in the table below, so two chapter
        // rows are reached and the third is pending.
        User().mChapterID = 4;
        // UnlockConditional means different things by kind. For the pass it is the cost of one
        // tier, so the tiers are complete at 100, 200, 350 and 550 points. For the chapter fund it
        // is the chapter itself, and the rows open at 2, 3 and 9 without being added up. Changing
        // a number here shifts the sums expected in several tests.
        SetTable("ShopFunds",
                 "UniqID|ShopID|FundsType|UnlockConditional|FreeRewardTypes|FreeRewardIDs|FreeRewardCounts|"
                 "AdvancedRewardTypes|AdvancedRewardIDs|AdvancedRewardCounts",
                 {"Pass_1|BattlePass|3|100|1|Gold|10|1|Diamond|1", "Pass_2|BattlePass|3|100|1|Gold|20|1|Diamond|2",
                  "Pass_3|BattlePass|3|150|1|Gold|30|1|Diamond|3", "Pass_4|BattlePass|3|200|1|Gold|40|1|Diamond|4",
                  "Chapter_1|ChapterFund|2|2|1|Gold|5|1|Diamond|50", "Chapter_2|ChapterFund|2|3|1|Gold|6|1|Diamond|60",
                  "Chapter_3|ChapterFund|2|9|1|Gold|7|1|Diamond|70", "Ad_1|AdFund|4|5|1|Gold|1|1|Diamond|5"});
        SetConfig({{"TaskScoreExchangeRate", "2.5"}});
        User().SetProp("Diamond", 1000);
        // Gold starts at zero so that the amount held afterwards is the amount claimed.
        User().SetProp("Gold", 0);
    }

    void OpenFund(FundsType kind) { Open(Constant::FundsDialog, {{"fundsType", kind}}); }

    /// The goal of every row that shows its frontier mark.
    static std::vector<std::string> Frontiers() {
        std::vector<std::string> goals;
        // Walking the visible nodes means a row whose mark is hidden adds nothing. The goal is
        // read from the Badge that shares the mark's parent, and an empty result says that no row
        // is marked.
        for (const VisibleNode& shown : VisibleUi()) {
            if (shown.node->Name() == "Next")
                goals.push_back(Found(Found(shown.node->Parent()->Find("Badge")).GetInChildren<Label>()).Text());
        }
        return goals;
    }
};

TEST_F(FundsDialogTest, ThePassCountsCompletedTiersAndSellsTheScoreMissingAtTheFrontier) {
    // 200 points pay for tiers 1 and 2 (100 + 100) and leave 0 of the 150 that tier 3 costs, so
    // tier 3 is the frontier.
    User().SetProp("TaskScore", 200);
    OpenFund(FundsType::Score);
    EXPECT_EQ(TextOf("BattlePass/Header/Column/Row/Stage"), "2");
    EXPECT_EQ(TextOf("BattlePass/Header/Column/Row/Score"), "0/150");
    EXPECT_EQ(Frontiers(), std::vector<std::string>{"3"});
    ASSERT_TRUE(IsShown("BuyScore"));
    EXPECT_EQ(TextOf("BuyScore"), "375") << "2.5 diamonds a point";

    Press("BuyScore");
    // The question sets its amounts between markup tags. Searching with the brackets keeps 150
    // from matching inside a longer number such as 1500.
    EXPECT_TRUE(std::ranges::any_of(VisibleUi(), [](const VisibleNode& shown) {
        return shown.text.find(">375<") != std::string::npos && shown.text.find(">150<") != std::string::npos;
    }));
    // Accepting adds exactly the missing points: 1000 - 375 = 625 diamonds and 200 + 150 = 350
    // points. That completes tier 3 and moves the mark to tier 4.
    Press("OK");
    EXPECT_EQ(Held("Diamond"), 625);
    EXPECT_EQ(Held("TaskScore"), 350);
    EXPECT_EQ(TextOf("BattlePass/Header/Column/Row/Stage"), "3");
    EXPECT_EQ(Frontiers(), std::vector<std::string>{"4"});
}

/// The question costs diamonds, so each way to say no leaves the record alone and the screen open.
TEST_F(FundsDialogTest, ThePointsQuestionIsDeclinedByCancelByCloseAndByEsc) {
    User().SetProp("TaskScore", 200);
    // The record is compared as text around each refusal, so a time moving on inside it would
    // count as a difference.
    StopTheRecordsClock();
    OpenFund(FundsType::Score);
    const std::vector<std::pair<const char*, std::function<void()>>> declines{
        {"Cancel", [this] { Press("Cancel"); }},
        {"Close", [this] { Press("Close"); }},
        {"Esc",
         [this] {
             Input::PushKeyPress(Key::Escape);
             RunFor(kSettle);
         }},
    };
    for (const auto& [way, decline] : declines) {
        // Taken anew in each round with the screen already open, so that changes made by opening
        // it are not put down to the refusal.
        const std::string before = RecordText();
        Press("BuyScore");
        ASSERT_TRUE(PopComponent::Instance()->IsOpen()) << way;
        decline();
        EXPECT_FALSE(PopComponent::Instance()->IsOpen()) << way;
        EXPECT_EQ(FirstDifference(before, RecordText()), "") << way;
        EXPECT_TRUE(IsOpen(Constant::FundsDialog)) << way << ": only the question goes";
    }
    // The three refusals have spent nothing, so this one acceptance takes 375 from the full 1000.
    // The question is gone after OK, and the Escape that follows reaches the funds screen itself.
    Press("BuyScore");
    Press("OK");
    Input::PushKeyPress(Key::Escape);
    RunFor(kSettle);
    EXPECT_EQ(Held("Diamond"), 625) << "one answer spends once";
    EXPECT_FALSE(IsOpen(Constant::FundsDialog));
}

/// With every tier done no row holds the frontier, and the shared button must not stay on an old row.
TEST_F(FundsDialogTest, ThePassPaysTheFreeRewardsOfItsReachedTiers) {
    User().SetProp("TaskScore", 200);
    OpenFund(FundsType::Score);
    // One press on the first row collects for both reached tiers, 10 + 20 = 30 gold. The 30 and 40
    // gold of tiers 3 and 4 stay unpaid.
    PressAt("BattlePass/Rows/Content/Step1/Free/Row/Goods");
    EXPECT_EQ(Held("Gold"), 30) << "tiers 1 and 2";
}

TEST_F(FundsDialogTest, ThePassHidesTheScoreButtonOnceEveryTierIsDone) {
    // The four tiers cost 550 together, so 560 leaves 10 over. With no fifth tier to aim at, the
    // header keeps the cost of the last one as its goal and reads 10/200.
    User().SetProp("TaskScore", 560);
    OpenFund(FundsType::Score);
    EXPECT_EQ(TextOf("BattlePass/Header/Column/Row/Stage"), "4");
    EXPECT_EQ(TextOf("BattlePass/Header/Column/Row/Score"), "10/200");
    EXPECT_TRUE(Frontiers().empty());
    EXPECT_FALSE(IsShown("BuyScore"));
}

TEST_F(FundsDialogTest, AFreeCellClaimsEveryReachedRowAndAPendingOneShowsItsDetails) {
    OpenFund(FundsType::Chapter);
    PressAt("ChapterFund/Rows/Content/Step1/Free/Row/Goods");
    EXPECT_EQ(Held("Gold"), 11) << "the rows of chapters 2 and 3";
    Press("Collect");
    // This row opens at chapter 9 and the player is in chapter 4, so the press leads to the
    // details and pays none of its 7 gold.
    PressAt("ChapterFund/Rows/Content/Step3/Free/Row/Goods");
    EXPECT_EQ(Held("Gold"), 11);
    EXPECT_TRUE(IsOpen(Constant::CommonGoodMsgDialog));
}

TEST_F(FundsDialogTest, AnUnboughtPassSellsItselfFromItsFundCellAndAChapterFundShowsDetails) {
    // 100 points complete the first tier, so the cell pressed below lacks nothing but the
    // purchase.
    User().SetProp("TaskScore", 100);
    OpenFund(FundsType::Score);
    PressAt("BattlePass/Rows/Content/Step1/Fund/Row/Goods");
    // The pass is named as the pass, not as a fund, on its column and on the dialog that sells it.
    EXPECT_EQ(TextOf("BattlePass/Columns/FundHeader"), "Battle Pass");
    ASSERT_TRUE(IsOpen(Constant::BattlePassBuyDialog));
    EXPECT_EQ(TextOf("BattlePassBuyDialog/Panel/Title"), "Battle Pass");
    // The 4 is the last tier of the pass, not the level the player has reached, which is 1 here.
    EXPECT_EQ(TextOf("Remain"), "Purchase now to unlock rewards when you reach Level 4!");
    Press("Buy");
    // The purchase is recorded under the ShopID of the table rows, and the header swaps its Buy
    // box for the Active one.
    EXPECT_TRUE(User().mBuyFundsDic.Contains("BattlePass"));
    EXPECT_FALSE(IsOpen(Constant::BattlePassBuyDialog));
    EXPECT_FALSE(IsShown("BattlePass/Header/Box/Buy"));
    EXPECT_TRUE(IsShown("BattlePass/Header/Box/Active"));

    Press("Chapter");
    EXPECT_EQ(TextOf("ChapterFund/Columns/FundHeader"), "Fund");
    // This row is reached as well, since it opens at chapter 2, and its fund is not bought either.
    // The different outcome therefore comes from the kind of fund alone.
    PressAt("ChapterFund/Rows/Content/Step1/Fund/Row/Goods");
    EXPECT_FALSE(IsOpen(Constant::BattlePassBuyDialog));
    EXPECT_TRUE(IsOpen(Constant::CommonGoodMsgDialog));
}

TEST_F(FundsDialogTest, ALockedFundAskedForByNameShowsItsPanelWithoutItsTab) {
    // The switch takes away the tab, while the fundsType parameter still picks the panel, so the
    // two are decided separately.
    Remote().mRemoteConfigAdFund.IsOpenAdFund = false;
    OpenFund(FundsType::Ad);
    EXPECT_TRUE(IsShown("AdFund"));
    EXPECT_FALSE(IsShown("Tabs/Ad"));
    EXPECT_TRUE(IsShown("Tabs/Battle"));
}

TEST_F(FundsDialogTest, WithNoFundOpenTheScreenShowsNoPanelAndStillCloses) {
    Remote().mRemoteConfigBattlePass.FunctionSwitch = false;
    Remote().mRemoteConfigLevelFund.FunctionSwitch = false;
    Remote().mRemoteConfigAdFund.IsOpenAdFund = false;
    // No fundsType is passed, so the screen has to choose a fund itself and finds none open.
    // Closing must not depend on a panel having been chosen.
    Open(Constant::FundsDialog);
    for (const char* panel : {"TalentFund", "ChapterFund", "BattlePass", "AdFund"}) EXPECT_FALSE(IsShown(panel));
    Press("Close");
    EXPECT_FALSE(IsOpen(Constant::FundsDialog));
}

TEST_F(FundsDialogTest, TheListFollowsTheFrontierOnceItHasPassedTheFirstRows) {
    SetTable("ShopFunds", "UniqID|ShopID|FundsType|UnlockConditional",
             {"C1|ChapterFund|2|1", "C2|ChapterFund|2|2", "C3|ChapterFund|2|3", "C4|ChapterFund|2|4",
              "C5|ChapterFund|2|5", "C6|ChapterFund|2|6", "C7|ChapterFund|2|7", "C8|ChapterFund|2|8"});
    // Position 1 is the top of the list. The expected values follow 1 - (chapter - 2) / 8, held at
    // 1 for the first rows: chapter 5 gives 1 - 3/8 = 0.625 and chapter 8 gives 1 - 6/8 = 0.25.
    for (const auto& [chapter, position] : {std::pair{0, 1.0f}, {2, 1.0f}, {5, 0.625f}, {8, 0.25f}}) {
        User().mChapterID = chapter;
        OpenFund(FundsType::Chapter);
        EXPECT_FLOAT_EQ(Found(Found(World::Find("ChapterFund/Rows")).Get<ScrollView>()).NormalizedPosition().y,
                        position)
            << chapter;
        Press("Close");
    }
}

TEST_F(FundsDialogTest, ARowThatNeedsNoMoreThanTheOneBeforeKeepsTheScreenWhole) {
    // Both rows open at chapter 3, so the step from the first to the second is 3 - 3 = 0. The
    // screen has to cope with a step of no length.
    SetTable("ShopFunds", "UniqID|ShopID|FundsType|UnlockConditional", {"C1|ChapterFund|2|3", "C2|ChapterFund|2|3"});
    OpenFund(FundsType::Chapter);
    EXPECT_TRUE(IsShown("ChapterFund/Rows"));
    Press("Close");
    EXPECT_FALSE(IsOpen(Constant::FundsDialog));
}

TEST_F(FundsDialogTest, TheHeadlineAddsUpTheFundRewardsOfItsProp) {
    OpenFund(FundsType::Chapter);
    // 50 + 60 + 70 = 180 diamonds. The row of chapter 9 counts although it is not reached, and the
    // gold of the free column is left out.
    EXPECT_EQ(TextOf("ChapterFund/Header/Column/Row"), "180");
    Press("Ad");
    EXPECT_EQ(TextOf("AdFund/Header/Column/Row/AdCount"), "0/10") << "today's ads against the daily limit";
}

}  // namespace
}  // namespace keld
