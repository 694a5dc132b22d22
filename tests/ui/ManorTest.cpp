/*
 * Plays the manor page: raising its three strength lines, the rebuilding of its buildings, the
 * reward bar and the popups that rewards bring. Tests write gold, levels and stage into the
 * record, open the page through the talent tab, and then compare the texts, pictures and positions
 * shown with that record. A raise that reaches a rewarded total leaves a dialog open, which has to
 * be collected before the next tap on a line. The closing tests carry the result further, into a
 * battle's hero and through the GM switch between the two growth pages.
 */
#include "battle/level/BattleController.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "engine/animation/Rig.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "level/controller/LevelController.h"
#include "model/rules/stats/GrowthStats.h"
#include "publisher/Kestrum.h"
#include "support/Found.h"
#include "ui/HubTest.h"
#include "ui/hub/manor/BuildItem.h"

namespace keld {
namespace {

/// The manor on the shipped tables: stages of 5 levels a line, the first costing 50 gold a level, rewards every 5.
class ManorTest : public HubTest {
protected:
    // With the switch off the talent tab opens the manor; with it on, the same tab opens the
    // talent tree.
    ManorTest() { Remote().mRemoteConfigFunctionController.TalentSwitch = false; }

    void OpenManor() {
        EnterHub();
        Press("TalentTab");
        RunFor(1);
    }

    /// Taps the upgrade button of a strength line, 1 to 3 from the top, and lets the bar settle.
    void Raise(int line) {
        const std::string path = "Line" + std::to_string(line) + "/Content/Right/Cost/Upgrade";
        const Node* button = World::Find(path);
        const auto point = button && button->IsActive() ? PointToTap(*button) : std::nullopt;
        // A failed ASSERT ends this helper but not the test that called it, so later checks may
        // fail as a consequence of a button that could not be tapped.
        ASSERT_TRUE(point) << "cannot tap " << path;
        Input::PushPointerDown(*point);
        Input::PushPointerUp(*point);
        RunFor(kSettle);
    }

    /// Raises a line `times` times, collecting each reward that a total level brings.
    void RaiseCollecting(int line, int times) {
        for (int i = 0; i < times; ++i) {
            Raise(line);
            // Rewards follow the total of the three lines, so whether one comes depends on the
            // other lines too, not just on this line's level.
            if (IsOpen(Constant::ShowRewardDialog)) Press("Collect");
        }
    }

    static std::string Line(int line, const std::string& part) {
        return TextOf("Line" + std::to_string(line) + "/Content/" + part);
    }

    static std::string PictureOf(ManorBuildType build) {
        // The enum's number is part of the node's name: Build1 is found as "Build1001". A missing
        // building gives an empty name, so the comparison fails without a crash.
        const Node* picture = World::Find("Build" + std::to_string(static_cast<int>(build)) + "/Picture");
        return picture ? Found(picture->Get<Image>()).Sprite().Name() : "";
    }

    /// The x of the segment's marker and of the left end of its bar, on the screen.
    static float MarkerShare(const std::string& segment) {
        const UiRect& bar = Found(Found(World::Find(segment + "/Track/Bar")).Get<UiRect>());
        const UiRect& marker = Found(Found(World::Find(segment + "/Track/Marker")).Get<UiRect>());
        // The result is the marker's place as a share of the bar's width, 0 at the left end and 1
        // at the right, which keeps the checks free of the screen's size.
        return (marker.WorldRect().Center().x - bar.WorldRect().x) / bar.WorldRect().width;
    }

