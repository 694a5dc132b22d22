/*
 * Checks when the hub's event bubble shows, what it counts, and when it opens the event dialog by
 * itself or on a tap. The tests put events straight into the user's record, enter the hub and let
 * time run. An event counts as new against mOldEventCount, so setting that to the number waiting
 * keeps the dialog from popping and leaves the tap to be tested alone.
 */
#include "engine/animation/Rig.h"
#include "engine/scene/Event.h"
#include "support/Found.h"
#include "ui/HubTest.h"

namespace keld {
namespace {

/// One roadside event that pays 30 gold either way; events open from the first chapter and pop at most every 20 s.
class EventBubbleTest : public HubTest {
protected:
    // Must equal EventPopInterval in the constructor's config, since a test uses it as the longest
    // wait for the next pop.
    static constexpr int kPopInterval = 20;

    EventBubbleTest() {
        SetTable("CarEvent",
                 "BubbleId|UnlockMinChapterID|UnlockMaxChapterID|Reward1Type|Reward1ID|Reward1Count|Reward2Type|"
                 "Reward2ID|Reward2Count|Describe|OptionDescribe1|OptionDescribe2",
                 {"1|0|99|1|Gold|30|1|Gold|30|A farmer is stuck.|Tow him out|Drive on"});
        SetConfig({{"EventPointMax", "3"}, {"EventPointCD", "1800"}, {"EventPopInterval", "20"}});
        SetUnlock("FunctionEvent", 0);
        Remote().mRemoteConfigCarEvent.EventCumulativeMaxNumber = 3;
        User().SetProp("Gold", 0);
        User().mTrainEventPointCount = 3;
    }

    static void AddEvents(int count) {
        for (int i = 0; i < count; ++i) {
            // Uids run down from -100 by the number waiting: -100, -101 and so on. Add more only
            // while no earlier event has been taken, or once none is left; with -101 alone
            // remaining, the next would get -101 again.
            const int64_t uid = -100 - User().mTrainEventInfos.Size();
            User().mTrainEventInfos.Add(uid, {.eventUID = uid, .eventID = 1, .isNew = true});
        }
    }
    static int Waiting() { return User().mTrainEventInfos.Size(); }
    static bool IsEventOpen() { return IsOpen(Constant::EventDialog); }
    static Rig& Bubble() { return Found(Found(World::Find("Bubble/Pop")).Get<Rig>()); }

