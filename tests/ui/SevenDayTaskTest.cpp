/*
 * Checks the seven-day challenge dialog and its button on the main page against the player's
 * record. Tests put task states, points and the day into the record first, then open the dialog
 * and read back its rows, tabs, milestones and bar. Taps go through real pointer input at a node's
 * place, so a node that cannot be reached fails the test. After a claim, both the screen and the
 * record are compared, which shows that the open dialog follows the change.
 */
#include "engine/ui/Image.h"
#include "support/DialogTest.h"
#include "support/Found.h"
#include "ui/HubTest.h"
#include "ui/hub/sevenday/SevenDayTaskItem.h"

namespace keld {
namespace {

/// The seven-day challenge on the shipped first cycle: four tasks a day worth 10 points each, milestones at 40, 80,
/// 120, 170 and 220 points, and a bar 260 points long.
class SevenDayTaskTest : public DialogTest {
protected:
    // An open dialog is destroyed first, so a repeated call builds it anew from the current record
    // and does not find the old one still standing.
    void OpenChallenge() {
        if (IsOpen(Constant::SevenDayTaskDialog)) Dialogs().DestroyDialog(Constant::SevenDayTaskDialog);
        Open(Constant::SevenDayTaskDialog);
    }

    // ASSERT_TRUE leaves this helper and not the calling test, so after an unknown ID the test
    // body still goes on, with the failure recorded. The tests set states before opening the
    // dialog.
    static void SetStatus(const std::string& taskID, TaskStatus status) {
        TaskInfo* task = User().mAllChallengeTaskInfos.Find(taskID);
        ASSERT_TRUE(task) << taskID;
        task->taskStatus = status;
    }

    /// The tasks of the shown rows, from the top.
    static std::vector<std::string> ShownTasks() {
        std::vector<std::string> tasks;
        // The dialog must be open here, since the path has to lead to its list.
        const Node* content = World::Find("SevenDayTaskDialog/Panel/Tasks/Content");
        for (const Node* row : content->Children()) {
            // Hidden rows are passed over, so the result is what the player sees, in the order of
            // the children.
            if (row->IsActive()) tasks.push_back(Found(row->Get<SevenDayTaskItem>()).TaskID());
        }
        return tasks;
    }

    /// Taps a node by its path, such as "Day4" or "Milestone1/Hit".
    void PressOn(const std::string& path) {
        const Node* node = World::Find(path);
        // A missing or hidden node ends in the same empty value as a node without a point to tap,
        // so one check covers the three cases.
        const auto point = node && node->IsActive() ? PointToTap(*node) : std::nullopt;
        ASSERT_TRUE(point) << "cannot tap " << path;
        // Press and release at the same point make a tap; the run after them gives the interface
        // time to react.
        Input::PushPointerDown(*point);
        Input::PushPointerUp(*point);
        RunFor(kSettle);
    }