    static void SetLevels(int hp, int attack, int force) {
        // This writes the levels straight into the record. No gold is paid, no reward comes and
        // the stage stays as it was, so it belongs before OpenManor(), and a test that needs a
        // higher cap sets the stage itself.
        User().mManorStrengthInfoDic[ManorStrengthType::Hp].level = hp;
        User().mManorStrengthInfoDic[ManorStrengthType::Attack].level = attack;
        User().mManorStrengthInfoDic[ManorStrengthType::Force].level = force;
    }
};

TEST_F(ManorTest, TheLinesComeInTheRemoteOrderAndShowLevelCapValueAndCost) {
    const struct {
        int order;
        std::vector<std::string> names;
    } cases[] = {{0, {"Power", "Damage", "Hp"}}, {1, {"Damage", "Hp", "Power"}}};
    for (const auto& [order, names] : cases) {
        Remote().mRemoteConfigTalentDialog.AttributeOrder = order;
        OpenManor();
        for (int line = 1; line <= 3; ++line) {
            EXPECT_EQ(Line(line, "About/Name"), names[line - 1]) << order;
            EXPECT_EQ(Line(line, "Level"), "Lv.0/5") << order;
            EXPECT_EQ(Line(line, "Right/Cost/Price/Count"), "50") << order;
        }
        // Leaving the page makes the next round build it anew under the other order.
        Press("MainTab");
    }
}

TEST_F(ManorTest, ARaisePaysGoldAndTheLineShowsWhatItNowAdds) {
    // 120 gold pays for two raises of 50 and leaves 70, then 20. That is short of a third, which
    // turns the price red.
    User().SetProp(Constant::Gold_ID, 120);
    OpenManor();
    EXPECT_EQ(Line(3, "About/Value"), "0");
    Raise(3);
    EXPECT_EQ(Held(Constant::Gold_ID), 70);
    EXPECT_EQ(User().mManorStrengthInfoDic.Get(ManorStrengthType::Hp).level, 1);
    EXPECT_EQ(Line(3, "Level"), "Lv.1/5");
    EXPECT_EQ(Line(3, "About/Value"), "80");
    Raise(2);
    EXPECT_EQ(Line(2, "About/Value"), "6.0%");
    EXPECT_EQ(Line(2, "Right/Cost/Price/Count"), "50");
    const Color cost = Found(Found(World::Find("Line1/Content/Right/Cost/Price/Count")).Get<Label>()).GetColor();
    EXPECT_EQ(cost, Color::Hex(0xFD3438)) << "20 gold is short of a level, and the price says so";

    User().SetProp(Constant::Gold_ID, 500);
    // The gold was set behind the page's back, so the message is what makes it colour the prices
    // again.
    MessageManager::Instance().EmitMessage(Constant::MSG_UPDATE_PROPS);
    EXPECT_EQ(Found(Found(World::Find("Line1/Content/Right/Cost/Price/Count")).Get<Label>()).GetColor(),
              Color::Hex(0x994C03));

    Raise(1);
    EXPECT_EQ(Line(1, "About/Value"), "3") << "pull force";
}

TEST_F(ManorTest, ATapWhileARaiseWaitsForTheDiskIsHeldBackAndPaysNothing) {
    User().SetProp(Constant::Gold_ID, 500);
    OpenManor();
    // Raise() lets time pass after its tap and so cannot make two taps in one frame. The point is
    // worked out once and used for both.
    const Node* button = World::Find("Line3/Content/Right/Cost/Upgrade");
    const auto point = button ? PointToTap(*button) : std::nullopt;
    ASSERT_TRUE(point);
    // A double tap within one frame: the second comes before the first raise can have been written.
    for (int tap = 0; tap < 2; ++tap) {
        Input::PushPointerDown(*point);
        Input::PushPointerUp(*point);
    }
    RunFor(kSettle);
    // One raise was paid: 500 - 50 = 450. A second would have left 400.
    EXPECT_EQ(Held(Constant::Gold_ID), 450);
    EXPECT_EQ(User().mManorStrengthInfoDic.Get(ManorStrengthType::Hp).level, 1);
    EXPECT_EQ(Line(3, "Level"), "Lv.1/5");
    EXPECT_FALSE(IsShown("Spinner/Busy")) << "the taps are free again once the raise is answered";
    Raise(3);
    EXPECT_EQ(User().mManorStrengthInfoDic.Get(ManorStrengthType::Hp).level, 2);
}

TEST_F(ManorTest, ALineAtItsCapSaysMaxAndATapCostsNothing) {
    SetLevels(5, 2, 0);
    User().SetProp(Constant::Gold_ID, 500);
    OpenManor();
    EXPECT_EQ(Line(3, "Level"), "Max");
    EXPECT_TRUE(IsShown("Line3/Content/Right/MaxMark"));
    EXPECT_FALSE(IsShown("Line3/Content/Right/Cost"));
    EXPECT_EQ(Found(Found(World::Find("Line3")).Get<Image>()).Sprite().Name(), "inset");
    EXPECT_EQ(Found(Found(World::Find("Line2")).Get<Image>()).Sprite().Name(), "card");
    // The line itself is pressed, because its cost button is hidden at the cap and Raise() would
    // find nothing to tap.
    Press("Line3");
    EXPECT_EQ(Held(Constant::Gold_ID), 500);
    EXPECT_EQ(User().mManorStrengthInfoDic.Get(ManorStrengthType::Hp).level, 5);
}

TEST_F(ManorTest, TheFifteenthLevelRaisesTheStageAndRebuildsItsBuilding) {
    User().SetProp(Constant::Gold_ID, 5000);
    OpenManor();
    EXPECT_EQ(PictureOf(ManorBuildType::Build1), "build_workshop_1");
    RaiseCollecting(1, 5);
    RaiseCollecting(2, 5);
    // The raises so far make 5 + 5 + 4 = 14. The fifteenth is done by itself so that its reward
    // dialog stays open for the checks.
    RaiseCollecting(3, 4);
    Raise(3);
    EXPECT_TRUE(IsOpen(Constant::ShowRewardDialog)) << "15 brings car pieces";
    EXPECT_EQ(User().mManorStage, 1);
    EXPECT_EQ(User().mManorBuildInfoDic.Get(ManorBuildType::Build1).level, 2) << "a first raise gives level 2";
    // The new stage adds 5 to the cap and doubles the price, from 50 to 100.
    EXPECT_EQ(Line(1, "Level"), "Lv.5/10");
    EXPECT_EQ(Line(1, "Right/Cost/Price/Count"), "100");

    const Node* effect = World::Find("Build1001/BuildEffect");
    ASSERT_TRUE(effect && effect->IsActive());
    EXPECT_FALSE(World::Find("Build1002/BuildEffect")) << "only the stage's buildings rise";
    // The old picture stays while the effect plays, although the record already holds the new
    // level.
    EXPECT_EQ(PictureOf(ManorBuildType::Build1), "build_workshop_1");
    // The picture changes about 2.6 seconds after the raise. Raise() has already used up kSettle
    // of that, and the extra tenth makes sure the moment has passed.
    RunFor(2.6f - kSettle + 0.1f);
    EXPECT_EQ(PictureOf(ManorBuildType::Build1), "build_workshop_2");
    EXPECT_EQ(Found(Found(World::Find("Build1001")).Get<BuildItem>()).OldLevel(), 2);
    RunFor(1);
    EXPECT_FALSE(World::Find("Build1001/BuildEffect")) << "the effect goes once it has finished";
    Press("Collect");
}

TEST_F(ManorTest, TheBarMovesOnOnlyOnceTheRewardOfTheSegmentsEndIsClosed) {
    SetLevels(3, 3, 3);
    User().SetProp(Constant::Gold_ID, 5000);
    OpenManor();
    EXPECT_EQ(TextOf("Segment1/Track/Marker/Sum"), "9");
    // The first 0.3 of the bar is a lead-in and the other 0.7 is shared by ten levels. A total of
    // 9 therefore stands at 0.3 + 0.7 * 0.9 = 0.93.
    EXPECT_NEAR(MarkerShare("Segment1"), 0.3f + 0.7f * 0.9f, 0.01f);
    EXPECT_TRUE(IsShown("Segment1/Track/Reward1/Got")) << "5 was reached";
    EXPECT_FALSE(IsShown("Segment1/Track/Reward2/Got"));

    Raise(1);
    ASSERT_TRUE(IsOpen(Constant::ShowRewardDialog)) << "10 brings a manor entry";
    RunFor(1);
    const float shown = Found(Found(World::Find("Segment1")).Get<UiRect>()).AnchoredPosition().x;
    EXPECT_EQ(shown, 0) << "the bar waits while the reward is open";
    Press("Collect");
    RunFor(0.5f);
    // An x of 0 is the place in view, and 1760 is where the other segment waits for its next turn.
    EXPECT_EQ(Found(Found(World::Find("Segment2")).Get<UiRect>()).AnchoredPosition().x, 0);
    EXPECT_EQ(Found(Found(World::Find("Segment1")).Get<UiRect>()).AnchoredPosition().x, 1760)
        << "and the first goes round";
    EXPECT_EQ(TextOf("Segment2/Track/Marker/Sum"), "10");
    // The total of 10 that ended the first segment is also the start of the second, so the marker
    // is back at 0.3.
    EXPECT_NEAR(MarkerShare("Segment2"), 0.3f, 0.01f);
    EXPECT_FALSE(IsShown("Segment1/Track/Marker"));
}

TEST_F(ManorTest, AtTheBarsEndTheLastSegmentShowsFull) {
    SetLevels(60, 60, 60);
    // A stage allows 5 levels more than the one before, starting from 5 at stage 0, so stage 11
    // has a cap of 5 * 12 = 60.
    User().mManorStage = 11;
    OpenManor();
    EXPECT_EQ(TextOf("Segment1/Track/Marker/Sum"), "180");
    // A total of 180 would open a further segment at 0.3, but there is none, so the last one is
    // shown filled to its end. The two segment nodes are reused, which is why it appears as
    // Segment1.
    EXPECT_NEAR(MarkerShare("Segment1"), 1.0f, 0.01f);
    EXPECT_TRUE(IsShown("Segment1/Track/Reward2/Got"));
    for (int line = 1; line <= 3; ++line) EXPECT_EQ(Line(line, "Level"), "Max");
}

TEST_F(ManorTest, MissingRowsAreReportedAndThePageStillWorks) {
    const struct {
        const char* table;
        const char* columns;
        std::vector<std::string> rows;
        const char* error;
    } cases[] = {
        {"ManorBuild", "BuildID|Lv|Icon", {"1001|1|build_workshop_1"}, "ManorBuild has no row '1002'"},
        {"ManorStrengthLv",
         "Lv|RewardType|RewardID|RewardCount",
         {"2|1|Gold|1", "3|1|Gold|1", "4|1|Gold|1", "5|1|Nothing|1"},
         "mGoodItems"},
        {"ManorStrengthLv", "Lv|RewardType|RewardID|RewardCount", {"5|1|Nothing|1"}, "Prop has no row 'Nothing'"},
    };
    for (const auto& [table, columns, rows, error] : cases) {
        SetTable(table, columns, rows);
        User().SetProp(Constant::Gold_ID, 500);
        OpenManor();
        EXPECT_TRUE(LoggedError(error)) << table;
        EXPECT_TRUE(IsShown("Line1")) << table;
        Raise(1);
        EXPECT_EQ(User().mManorStrengthInfoDic.Get(ManorStrengthType::Force).level, 1) << table;
        Press("MainTab");
        // The next case expects its raise to give level 1 again, and TakeErrors() empties the log
        // so that an error from this case cannot satisfy the next.
        User().mManorStrengthInfoDic[ManorStrengthType::Force].level = 0;
        TakeErrors();
    }
}

TEST_F(ManorTest, TheNextLevelsHeroIsStrongerByTheManorsHitPoints) {
    Settings().SYNC_LOAD_RES = true;
    User().SetProp(Constant::Gold_ID, 5000);
    OpenManor();
    // The fifth raise brings the total to 5 and with it a reward, which has to be collected before
    // the tab can be pressed.
    RaiseCollecting(3, 5);
    Press("MainTab");
    Press("Start");
    // The scene's name alone is not enough, since the check below goes through the level
    // controller and needs it to exist.
    ASSERT_TRUE(RunUntil([] { return World::SceneName() == Constant::BattleScene && ActiveLevelController(); }));
    RunFor(1);
    // Five levels at 80 hit points each bring the hero from 1000 to 1400.
    EXPECT_EQ(ActiveLevelController()->Hero().GetMaxHp(), 1000 + 5 * 80);
}

TEST_F(ManorTest, TheGmSwitchMovesTheInstallBetweenTheManorAndTheTalentTree) {
    Settings().GM_TOOL_ENBALE = true;
    EnterHub();
    // The fixture starts on the manor, so the first press leads to the talent tree. Three rounds
    // cover both directions and a return.
    for (const bool isTalentTree : {true, false, true}) {
        Open(Constant::GMPropsListDialog);
        Press("Manor");
        EXPECT_EQ(GameFunction::IsTalentTreeInUse(), isTalentTree);
        EXPECT_EQ(IsShown("Manor/On"), !isTalentTree);
        EXPECT_EQ(Kestrum::GetVariant("GrowthScreen"), isTalentTree ? "TalentTree" : "Manor");
        Press("Close");
        Press("TalentTab");
        EXPECT_TRUE(World::Find(isTalentTree ? "TalentTreeDialog" : "ManorDialog")) << isTalentTree;
        Press("MainTab");
    }
}

}  // namespace
}  // namespace keld
