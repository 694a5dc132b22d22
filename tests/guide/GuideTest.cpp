/*
 * Plays a tutorial guide on a canvas with two buttons. A step needs both a row in the Guide table
 * and an item in the XML, matched by their id. The tests start some steps, touch the target or
 * another place, and then check the running step, the progress stored for the user and the clicks
 * that got through to the buttons. The last test instead searches the scene files for a step for
 * each row.
 */
#include "engine/assets/AssetFiles.h"
#include "engine/ui/Button.h"
#include "guide/GuideManager.h"
#include "model/GuideState.h"
#include "support/DialogTest.h"
#include "support/Found.h"

namespace keld {
namespace {

// Gives the order of the values in a row: "a2|1|2|FALSE|second|0|0|0" is index 2 of group 1, with
// no requirements.
constexpr const char* kColumns = "GuideID|ID|Index|IsBegin|Tip|RequireStage|RequireGuideGroupID|SkipGuideGroupID";
/// On the buttons "Target" and "Other".
constexpr Vec2 kOnTarget{480, 960}, kElsewhere{480, 1360};

class GuideTest : public DialogTest {
protected:
    GuideTest() {
        SetTable("Guide", kColumns, {"a1|1|1|TRUE|first|0|0|0", "a2|1|2|FALSE|second|0|0|0"});
        Template::Parse(R"(<Canvas>
                             <Button name="Target" size="300,100"/>
                             <Button name="Other" at="0,400"/>
                           </Canvas>)")
            .Instantiate();
        // Each click appends the button's name, so `clicks` shows which touches got past the
        // guide, and how often.
        for (const char* name : {"Target", "Other"})
            Found(Found(World::Find(name)).Get<Button>()).mOnClick = [this, name] { clicks += name; };
    }

    void Start(const std::string& steps) {
        Template::Parse(R"(<Include path="Common/Guide/Overlay.prefab"><Component class="GuideCtrl"><mGuideList>)" +
                        steps + "</mGuideList></Component></Include>")
            .Instantiate();
        // Gives the guide time to begin its first step before the test looks.
        Frames(2);
    }

    static GuideManager& Guide() { return *GuideManager::Instance(); }
    static std::string Step() { return IsGuideStepRunning() ? Guide().GetCurGuideItem()->mGuideID : "none"; }

    // Queues press, move and release together and then runs two frames, so no time passes between
    // press and release.
    void Drag(Vec2 from, Vec2 to) {
        Input::PushPointerDown(from);
        Input::PushPointerMove(to);
        Input::PushPointerUp(to);
        Frames(2);
    }
    void Touch(Vec2 point) { Drag(point, point); }