    /// The first shown row of a task.
    static std::string RowOf(const std::string& taskID) {
        // Gives the row's full path, to which callers append the part they want, or an empty
        // string if no shown row has the task. Rows are ordered by state, so ask again after a
        // claim instead of keeping the path.
        const Node* content = World::Find("SevenDayTaskDialog/Panel/Tasks/Content");
        for (const Node* row : content->Children()) {
            if (row->IsActive() && Found(row->Get<SevenDayTaskItem>()).TaskID() == taskID) return row->Path();
        }
        return "";
    }
};

TEST_F(SevenDayTaskTest, OnDayThreeTheLaterTabsAreLockedAndTheDialogOpensOnThatDay) {
    User().mChallengeTaskDayIndex = 3;
    OpenChallenge();
    EXPECT_TRUE(IsShown("Day3/Chosen"));
    EXPECT_FALSE(IsShown("Day1/Chosen"));
    EXPECT_EQ(TextOf("Day3/Day"), "Day3") << "the number in the key's place";
    // With the day at 3, tabs 1 to 3 must be open and tabs 4 to 7 locked.
    for (int day = 1; day <= 7; ++day) EXPECT_EQ(IsShown("Day" + std::to_string(day) + "/Locked"), day > 3) << day;
    // The middle of the last number is no separate field to the test, but the IDs do run by day:
    // 301 to 304 on day 3, 201 onwards on day 2.
    EXPECT_EQ(ShownTasks(),
              (std::vector<std::string>{"Challenge_1_301", "Challenge_1_302", "Challenge_1_303", "Challenge_1_304"}));
    EXPECT_TRUE(Shows("Clear chapter 5"));

    // A locked tab answers with a notice and leaves the chosen day as it was; an earlier day can
    // still be chosen.
    PressOn("Day5");
    EXPECT_TRUE(Shows("Not unlocked"));
    EXPECT_TRUE(IsShown("Day3/Chosen"));
    PressOn("Day2");
    EXPECT_TRUE(IsShown("Day2/Chosen"));
    EXPECT_FALSE(IsShown("Day3/Chosen"));
    EXPECT_EQ(ShownTasks().front(), "Challenge_1_201");
}

TEST_F(SevenDayTaskTest, ClaimableTasksComeFirstThenPendingThenClaimedEachInTableOrder) {
    // Task 103 is left pending. With 101 claimed and 102 and 104 claimable, the list must read
    // 102, 104, 103, 101.
    SetStatus("Challenge_1_101", TaskStatus::Received);
    SetStatus("Challenge_1_102", TaskStatus::Completed);
    SetStatus("Challenge_1_104", TaskStatus::Completed);
    OpenChallenge();
    EXPECT_EQ(ShownTasks(),
              (std::vector<std::string>{"Challenge_1_102", "Challenge_1_104", "Challenge_1_103", "Challenge_1_101"}));
    const std::string claimed = RowOf("Challenge_1_101");
    EXPECT_TRUE(IsShown(claimed + "/Content/State/Action/Claimed"));
    EXPECT_FALSE(IsShown(claimed + "/Content/State/Action/Claim"));
    EXPECT_TRUE(IsShown(RowOf("Challenge_1_102") + "/Content/State/Action/Claim"));
    EXPECT_TRUE(IsShown(RowOf("Challenge_1_103") + "/Content/State/Action/Go"));
    EXPECT_EQ(TextOf(RowOf("Challenge_1_103") + "/Content/State/Count"), "(0/2)");
    EXPECT_TRUE(IsShown("Day1/RedDot"));

    // Filling the list again must replace the rows and not add to them: four rows, not eight.
    PressOn("Day1");
    EXPECT_EQ(ShownTasks().size(), 4u) << "the tab already shown lists its rows once";
}

TEST_F(SevenDayTaskTest, AClaimRaisesTheBarAtOnceAndLeavesThePointsOutOfTheRewardList) {
    // One claim is worth 10 points, so 30 becomes 40 and meets the first milestone exactly. This
    // covers the boundary, where equal points must already light it.
    User().SetProp(Constant::ChallengeTaskRewardPoint, 30);
    User().SetProp("Gold", 0);
    SetStatus("Challenge_1_101", TaskStatus::Completed);
    Found(User().mAllChallengeTaskInfos.Find("Challenge_1_101")).times = 1;
    OpenChallenge();
    EXPECT_EQ(TextOf("Points/Total/Count"), "30");
    EXPECT_FALSE(IsShown("Milestone1/Light"));

    PressOn(RowOf("Challenge_1_101") + "/Content/State/Action/Claim");
    EXPECT_TRUE(IsOpen(Constant::ShowRewardDialog));
    EXPECT_TRUE(Shows("200"));
    // The points still count, as the total below shows; they are merely not listed among the
    // rewards, while the 200 gold is.
    EXPECT_FALSE(Shows("Challenge Points"));
    EXPECT_EQ(Held("Gold"), 200);
    EXPECT_EQ(TextOf("Points/Total/Count"), "40");
    // The bar is measured against its full length of 260 and not against the last milestone, so 40
    // points fill about 0.154 of it.
    EXPECT_FLOAT_EQ(Found(Found(World::Find("Points/Track/Bar/Fill")).Get<Image>()).FillAmount(), 40.0f / 260);
    EXPECT_TRUE(IsShown("Milestone1/Light"));
    EXPECT_TRUE(IsShown(RowOf("Challenge_1_101") + "/Content/State/Action/Claimed"));
    // Task 101 was the one set to claimable, so claiming it leaves day 1 with nothing to announce.
    EXPECT_FALSE(IsShown("Day1/RedDot"));
    Press("Collect");
}

TEST_F(SevenDayTaskTest, AMilestoneIsClaimedOnceAndShowsItsRewardWhileOutOfReach) {
    User().SetProp(Constant::ChallengeTaskRewardPoint, 90);
    // The starting amount is read, so the checks depend on the gain of 100 alone.
    const int64_t diamonds = Held("Diamond");
    OpenChallenge();
    EXPECT_EQ(TextOf("Milestone1/Need"), "40");
    // 90 points are past the milestones at 40 and 80 but short of the one at 120.
    EXPECT_TRUE(IsShown("Milestone1/Light") && IsShown("Milestone2/Light"));
    EXPECT_FALSE(IsShown("Milestone3/Light"));
    const float left = Found(Found(World::Find("Milestone1")).Get<UiRect>()).WorldRect().Center().x;
    const float right = Found(Found(World::Find("Milestone5")).Get<UiRect>()).WorldRect().Center().x;
    // The track is taken as 640 units for 260 points, so milestones 180 points apart stand about
    // 443 units apart, give or take half a unit.
    EXPECT_NEAR(right - left, 640.0f * (220 - 40) / 260, 0.5f) << "milestones stand at their points";

    PressOn("Milestone1/Hit");
    EXPECT_TRUE(IsOpen(Constant::ShowRewardDialog));
    Press("Collect");
    EXPECT_EQ(Held("Diamond"), diamonds + 100);
    EXPECT_TRUE(IsShown("Milestone1/Got"));
    EXPECT_FALSE(IsShown("Milestone1/Light"));

    // The second tap gives a notice in place of a reward, and the diamonds must not grow again.
    PressOn("Milestone1/Hit");
    EXPECT_TRUE(Shows("已经领取过奖励"));
    EXPECT_EQ(Held("Diamond"), diamonds + 100);

    PressOn("Milestone3/Hit");
    EXPECT_TRUE(IsOpen(Constant::CommonGoodMsgDialog)) << "out of reach: its details";
    // Looking at the details must not mark the reward as taken in the record.
    EXPECT_FALSE(User().mChallengeTaskRoundRewards.Get("Round1_3"));
}

TEST_F(SevenDayTaskTest, PointsPastTheLastMilestoneFillTheBarAndAreCutThere) {
    User().SetProp(Constant::ChallengeTaskRewardPoint, 999);
    OpenChallenge();
    // The cut is at the bar's length, 260, which lies beyond the last milestone at 220.
    EXPECT_EQ(TextOf("Points/Total/Count"), "260");
    EXPECT_FLOAT_EQ(Found(Found(World::Find("Points/Track/Bar/Fill")).Get<Image>()).FillAmount(), 1);
}

TEST_F(SevenDayTaskTest, GoSendsThePlayerToTheTaskAndClosesTheDialog) {
    OpenChallenge();
    PressOn(RowOf("Challenge_1_102") + "/Content/State/Action/Go");
    EXPECT_FALSE(IsOpen(Constant::SevenDayTaskDialog));
}

TEST_F(SevenDayTaskTest, TheGmButtonCountsTheWholeTaskOnlyWithTheToolsOn) {
    for (const bool isOn : {false, true}) {
        // The dialog of the first pass is still open at the second. OpenChallenge destroys it, so
        // the new setting is seen by a fresh dialog.
        Settings().GM_TOOL_ENBALE = isOn;
        OpenChallenge();
        const std::string row = RowOf("Challenge_1_104");
        EXPECT_EQ(IsShown(row + "/GmDone"), isOn);
        if (!isOn) continue;
        // One tap fills the whole count, here 15 of 15, so the task becomes claimable at once and
        // its row changes without a new opening.
        PressOn(row + "/GmDone");
        EXPECT_EQ(Found(User().mAllChallengeTaskInfos.Find("Challenge_1_104")).taskStatus, TaskStatus::Completed);
        EXPECT_TRUE(IsShown(row + "/Content/State/Action/Claim"));
        EXPECT_EQ(TextOf(row + "/Content/State/Count"), "(15/15)");
    }
}

TEST_F(SevenDayTaskTest, AMilestoneWithoutARowIsReportedAndTheRestIsDrawn) {
    // Both entries exist in the record but have no table row: one milestone and one task of day 1.
    User().mChallengeTaskRoundRewards.Set("Round9_9", false);
    User().mAllChallengeTaskInfos.Set("Challenge_1_199", {"Challenge_1_199", 0, TaskStatus::Pending});
    OpenChallenge();
    // The errors are taken once into a string, because one opening must have reported both missing
    // rows.
    const std::string errors = TakeErrors();
    EXPECT_NE(errors.find("SevenDayTaskReward has no row 'Round9_9'"), std::string::npos) << errors;
    EXPECT_NE(errors.find("Task has no row 'Challenge_1_199'"), std::string::npos) << errors;
    EXPECT_EQ(TextOf("Milestone5/Need"), "220");
    // The four tasks from the table and the unknown one, which still gets a row, make five.
    EXPECT_EQ(ShownTasks().size(), 5u);
    Press("Close");
    EXPECT_FALSE(IsOpen(Constant::SevenDayTaskDialog));
}

using SevenDayButtonTest = HubTest;

TEST_F(SevenDayButtonTest, TheMainPageButtonIsLockedUntilItsChapterAndItsRedDotGoesWithTheLastClaim) {
    // The player has to be past the chapter given here: at chapter 2 the button is still locked,
    // at chapter 3 it opens.
    SetUnlock(Constant::Function_Key_SevenDayTask, 2);
    Remote().mRemoteConfigBattlePass.DailyTaskFunctionSwitch = true;
    User().mChallengeTaskDayIndex = 1;
    // Task 101 is made claimable and 102 is set back to pending, so a single claim is enough to
    // put out the dot.
    for (const auto& [task, status] : std::initializer_list<std::pair<const char*, TaskStatus>>{
             {"Challenge_1_101", TaskStatus::Completed}, {"Challenge_1_102", TaskStatus::Pending}}) {
        Found(User().mAllChallengeTaskInfos.Find(task)).taskStatus = status;
    }
    Found(User().mAllChallengeTaskInfos.Find("Challenge_1_101")).times = 1;
    User().mChapterID = 2;
    EnterHub();
    EXPECT_TRUE(IsShown("SevenTask/Lock"));
    Press("SevenTask");
    EXPECT_FALSE(IsOpen(Constant::SevenDayTaskDialog));

    User().mChapterID = 3;
    // The hub is entered again so that the page is built with the new chapter.
    EnterHub();
    EXPECT_FALSE(IsShown("SevenTask/Lock"));
    EXPECT_TRUE(IsShown("SevenTask/RedDot"));
    Press("SevenTask");
    ASSERT_TRUE(IsOpen(Constant::SevenDayTaskDialog));
    // Claim takes the reward, Collect leaves the reward dialog and Close leaves the challenge, so
    // the dot is read on the main page itself.
    Press("Claim");
    Press("Collect");
    Press("Close");
    EXPECT_FALSE(IsShown("SevenTask/RedDot"));
}

}  // namespace
}  // namespace keld
