/*
 * Checks the dialog of a single roadside event: what it shows, what either choice costs and pays,
 * and how it closes. OpenEvent sets the points and the refill timer in the user's record and opens
 * the dialog by the event's uid; the tests then press a button and read the record again. The
 * first choice costs an event point, or a watched ad when there is none, while the second is free.
 * A choice removes the event, and closing the dialog keeps it.
 */
#include "engine/scene/Event.h"
#include "support/Found.h"
#include "ui/HubTest.h"

namespace keld {
namespace {

// These are uids of waiting events, not table rows: the farmer uses row 1 and the wreck row 2.
constexpr int64_t kFarmer = -11;
constexpr int64_t kWreck = -12;

/// Two roadside events: towing the farmer out pays 40 gold, driving on 5; the wreck gives 7 diamonds or 1 gold.
/// Up to 3 event points, one every half hour.
class EventDialogTest : public HubTest {
protected:
    EventDialogTest() {
        // Reward1 and OptionDescribe1 belong to the Agree button, Reward2 and OptionDescribe2 to
        // Disagree.
        SetTable("CarEvent",
                 "BubbleId|UnlockMinChapterID|UnlockMaxChapterID|Reward1Type|Reward1ID|Reward1Count|Reward2Type|"
                 "Reward2ID|Reward2Count|Describe|OptionDescribe1|OptionDescribe2",
                 {"1|0|99|1|Gold|40|1|Gold|5|A farmer is stuck.|Tow him out|Drive on",
                  "2|0|99|1|Diamond|7|1|Gold|1|A wreck rusts.|Strip it|Take the hubcap"});
        SetConfig({{"EventPointMax", "3"}, {"EventPointCD", "1800"}});
        User().SetProp("Gold", 0);
        User().SetProp("Diamond", 0);
        AddEvent(kFarmer, 1);
        AddEvent(kWreck, 2);
    }

    static void AddEvent(int64_t uid, int eventID) {
        User().mTrainEventInfos.Add(uid, {.eventUID = uid, .eventID = eventID, .isNew = true});
    }

    void OpenEvent(int64_t uid, int64_t points) {
        User().mTrainEventPointCount = points;
        // One second short of the full 1800, which the dialog shows as 00:29:59.
        User().mTrainEventPointDownTime = 1799;
        Open(Constant::EventDialog, {{"eventUid", uid}});
    }