    std::string clicks;
};

TEST_F(GuideTest, StepsFollowTheirRowsAndRecordTheProgress) {
    // Group 2 waits for a stage and group 3 for group 1. Finishing group 3 also marks group 4 as
    // finished, so "skipped" does not run although its own requirement is then met.
    AddRows("Guide", kColumns, {"late|2|1|TRUE|x|1|0|0", "after|3|1|TRUE|x|0|1|4", "skipped|4|1|TRUE|x|0|3|0"});
    std::string steps;
    // The items stand in another order than they run in, since the rows decide the sequence: a1,
    // a2, after.
    for (const char* id : {"late", "skipped", "after", "a2", "a1"})
        steps += fmt::format(R"(<Item mGuideID="{}" mGuideType="Dialogue"/>)", id);
    Start(steps);
    EXPECT_TRUE(Shows("first"));
    Touch(kElsewhere);
    EXPECT_EQ(Step(), "a2");
    // The stored progress names the step that is now running, group 1 and index 2.
    EXPECT_EQ(std::pair(User().mGuideGroupID, User().mGuideIndexID), std::pair(1, 2));
    Touch(kElsewhere);
    EXPECT_EQ(Step(), "after");
    Touch(kElsewhere);
    EXPECT_EQ(Step(), "none");
    EXPECT_EQ(User().mFinishedGuideGroupList, (std::vector{1, 3, 4}));
    // The touches landed on the button "Other", but the dialogue steps took them.
    EXPECT_EQ(clicks, "");

    // Meets the stage requirement of "late", which starts without any touch.
    User().mChapterID = 2;
    Frames(1);
    EXPECT_EQ(Step(), "late");
}

TEST_F(GuideTest, NothingStartsWithTheGuideOff) {
    Settings().GAME_GUIDE_OFF = true;
    Start(R"(<Item mGuideID="a1" mGuideType="Dialogue"/>)");
    EXPECT_FALSE(Guide().IsGuiding());
}

TEST_F(GuideTest, AClickStepLetsOnlyItsTargetBeTouched) {
    Start(R"(<Item mGuideID="a1" mClickImage="Target" mGuideShape="Rect" mMaskTouchDelayTime="1"/>
             <Item mGuideID="a2" mClickImage="Target" mClickGuideContineType="ClickAll"/>)");
    // Falls into the one second of touch delay, so it neither clicks nor ends the step. The single
    // "Target" at the end comes from the later touch.
    Touch(kOnTarget);
    RunFor(3);
    Touch(kElsewhere);
    EXPECT_EQ(Step(), "a1");
    // The rectangular window takes the target's own size.
    EXPECT_LT(Distance(Found(Found(World::Find("RectCut/Window")).Get<UiRect>()).Size(), {300, 100}), 1);
    Touch(kOnTarget);
    EXPECT_EQ(Step(), "a2");
    RunFor(3);
    // The round window uses the longer side, 300, both ways. This step names no shape and gets the
    // circle.
    EXPECT_LT(Distance(Found(Found(World::Find("CircleCut/Window")).Get<UiRect>()).Size(), {300, 300}), 1);
    // ClickAll ends the step at a touch anywhere, yet the button "Other" does not get the click.
    Touch(kElsewhere);
    EXPECT_EQ(Step(), "none");
    EXPECT_EQ(clicks, "Target");
}

TEST_F(GuideTest, ATargetThatHidesItselfWhenClickedStillEndsTheStep) {
    Node& target = Found(World::Find("Target"));
    // Replaces the fixture's callback. The target is already hidden when its click returns, and
    // the progress must still move to index 2.
    Found(target.Get<Button>()).mOnClick = [&] { target.SetActive(false); };
    Start(R"(<Item mGuideID="a1" mClickImage="Target"/>)");
    Touch(kOnTarget);
    EXPECT_EQ(User().mGuideIndexID, 2);
}

TEST_F(GuideTest, AnAreaOverASpritePassesTheClickOnOnce) {
    Template::Parse(R"(<Sprite name="Brick" picture="Common/Kit/white.png" size="2,1.5" pos="0,5"/>)").Instantiate();
    Start(R"(<Item mGuideID="a1" mIsTempArea="true" mClickImage="WorldTarget" mSceneFixSpriteRenderer="Brick"
                   mEnablePass="true"/>)");
    // A world unit is 80 on the screen here, so the sprite at (0, 5) lies 400 from the centre, at
    // kElsewhere, and its size of 2 by 1.5 becomes 160 by 120.
    EXPECT_EQ(Guide().Target()->WorldRect(), Rect::Around(kElsewhere, {160, 120}));
    // The area lies over the button "Other", which must hear the passed click once and not twice.
    Touch(kElsewhere);
    EXPECT_EQ(clicks, "Other");
    EXPECT_EQ(Step(), "none");
    EXPECT_FALSE(IsShown("WorldTarget"));
}

TEST_F(GuideTest, ADragMustFollowTheShownOne) {
    Start(R"(<Item mGuideID="a1" mGuideType="Draw" mClickImage="Target" mDrawStart="Target" mDrawEnd="Other"/>)");
    // By now the shown hand has reached the end of its path.
    RunFor(1.05f);
    EXPECT_LT(Distance(Found(World::Find("Hand/Pointer")).XY(), kElsewhere), 1);
    // A release 210 from the end is refused and one at 190 is accepted, so the tolerance lies
    // between them.
    Drag(kOnTarget, kElsewhere + Vec2(210, 0));
    EXPECT_EQ(Step(), "a1");
    Drag(kOnTarget, kElsewhere + Vec2(190, 0));
    EXPECT_EQ(Step(), "none");
}

TEST_F(GuideTest, ATriggerCountsOnlyForAMomentAndNotDuringAStep) {
    Start(R"(<Item mGuideID="a1" mGuideType="Dialogue"/>
             <Item mGuideID="a2" mGuideType="Dialogue" mTriggerCommand="AppearProp" mWaitFor="Target"/>)");
    // Comes while a1 is running, so it is not kept for a2 once a1 ends.
    Guide().TriggerCommand(GuideCommand::AppearProp);
    Touch(kElsewhere);
    EXPECT_EQ(Step(), "none");

    Node& waitedFor = Found(World::Find("Target"));
    // The awaited node appears 0.2 seconds after the trigger, when the trigger has already lapsed.
    // With the node in place, the last trigger starts a2 within a frame.
    waitedFor.SetActive(false);
    Guide().TriggerCommand(GuideCommand::AppearProp);
    RunFor(0.2f);
    waitedFor.SetActive(true);
    Frames(2);
    EXPECT_EQ(Step(), "none");

    Guide().TriggerCommand(GuideCommand::AppearProp);
    Frames(1);
    EXPECT_EQ(Step(), "a2");
}

TEST_F(GuideTest, AStepThatEndsDuringItsTouchDelayGivesTheScreenBack) {
    Start(R"(<Item mGuideID="a1" mGuideType="Custom" mFinishedCommand="AppearProp" mMaskTouchDelayTime="5"/>)");
    // Another command than the one the step waits for leaves it running.
    Guide().FinishedCommand(GuideCommand::FinishedPullForce);
    EXPECT_EQ(Step(), "a1");
    Guide().FinishedCommand(GuideCommand::AppearProp);
    // Most of the five seconds are still to come, so this click gets through because the step's
    // end lifts the block.
    Touch(kElsewhere);
    EXPECT_EQ(clicks, "Other");
}

TEST_F(GuideTest, AStepThatItsStartEventEndsShowsNothing) {
    // The text contains a closing bracket followed by a quote, which would end a raw string
    // without a delimiter.
    Start(R"xml(<Item mGuideID="a1" mClickImage="Target" mFinishedCommand="AppearProp"
                      mOnGuideStart="FinishedCommand(AppearProp)"/>)xml");
    EXPECT_EQ(User().mGuideIndexID, 2);
    Touch(kElsewhere);
    EXPECT_EQ(clicks, "Other");
}

TEST_F(GuideTest, NeverLocksThePlayerOntoATargetThatIsCoveredOrGone) {
    // The dialog covers the target, so the step waits until it is closed.
    Open(Constant::CommonMsgDialog, {{"des", "in the way"}});
    Start(R"(<Item mGuideID="a1" mClickImage="Target"/>)");
    EXPECT_EQ(Step(), "none");
    Press("Close");
    EXPECT_EQ(Step(), "a1");

    // Losing the target drops the step without counting it: touches pass again and the progress
    // stays at 0.
    Found(World::Find("Target")).Destroy();
    Frames(2);
    Touch(kElsewhere);
    EXPECT_EQ(clicks, "Other");
    EXPECT_EQ(User().mGuideIndexID, 0);
}

using ShippedTutorialTest = DialogTest;

TEST_F(ShippedTutorialTest, EveryRowHasAStep) {
    const std::string scenes =
        *AssetFiles::ReadText("Scene/MainScene.scene") + *AssetFiles::ReadText("Scene/BattleScene/Tutorial.prefab");
    for (const auto* row : StaticDataInterface::Guide().All())
        EXPECT_NE(scenes.find("mGuideID=\"" + row->GuideID + "\""), scenes.npos)
            << row->GuideID << " would block its group";
}

}  // namespace
}  // namespace keld
