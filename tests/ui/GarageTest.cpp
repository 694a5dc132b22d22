/*
 * Checks the garage dialog and the two detail dialogs for a car and for a skill, from the list of
 * cars through unlocking and upgrading to putting a car on war. A test writes the player record
 * first, opens the garage, picks a cell with Choose, which fills the panels beside the list, and
 * then presses an action and compares screen and record. The fixture also listens for the car
 * change message, so a test can tell how often a change was announced. Tests with a table of cases
 * close the garage at the end of each case, so that the next one starts from a new dialog.
 */
#include "app/core/MessageManager.h"
#include "config/StaticDataInterface.h"
#include "model/ApiHelper.h"
#include "support/DialogTest.h"
#include "support/Found.h"
#include "ui/hub/garage/CarItem.h"

namespace keld {
namespace {

/// The garage on the shipped tables: a new player owns the Rusty Hauler (1001), level 1, on war.
class GarageTest : public DialogTest, public IMessageHandler {
protected:
    /// Longer than the cells take to pop in.
    static constexpr float kOpened = 1.2f;

    // The message manager is reached through a shared instance and is handed a pointer to this
    // fixture. The destructor has to take it back, or a later message would go to a destroyed
    // object.
    GarageTest() { MessageManager::Instance().AddListener(Constant::MSG_NOTIFY_CHANGE_CAR, this); }
    ~GarageTest() override { MessageManager::Instance().RemoveListenerAll(this); }

    // The name of the message need not be looked at, because the fixture subscribes to a single
    // one.
    void MessageCallbackHandler(const std::string&, const Value&) override { ++mCarChanges; }

    // The wait after opening lets the cells reach their final state before a test taps or reads
    // them.
    void OpenGarage(Bag parameters = {}) {
        Open(Constant::CarListDialog, std::move(parameters));
        RunFor(kOpened);
    }

    void Choose(const std::string& carID) { Press("Car" + carID); }

    // Writes straight into the record, with no price paid and no message sent. An entry with the
    // same ID is replaced, which is how a test gives the starting car another level.
    static void Own(const std::string& carID, int level) {
        User().mCarInfoDic.Set(carID, {.carID = carID, .level = level, .isNew = false});
    }

    static Color ColorOf(std::string_view path) {
        return Found(Found(World::Find(path)).GetInChildren<Label>(false)).GetColor();
    }