    static bool IsWaiting(int64_t uid) { return User().mTrainEventInfos.Contains(uid); }
};

TEST_F(EventDialogTest, ShowsTheStoryTheRewardsAndThePoints) {
    OpenEvent(kFarmer, 2);
    EXPECT_EQ(TextOf("Story"), "A farmer is stuck.");
    EXPECT_EQ(TextOf("FreeText"), "Tow him out");
    EXPECT_EQ(TextOf("Disagree"), "Drive on");
    EXPECT_EQ(TextOf("First/Reward/Count"), "40");
    EXPECT_EQ(TextOf("Second/Reward/Count"), "5");
    EXPECT_EQ(TextOf("Owned"), "Free:2/3");
    EXPECT_EQ(TextOf("Refill"), "00:29:59");
    EXPECT_TRUE(IsShown("FreeSign"));
    EXPECT_FALSE(IsShown("AdSign"));
    EXPECT_TRUE(Sdk().Reports("OnRewardedVideoButtonShown").empty()) << "a point pays, so no ad is offered";

    // 1500 s are 25 minutes. Running 1.1 s takes in one refresh, and the text equals the record
    // exactly, so the dialog shows the stored time and keeps no countdown of its own.
    User().mTrainEventPointDownTime = 1500;
    RunFor(1.1f);
    EXPECT_EQ(TextOf("Refill"), "00:25:00") << "the timer follows the record every second";
}

TEST_F(EventDialogTest, AtTheMostPointsTheTimerHidesAndWithoutOneTheAdShows) {
    OpenEvent(kFarmer, 3);
    EXPECT_EQ(TextOf("Owned"), "Free:3/3");
    EXPECT_FALSE(IsShown("Refill"));
    Press("Close");

    OpenEvent(kWreck, 0);
    EXPECT_EQ(TextOf("Owned"), "Free:0/3");
    EXPECT_TRUE(IsShown("AdSign"));
    EXPECT_FALSE(IsShown("FreeSign"));
    EXPECT_EQ(TextOf("AdText"), "Strip it");
    // Exactly one report, although two dialogs have been opened: the farmer's, with 3 points,
    // offered no ad.
    ASSERT_EQ(Sdk().Reports("OnRewardedVideoButtonShown").size(), 1u);
    EXPECT_EQ(Sdk().Reports("OnRewardedVideoButtonShown")[0].subject, "get_event_point");
}

TEST_F(EventDialogTest, EitherChoiceTakesTheEventAndGrantsItsReward) {
    const struct {
        const char* button;
        int64_t pointsAfter;
        int64_t gold;
    } cases[] = {{"Agree", 1, 40}, {"Disagree", 2, 5}};
    // Both rounds start with 2 points. Agree spends one and leaves 1; Disagree leaves both.
    for (const auto& choice : cases) {
        SCOPED_TRACE(choice.button);
        // Reset each round, or the second would end with 45 gold instead of 5.
        User().SetProp("Gold", 0);
        // The first round takes the farmer's event, so the second needs it back under the same
        // uid.
        AddEvent(kFarmer, 1);
        OpenEvent(kFarmer, 2);
        Press(choice.button);
        EXPECT_FALSE(IsWaiting(kFarmer));
        EXPECT_TRUE(IsWaiting(kWreck)) << "only the event shown is taken";
        EXPECT_EQ(User().mTrainEventPointCount, choice.pointsAfter);
        EXPECT_EQ(Held("Gold"), choice.gold);
        EXPECT_FALSE(IsOpen(Constant::EventDialog));
        EXPECT_TRUE(IsOpen(Constant::ShowRewardDialog));
        Press("Collect");
    }
}

TEST_F(EventDialogTest, WithoutAPointAWatchedAdPaysForTheFirstChoice) {
    Ads().viewer.answer = false;
    OpenEvent(kWreck, 0);
    Press("Agree");
    EXPECT_TRUE(IsWaiting(kWreck)) << "an ad closed early changes nothing";
    EXPECT_EQ(Held("Diamond"), 0);
    EXPECT_EQ(User().mEventWatchAdCount, 0);
    EXPECT_TRUE(IsOpen(Constant::EventDialog));

    Ads().viewer.answer = true;
    // The same dialog is used again, which shows that an ad closed early leaves the choice open.
    // This time the ad adds a point and the choice spends it: 0 + 1 - 1 = 0.
    Press("Agree");
    EXPECT_FALSE(IsWaiting(kWreck));
    EXPECT_EQ(Held("Diamond"), 7);
    EXPECT_EQ(User().mTrainEventPointCount, 0) << "the ad's point is spent at once";
    EXPECT_EQ(User().mEventWatchAdCount, 1);
    EXPECT_FALSE(IsOpen(Constant::EventDialog));
}

TEST_F(EventDialogTest, AnAdThatEndsAfterTheDialogHasClosedStillPays) {
    // With no answer set, the ad stays pending until Answer is called, which lets the dialog close
    // first.
    Ads().viewer.answer.reset();
    OpenEvent(kWreck, 0);
    Press("Agree");
    Press("Close");
    ASSERT_FALSE(IsOpen(Constant::EventDialog));
    // The payout must work from the event's record, because the dialog that asked for the ad has
    // gone by now.
    Ads().viewer.Answer(true);
    RunFor(kSettle);
    EXPECT_FALSE(IsWaiting(kWreck));
    EXPECT_EQ(Held("Diamond"), 7);
    EXPECT_TRUE(IsOpen(Constant::ShowRewardDialog));
}

TEST_F(EventDialogTest, ClosingKeepsTheEventAndAChoiceIsTakenOnce) {
    OpenEvent(kFarmer, 3);
    Press("Close");
    EXPECT_TRUE(IsWaiting(kFarmer));
    EXPECT_EQ(User().mTrainEventPointCount, 3);

    OpenEvent(kFarmer, 3);
    // The dialog runs on while it closes: what reaches it in that time must not take the event again.
    Node& agree = Found(World::Find("Agree"));
    EXPECT_TRUE(CallUpwards(agree, "ButtonClick", "agree"));
    // The same uid is put back so that a missing event cannot be what stops the next calls. If a
    // second agree were accepted, the test would end with 80 gold and 1 point.
    AddEvent(kFarmer, 1);
    CallUpwards(agree, "ButtonClick", "agree");
    CallUpwards(agree, "ButtonClick", "disagree");
    RunFor(kSettle);
    EXPECT_EQ(Held("Gold"), 40);
    EXPECT_EQ(User().mTrainEventPointCount, 2);
    EXPECT_TRUE(IsWaiting(kFarmer)) << "the event put back meanwhile waits for the next dialog";
}

TEST_F(EventDialogTest, AnEventWithoutItsRowCanOnlyBeClosed) {
    // The table has rows 1 and 2 only, so row 99 gives no story, rewards or options to draw.
    AddEvent(-13, 99);
    OpenEvent(-13, 2);
    EXPECT_TRUE(LoggedError("CarEvent has no row '99'"));
    EXPECT_FALSE(IsShown("Options"));
    EXPECT_EQ(TextOf("Owned"), "Free:2/3");
    Press("Close");
    EXPECT_FALSE(IsOpen(Constant::EventDialog));
    // With the options hidden no choice can be made, so the event stays in the record.
    EXPECT_TRUE(IsWaiting(-13));
}

TEST_F(EventDialogTest, AnEventThatIsGoneClosesTheDialog) {
    OpenEvent(-404, 2);
    EXPECT_FALSE(IsOpen(Constant::EventDialog));
    // Opened without an eventUid, the dialog must close just as it does for a uid that matches no
    // waiting event.
    Open(Constant::EventDialog);
    EXPECT_FALSE(IsOpen(Constant::EventDialog));
}

}  // namespace
}  // namespace keld