    /// Takes the free option and collects its reward.
    void Choose() {
        Press("Disagree");
        Press("Collect");
    }
};

TEST_F(EventBubbleTest, CountsTheWaitingEventsWhileTheFeatureIsOpen) {
    AddEvents(2);
    Remote().mRemoteConfigCarEvent.EventCumulativeMaxNumber = 0;
    EnterHub();
    RunFor(1.5f);
    EXPECT_FALSE(IsShown("Bubble")) << "the feature is closed";
    EXPECT_FALSE(IsEventOpen());

    Remote().mRemoteConfigCarEvent.EventCumulativeMaxNumber = 3;
    RunFor(1.1f);
    EXPECT_TRUE(IsShown("Bubble"));
    EXPECT_EQ(TextOf("Bubble/Count"), "2");
    AddEvents(1);
    RunFor(0.2f);
    EXPECT_EQ(TextOf("Bubble/Count"), "3");
}

TEST_F(EventBubbleTest, NewEventsPopTheDialogAtMostOnceAnInterval) {
    AddEvents(2);
    EnterHub();
    ASSERT_TRUE(RunUntil(IsEventOpen, 2));
    // The pop notes how many events were waiting, so from here a third one is needed to count as
    // new.
    EXPECT_EQ(Running().mOldEventCount, 2);
    Press("Close");
    EXPECT_EQ(Waiting(), 2) << "closing keeps the event";

    RunFor(5);
    EXPECT_FALSE(IsEventOpen()) << "no new event has come";
    AddEvents(1);
    RunFor(5);
    EXPECT_FALSE(IsEventOpen()) << "the interval has not passed";
    // At least 10 s of the interval have gone by, so the pop is due well before another whole
    // interval ends.
    EXPECT_TRUE(RunUntil(IsEventOpen, kPopInterval));
}

TEST_F(EventBubbleTest, ATapOpensTheFirstEventButNotOverAnotherDialog) {
    AddEvents(1);
    Running().mOldEventCount = 1;
    EnterHub();
    RunFor(2);
    EXPECT_FALSE(IsEventOpen()) << "no event is new";

    Open(Constant::ShowRewardDialog, {{"rewardList", GoodsList{GoodsInfo::OfProp("Gold", 1)}}});
    // Calls the bubble's handler directly, so the refusal has to come from the bubble and not from
    // the dialog lying over it.
    CallUpwards(Found(World::Find("Bubble")), "ButtonClick");
    RunFor(kSettle);
    EXPECT_FALSE(IsEventOpen()) << "another dialog is open";
    Press("Collect");

    Press("Bubble");
    ASSERT_TRUE(IsEventOpen());
    EXPECT_EQ(Found(Dialogs().GetDialog(Constant::EventDialog)).GetParameter("eventUid").ToLong(), -100);
}

TEST_F(EventBubbleTest, AfterAChoiceTheNextEventFollowsOnceItsRewardListHasClosed) {
    AddEvents(2);
    EnterHub();
    ASSERT_TRUE(RunUntil(IsEventOpen, 2));
    Press("Disagree");
    ASSERT_TRUE(IsOpen(Constant::ShowRewardDialog));
    RunFor(2);
    EXPECT_FALSE(IsEventOpen()) << "the reward list is still open";
    EXPECT_TRUE(Tap("Collect"));
    RunFor(0.2f);
    EXPECT_FALSE(IsEventOpen()) << "the next event waits 0.3 s after the list has gone";
    EXPECT_TRUE(RunUntil(IsEventOpen, 1));
    Choose();
    EXPECT_EQ(Waiting(), 0);
    // Two events at 30 gold each, from a start of 0.
    EXPECT_EQ(Held("Gold"), 60);
}

TEST_F(EventBubbleTest, TheBubbleLeavesOnceWhenTheLastEventIsTaken) {
    AddEvents(1);
    EnterHub();
    ASSERT_TRUE(RunUntil(IsEventOpen, 2));
    Choose();
    ASSERT_TRUE(RunUntil([] { return Bubble().CurrentClip() == "xiaoshi"; }, 2));
    EXPECT_TRUE(RunUntil([] { return !IsShown("Bubble"); }, 2));
    // With nothing waiting, the bubble must stay hidden and not come back to play its leaving clip
    // again.
    RunFor(3);
    EXPECT_FALSE(IsShown("Bubble"));

    AddEvents(1);
    RunFor(1.1f);
    EXPECT_TRUE(IsShown("Bubble"));
    EXPECT_EQ(Bubble().CurrentClip(), "idle") << "it comes back in its resting clip";
}

TEST_F(EventBubbleTest, NothingPopsWhileAChapterWaitsToBeResumed) {
    AddEvents(1);
    // An empty save is enough: its presence alone marks a chapter to be resumed.
    User().mBattleSaveInfo = BattleSaveInfo{};
    EnterHub();
    // Clears what the hub has opened on entry, so that the save holds the pop back and not another
    // dialog.
    Dialogs().DestroyAllDialog();
    RunFor(3);
    EXPECT_FALSE(IsEventOpen()) << "the resume offer comes first";
    // The refused event stays uncounted and so remains new for a later try.
    EXPECT_EQ(Running().mOldEventCount, 0);
    EXPECT_GT(Running().mEventCD, 0) << "a refused pop waits a whole interval";
}

TEST_F(EventBubbleTest, NothingOpensWhileThePageIsOnItsWayToAChapter) {
    AddEvents(1);
    Running().mOldEventCount = 1;
    EnterHub();
    RunFor(2);
    WriteAsset("Scene/Next.xml", "<Node/>");
    SceneHelper::Instance()->LoadSceneAsyncNoMark("Next");
    // The tap comes right after loading has begun, with no time run in between, so the hub is
    // still there to receive it.
    CallUpwards(Found(World::Find("Bubble")), "ButtonClick");
    EXPECT_FALSE(IsEventOpen()) << "the dialog would be carried into the chapter";
}

}  // namespace
}  // namespace keld