    int mCarChanges = 0;
};

// The two colours of a price: red while the player holds too little, green once the amount is
// enough.
constexpr Color kRed = Color::Hex(0xF46756), kGreen = Color::Hex(0x77ED72);

TEST_F(GarageTest, ListsEveryCarInTableOrderAndShowsTheCarOnWarFirst) {
    Own("1003", 4);
    OpenGarage();
    std::vector<std::string> cars;
    for (const CarItem* cell : Found(World::Find("Cars")).GetAllInChildren<CarItem>()) cars.push_back(cell->CarID());
    // The table order is not the order of the IDs: 1006 stands before 1003 and 1007 before 1004.
    // Sorting the list by ID would break this.
    EXPECT_EQ(cars, (std::vector<std::string>{"1001", "1002", "1006", "1003", "1007", "1004", "1005"}));
    std::vector<int> unlockChapters;
    for (const std::string& id : cars)
        unlockChapters.push_back(Found(StaticDataInterface::Car().GetCarData(id)).UnlockChapterID);
    EXPECT_TRUE(std::ranges::is_sorted(unlockChapters)) << "the list reads in the order the trucks open";
    EXPECT_EQ(TextOf("Owned"), "2/7");
    EXPECT_EQ(TextOf("CarName"), "Rusty Hauler");
    EXPECT_TRUE(IsShown("Car1001/Light"));
    EXPECT_TRUE(IsShown("Car1001/InUse"));
    EXPECT_TRUE(IsShown("Car1003/Use"));
    EXPECT_EQ(TextOf("Car1003/Level"), "Lv.4");
    EXPECT_TRUE(IsShown("Car1002/Lock"));

    // Choosing a cell moves the light and refills the panels. It does not put the car on war,
    // which is a separate action.
    Choose("1003");
    EXPECT_EQ(TextOf("CarName"), "Rattler");
    EXPECT_EQ(TextOf("Level/Value"), "4");
    EXPECT_FALSE(IsShown("Car1001/Light"));
}

TEST_F(GarageTest, BonusesAreTruncatedPercentsOfWhatTheNextStepAdds) {
    // The second car's bonus of 0.059 tells truncating from rounding: 5.9 percent has to read 5,
    // not 6.
    SetTable("Car", "ID|Name|UnlockType|UnlockPropID|CosumeDiamod|GlobalForceBonus|GlobalForceBonusUp|Res",
             {"1001|Rusty Hauler|1|Diamond|0|0.1|0.01|img_car_1", "2|Tiny|1|Diamond|5|0.059|0.02|img_car_2"});
    OpenGarage();
    // 0.01 * 100 is 0.99999 in floats: the car's own bonus still reads 1, the total of all owned cars 10.
    EXPECT_EQ(TextOf("Bonus"), "Next level: +1% pull power");
    // Only owned cars count towards the total, so this is the 10% of car 1001 without the 5.9% of
    // the locked one.
    EXPECT_EQ(TextOf("AllBonus"), "Overall Pull Strength:10%");
    Choose("2");
    EXPECT_EQ(TextOf("Bonus"), "When unlocked: +5% pull power");
}

TEST_F(GarageTest, ACarIsUnlockedOnceItsChapterIsPassedAndItsPriceHeld) {
    User().mChapterID = 2;
    User().SetProp("Diamond", 100);
    OpenGarage();
    Choose("1002");
    EXPECT_EQ(TextOf("Price"), "100/300");
    EXPECT_EQ(ColorOf("Price"), kRed);
    // The button stays up while the price is not met and just loses its red dot, so the press
    // below can lead to the dialog about missing props.
    EXPECT_FALSE(IsShown("UnlockPanel/Unlock/RedDot"));
    EXPECT_EQ(TextOf("Car1002/Lock"), "unlock");

    Press("Unlock");
    EXPECT_FALSE(User().mCarInfoDic.Contains("1002")) << "a refusal changes nothing";
    EXPECT_EQ(Held("Diamond"), 100);
    ASSERT_TRUE(IsOpen(Constant::PropNoEnoughDialog));
    // The dialog is removed directly so that the garage under it can be used again.
    Dialogs().DestroyDialog(Constant::PropNoEnoughDialog);
    RunFor(kSettle);

    // The garage stays open while the diamonds arrive, 100 + 200 = 300, so the checks that follow
    // show that it refreshes its price, colour and red dot by itself.
    ApiHelper::UpdateProps("Diamond", 200);
    RunFor(kSettle);
    EXPECT_EQ(TextOf("Price"), "300/300");
    EXPECT_EQ(ColorOf("Price"), kGreen);
    EXPECT_TRUE(IsShown("UnlockPanel/Unlock/RedDot"));
    Choose("1001");
    EXPECT_EQ(TextOf("Car1002/Lock"), "Can unlock");

    Choose("1002");
    Press("Unlock");
    EXPECT_TRUE(User().mCarInfoDic.Contains("1002"));
    // The whole price is taken, 300 - 300 = 0, and the panel for the chosen car changes from
    // unlocking to upgrading without a new choice.
    EXPECT_EQ(Held("Diamond"), 0);
    EXPECT_TRUE(Shows("Unlocked successful"));
    EXPECT_EQ(TextOf("Owned"), "2/7");
    EXPECT_TRUE(IsShown("UpgradePanel"));
    EXPECT_FALSE(IsShown("Car1002/Lock"));
    EXPECT_TRUE(IsShown("Car1002/Use"));
}

TEST_F(GarageTest, TheUnlockPanelSaysWhatHoldsACarBack) {
    // The three flags stand for the button, the chapter condition and the note, and one of them is
    // set in each case. The first two rows pin the edge for one car: being in chapter 5 is not
    // enough, being in chapter 6 is.
    const struct {
        const char* car;
        int chapter;
        bool button, condition, note;
    } cases[] = {
        {"1004", 5, false, true, false},  // its chapter, 5, is the one being played
        {"1004", 6, true, false, false},
        {"1006", 9, false, false, true},  // paid with a car prop: only granted
    };
    for (const auto& [car, chapter, button, condition, note] : cases) {
        SCOPED_TRACE(car + std::string(" in chapter ") + std::to_string(chapter));
        User().mChapterID = chapter;
        OpenGarage();
        Choose(car);
        EXPECT_EQ(IsShown("UnlockPanel/Unlock"), button);
        EXPECT_EQ(IsShown("Needs"), condition);
        EXPECT_EQ(IsShown("Elsewhere"), note);
        EXPECT_EQ(IsShown("Price"), !note);
        // While the condition is hidden its text is expected to read as empty, so no old wording
        // from another car can pass.
        EXPECT_EQ(TextOf("Needs"), condition ? "unlock at level 5" : "");
        Press("Close");
    }
}

TEST_F(GarageTest, TheUpgradePanelFollowsPartsChapterCapAndTopLevel) {
    // The first two cases differ by one part: 9 of 10 keeps the button and drops the red dot. The
    // other two hold plenty of parts, 99, so what hides the button there is the chapter cap or the
    // top level, not the cost.
    const struct {
        int level, chapter;
        int64_t parts;
        bool button, dot;
        const char* cost;
        const char* cap;
    } cases[] = {
        {1, 1, 10, true, true, "10/10", ""},
        {1, 1, 9, true, false, "9/10", ""},
        {5, 1, 99, false, false, "99/30", "unlock at level 1"},  // chapter 1 allows level 5; chapter 2 lifts it
        {30, 11, 99, false, false, "Max Lv", ""},
    };
    for (const auto& [level, chapter, parts, button, dot, cost, cap] : cases) {
        SCOPED_TRACE("level " + std::to_string(level));
        // Replaces the starting car's entry, which keeps the chosen car the same while its level
        // varies.
        Own("1001", level);
        User().mChapterID = chapter;
        User().SetProp("CarPiece", parts);
        OpenGarage();
        EXPECT_EQ(IsShown("UpLv"), button);
        EXPECT_EQ(IsShown("UpLv/RedDot"), dot);
        EXPECT_EQ(TextOf("Cost"), cost);
        EXPECT_EQ(TextOf("Cap"), cap);
        Press("Close");
    }
}

TEST_F(GarageTest, AnUpgradePaysPartsAndPlaysItsEffect) {
    // 25 parts cover the first step of 10 and leave 15, which is exactly the cost of the next
    // step, hence 15/15 further down.
    User().SetProp("CarPiece", 25);
    OpenGarage();
    EXPECT_TRUE(IsShown("Car1001/RedDot"));
    Press("UpLv");
    EXPECT_EQ(Found(User().mCarInfoDic.Find("1001")).level, 2);
    EXPECT_EQ(Held("CarPiece"), 15);
    EXPECT_TRUE(IsShown("UpgradeEffect"));
    EXPECT_TRUE(Shows("Upgrade successful"));
    EXPECT_EQ(TextOf("Level/Value"), "2");
    EXPECT_EQ(TextOf("Car1001/Level"), "Lv.2");
    EXPECT_EQ(TextOf("Cost"), "15/15");
    // The effect has to take itself away; no press or new choice happens in this second.
    RunFor(1);
    EXPECT_FALSE(IsShown("UpgradeEffect"));
}

TEST_F(GarageTest, AnUpgradeAnsweredAfterTheGarageHasClosedLeavesTheGarageAlone) {
    // The record is saved, so the answer waits for the disk.
    Settings().GAME_GUIDE_OFF = true;
    User().SetProp("CarPiece", 25);
    OpenGarage();
    // The dialog has to be destroyed while the answer is still outstanding, so the tap must not be
    // followed by a wait here.
    ASSERT_TRUE(Tap("UpLv"));
    // Gone at once, as when its scene is left, while the upgrade is on its way to the disk.
    Found(World::Find("CarListDialog")).DestroyNow();
    RunFor(kSettle);
    // The upgrade still stands in the record, level 2 and 25 - 10 = 15 parts. What is dropped is
    // the display of its result.
    EXPECT_EQ(Found(User().mCarInfoDic.Find("1001")).level, 2);
    EXPECT_EQ(Held("CarPiece"), 15);
    EXPECT_FALSE(Shows("Upgrade successful")) << "the answer went to the closed garage";
}

TEST_F(GarageTest, ACellPutsItsCarOnWarAndTheDialogButtonAlsoCloses) {
    Own("1002", 1);
    std::string told;
    bool closed = false;
    // Both callbacks are declared as std::function instead of auto, so the parameters receive that
    // type and not the private type of a lambda. They hold references to the locals above.
    const std::function<void(const std::string&)> callBack = [&](const std::string& carID) { told = carID; };
    const std::function<void()> closeCallBack = [&] { closed = true; };
    OpenGarage({{"callBack", callBack}, {"closeCallBack", closeCallBack}});

    // Car 1001 is in use and shows InUse, so the Use button that can be pressed belongs to 1002.
    Press("Use");
    EXPECT_EQ(User().mOnWarCarID, "1002");
    EXPECT_EQ(mCarChanges, 1);
    EXPECT_TRUE(IsOpen(Constant::CarListDialog));
    EXPECT_EQ(TextOf("CarName"), "Stargazer");
    EXPECT_TRUE(IsShown("Car1002/InUse"));
    EXPECT_TRUE(IsShown("Car1001/Use"));
    // The opener's callBack stays silent for a change made in a cell. It is called for the Drive
    // button, which also closes the garage.
    EXPECT_EQ(told, "");

    Choose("1001");
    Press("Drive");
    EXPECT_EQ(User().mOnWarCarID, "1001");
    EXPECT_EQ(mCarChanges, 2);
    EXPECT_EQ(told, "1001");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(IsOpen(Constant::CarListDialog));
}

TEST_F(GarageTest, ALockedCarCannotBeDrivenAndClosingTellsTheOpener) {
    bool closed = false;
    const std::function<void()> closeCallBack = [&] { closed = true; };
    OpenGarage({{"closeCallBack", closeCallBack}});
    // Drive is hidden for two different reasons in this test: the first car is already on war, the
    // second is not owned.
    EXPECT_FALSE(IsShown("Drive")) << "the truck in use";
    Choose("1002");
    EXPECT_FALSE(IsShown("Drive"));
    EXPECT_EQ(User().mOnWarCarID, "1001");
    Press("Close");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(IsOpen(Constant::CarListDialog));
}

TEST_F(GarageTest, EntriesLockBelowTheirLevelAndTheSkillCountsItsExtraUses) {
    // Level 10 is exactly where the second entry starts to work, so it counts as open, while the
    // third, which needs 18, stays locked.
    Own("1002", 10);
    User().mChapterID = 4;
    OpenGarage();
    Choose("1002");
    EXPECT_EQ(TextOf("Skill/Uses"), "3") << "2 uses of its own and 1 from Extra Round, which works from level 10";
    EXPECT_FALSE(IsShown("Entry1/Uses"));
    EXPECT_FALSE(IsShown("Entry2/Lock"));
    EXPECT_TRUE(IsShown("Entry3/Lock"));
    EXPECT_EQ(TextOf("Entry3/Lock"), "Lv.18");
    EXPECT_FALSE(IsShown("Entry4"));

    Press("Entry2");
    ASSERT_TRUE(IsOpen(Constant::CarSkillMsgDialog));
    EXPECT_TRUE(Shows("Extra Round"));
    EXPECT_EQ(TextOf("UnlockLv"), "Truck level 10") << "an entry of the car's own level still names it";
    EXPECT_NE(ColorOf("UnlockLv"), Color::Hex(0xB32B35)) << "but not in the red of a lock";
    EXPECT_FALSE(IsShown("CarSkillMsgDialog/Panel/Body/Picture/Frame"));
    // Closes the details of the entry; the garage stays open beneath, and its Skill button is
    // pressed next. The picture frame and the missing unlock level tell a skill from an entry in
    // the same dialog.
    Press("Close");
    Press("Skill");
    EXPECT_TRUE(IsShown("CarSkillMsgDialog/Panel/Body/Picture/Frame"));
    EXPECT_FALSE(IsShown("UnlockLv"));
}

TEST_F(GarageTest, ARewardCarIsShownWithoutPriceOrAction) {
    // The player does not own this car, so the bonus is worded as one still to come, yet nothing
    // here offers to unlock it.
    Open(Constant::CarMsgDialog, {{"carID", "1006"}});
    EXPECT_TRUE(Shows("Torque Titan"));
    EXPECT_EQ(TextOf("Chains"), "5");
    EXPECT_EQ(TextOf("Bonus"), "When unlocked: +5% pull power");
    EXPECT_EQ(TextOf("Skill/Uses"), "3");
    EXPECT_FALSE(Shows("Unlock"));
    Press("Close");
    EXPECT_FALSE(IsOpen(Constant::CarMsgDialog));
}

TEST_F(GarageTest, UnknownRowsAreReportedAndTheScreensStayClosable) {
    // The car on war has no row in the table and no entry in the record. The starting car is still
    // owned, so the count reads 1/7.
    User().mOnWarCarID = "gone";
    OpenGarage();
    EXPECT_EQ(TextOf("Owned"), "1/7");
    Press("Close");
    EXPECT_FALSE(IsOpen(Constant::CarListDialog));
    // Each detail dialog is given an ID without a row and must still open far enough for its Close
    // button to work.
    for (const auto& [dialog, parameters] : {std::pair(Constant::CarMsgDialog, Bag{{"carID", "gone"}}),
                                             std::pair(Constant::CarSkillMsgDialog, Bag{{"carEntryID", "gone"}})}) {
        Open(dialog, parameters);
        Press("Close");
        EXPECT_FALSE(IsOpen(dialog));
    }
    EXPECT_TRUE(LoggedError("no row 'gone'"));
}

}  // namespace
}  // namespace keld
