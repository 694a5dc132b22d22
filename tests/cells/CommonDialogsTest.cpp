/*
 * Opens shared dialogs by their constants with a bag of parameters, presses their buttons by node
 * name, and checks what is shown, what is still open and how often a closing callback ran. The
 * later tests share a fixture that makes the network report itself unreachable and waits for the
 * dialog this brings up. They then step through the time before and after the game freezes, read
 * from the time scale, and retry or close the dialog at chosen moments. The simulated network
 * outlives a single test unless it is reset, so the fixture's destructor does that.
 */
#include "app/net/NetworkChecker.h"
#include "support/DialogTest.h"
#include "support/Found.h"

namespace keld {
namespace {

using CommonDialogsTest = DialogTest;

TEST_F(CommonDialogsTest, TheRewardListMergesGoodsAndTellsOfItsClosing) {
    int closings = 0;
    const GoodsList goods = {GoodsInfo::OfProp("Gold", 100), GoodsInfo::OfProp("Diamond", 1),
                             GoodsInfo::OfProp("Gold", 50)};
    Open(Constant::ShowRewardDialog,
         {{"rewardList", goods}, {"closeCallBack", std::function<void()>([&] { ++closings; })}});
    // Three entries give two cells: both Gold entries add up to 100 + 50 = 150, and Diamond keeps
    // its own.
    EXPECT_EQ(Found(World::Find("View/Rewards")).ChildCount(), 2);
    EXPECT_TRUE(Shows("150"));
    Press("Collect");
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(IsOpen(Constant::ShowRewardDialog));
}

TEST_F(CommonDialogsTest, TapsOnTheFadingBackdropDoNotCloseADialogAgain) {
    int closings = 0;
    Open(Constant::ShowRewardDialog, {{"rewardList", GoodsList{GoodsInfo::OfProp("Gold", 1)}},
                                      {"closeCallBack", std::function<void()>([&] { ++closings; })}});
    // Taps go on in every frame for as long as the dialog's node is shown, so they also land after
    // the first one has begun to close it. The limit of 60 frames ends the loop if the dialog
    // never leaves.
    for (int frame = 0; frame < 60 && IsShown("ShowRewardDialog"); ++frame) {
        Input::PushPointerDown({10, 10});
        Input::PushPointerUp({10, 10});
        Frames(1);
    }
    EXPECT_EQ(closings, 1);
}

TEST_F(CommonDialogsTest, ALongRewardListScrollsToItsLastRows) {
    // A row holds five cells and is 182 high. Ten cells fill two rows and need no scrolling, 11 to
    // 15 need a third row and scroll by 182, and 16 start a fourth, giving 2 * 182 = 364.
    for (const auto& [count, scrolled] : {std::pair{10, 0}, {11, 182}, {15, 182}, {16, 364}}) {
        Open(Constant::ShowRewardDialog, {{"rewardList", GoodsList(count, GoodsInfo::OfShownEquip("Wrench", "1"))}});
        RunFor(1);
        EXPECT_NEAR(Found(Found(World::Find("View/Rewards")).Get<UiRect>()).AnchoredPosition().y, scrolled, 1) << count;
        Press("Collect");
    }
}

TEST_F(CommonDialogsTest, DescriptionsShowTheirSubjectAndCloseWithoutOne) {
    const struct {
        const char* dialog;
        Bag parameters;
        std::string text;
    } cases[] = {
        {Constant::CommonMsgDialog, {{"des", "House rules"}}, "House rules"},
        {Constant::CommonSkillMsgDialog,
         {{"skillID", "Fireball"}},
         Found(StaticDataInterface::Skill().Find("Fireball")).Des},
        {Constant::CommonGoodMsgDialog,
         {{"goodInfo", GoodsInfo::OfManorLevel(10)}},
         Found(
             StaticDataInterface::ManorAttribute().Find(Found(StaticDataInterface::ManorStrengthLv().Find(10)).EntryID))
             .Des},
        {Constant::CommonSkillMsgDialog, {}, ""},
        {Constant::CommonGoodMsgDialog, {}, ""},
    };
    // The last two cases pass no parameters at all: the description must then be empty and the
    // Close button must still work.
    for (const auto& [dialog, parameters, text] : cases) {
        Open(dialog, parameters);
        EXPECT_EQ(TextOf("Description"), text) << dialog;
        Press("Close");
        EXPECT_FALSE(IsOpen(dialog));
    }
}

class NoNetworkTest : public DialogTest {
protected:
    // The wait ends as soon as the dialog is open, so a test body starts before the freeze and
    // decides itself how far to run into it.
    NoNetworkTest() {
        NetworkChecker::Simulate(NetworkKind::NotReachable);
        EXPECT_TRUE(RunUntil([] { return IsOpen(Constant::CheckNetWorkDialog); }));
    }
    ~NoNetworkTest() override { NetworkChecker::Simulate({}); }
};

// A retry while the network is still unreachable must change nothing: the scale stays at 0 and the
// dialog stays open. Only the retry after the network is back sets the scale to 1 again.
TEST_F(NoNetworkTest, FreezesTheGameUntilARetrySucceeds) {
    RunFor(kSettle);
    Press("Retry");
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_TRUE(IsOpen(Constant::CheckNetWorkDialog));

    NetworkChecker::Simulate(NetworkKind::LocalArea);
    Press("Retry");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(IsOpen(Constant::CheckNetWorkDialog));
    EXPECT_FALSE(Running().mIsOpenConnentRemainDialog);
}

TEST_F(NoNetworkTest, ARetryJustBeforeTheFreezeLeavesTheGameRunning) {
    RunFor(0.33f);
    // Guards the premise: if the game were already frozen after 0.33 seconds, the rest would not
    // test a retry that comes before the freeze.
    ASSERT_EQ(Time::Scale(), 1);
    NetworkChecker::Simulate(NetworkKind::LocalArea);
    Press("Retry");
    EXPECT_EQ(Time::Scale(), 1);
}

// The full-screen canvas and the loading indicator are put up before the freeze, so they are still
// there when time stands still. Retry must be reachable in spite of them.
TEST_F(NoNetworkTest, NothingThatTheFreezeHoldsOnScreenCoversTheButton) {
    Template::Parse(R"(<Canvas name="Tutorial" order="3000"><Image anchor="stretch"/></Canvas>)").Instantiate();
    Dialogs().AddLoadingCricle(0);
    RunFor(kSettle);
    NetworkChecker::Simulate(NetworkKind::LocalArea);
    Press("Retry");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(NoNetworkTest, ClosedByTheGameItFreezesNothingAndComesAgain) {
    for (const float shownFor : {0.33f, kSettle}) {
        RunFor(shownFor);
        // The reference follows this one node. Looking the dialog up by name instead could find
        // its successor, since the network is still unreachable and the dialog comes again.
        const Ref<Node> box = World::Find("CheckNetWorkDialog");
        Dialogs().DestroyAllDialog();
        ASSERT_TRUE(RunUntil([&] { return !box; })) << shownFor;
        EXPECT_EQ(Time::Scale(), 1);
        ASSERT_TRUE(RunUntil([] { return IsOpen(Constant::CheckNetWorkDialog); }));
    }
}

}  // namespace
}  // namespace keld
