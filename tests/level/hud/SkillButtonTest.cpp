/*
 * Checks when the buttons for props, the car skill and equipment can be used, and what a use
 * spends. A level has two phases, pulling the wall and fighting, and a prop may belong to one or
 * both. Give adds a prop and Tap uses it through its button, after which the tests compare the
 * count held, the chains and the running shots. Aiming, firing and pulling exclude one another, so
 * the order of taps matters in the car skill tests.
 */
#include "level/scene/SceneTest.h"

namespace keld {
namespace {

class SkillButtonTest : public SceneTest {
public:
    // Every test starts in a begun level. One that needs other level data begins again or opens
    // the scene itself.
    SkillButtonTest() { Begin(); }

    void Give(const std::string& propID, int count = 1) {
        Level().AddSkillProp(propID, count);
        // One frame lets the buttons take up the new prop before a test taps them.
        Frames(1);
    }
    static const std::string& CarProp() { return Scene().mBattleCarSkillItem->PropID(); }
};

TEST_F(SkillButtonTest, EachPhaseMasksThePropsOfTheOther) {
    const struct {
        const char* prop;
        bool inPull, inFight;
    } cases[] = {{Constant::HpProp_ID, true, true},
                 {Constant::OilProp_ID, true, false},
                 {Constant::FireProp_ID, false, true},
                 {Constant::CarProp_ID, false, true}};
    // Props take the buttons in the order they are given, so the index into the cases is also the
    // index of the button.
    for (const auto& held : cases) Give(held.prop);
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Scene().mBattleSelfSkillItems[i]->IsReady(), cases[i].inPull) << cases[i].prop;
    }
    // The third prop is for the fight only. Its button still takes the tap while pulling, but
    // answers with a message.
    ASSERT_TRUE(Tap("Prop3"));
    EXPECT_TRUE(Shows("Can not use at this stage"));
    Fight();
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Scene().mBattleSelfSkillItems[i]->IsReady(), cases[i].inFight) << cases[i].prop;
    }
}

TEST_F(SkillButtonTest, AButtonCoolsDownHidesWhenEmptyAndComesBack) {
    const int chains = Chains();
    Give(Constant::OilProp_ID, 2);
    ASSERT_TRUE(Tap("Prop1"));
    // The second tap falls into the cooldown: it is answered with a message, and only one of the
    // two props is spent.
    ASSERT_TRUE(Tap("Prop1"));
    EXPECT_TRUE(Shows("Skill Cool Down"));
    EXPECT_EQ(Chains(), chains + 1);
    RunFor(0.6f);
    // From here a use takes effect twice, the second time with a delay: the last prop gives one
    // chain at once and another within 0.6 seconds, so two props make three chains.
    AlwaysTriggerTwice();
    ASSERT_TRUE(Tap("Prop1"));
    EXPECT_EQ(Chains(), chains + 2);
    RunFor(0.6f);
    EXPECT_EQ(Chains(), chains + 3);
    EXPECT_NE(World::Find("DoubleEffect"), nullptr);
    // Nothing is left to use, so the button is gone until another prop is given.
    EXPECT_FALSE(Tap("Prop1"));
    Give(Constant::OilProp_ID);
    EXPECT_TRUE(Scene().mBattleSelfSkillItems[0]->IsReady());
}

TEST_F(SkillButtonTest, EveryPropWithAButtonIsSpentByUsingItInItsPhase) {
    for (const BattleState phase : {BattleState::NONE, BattleState::Battle}) {
        for (const Static_BrickProp_t* prop : StaticDataInterface::BrickProp().All()) {
            const bool isPickedUp = prop->ReleaseType == 2 && prop->BigIcon.starts_with("brick_");
            // Type 2 props are tried while pulling and the others in the fight, so each prop is
            // used in just one of the two rounds.
            if (!isPickedUp || (prop->Type == 2) != (phase == BattleState::NONE)) continue;
            // A new level for each prop leaves no others held, so the one given is on the first
            // button.
            Begin();
            if (phase == BattleState::Battle) Fight();
            Give(prop->Id);
            ASSERT_TRUE(Tap("Prop1")) << prop->Id;
            // Some props may be spent later than the tap, so the count gets up to 8 seconds to
            // reach 0.
            EXPECT_TRUE(RunUntil([=] { return HeldInLevel(prop->Id) == 0; }, 8)) << prop->Id;
            RunFor(1.5f);
        }
    }
}

TEST_F(SkillButtonTest, AnAimedCarSkillFiresAtTheNextTapInPlaceOfAChain) {
    const int chains = Chains(), shots = HeldInLevel(CarProp());
    Give(Constant::OilProp_ID);
    ASSERT_TRUE(Tap("CarSkill"));
    EXPECT_TRUE(Scene().mClickMarkObj->IsActive());
    // While the car skill is aimed, other props are refused, so the chain prop given above adds
    // nothing to the final count.
    ASSERT_TRUE(Tap("Prop1"));
    EXPECT_TRUE(Shows("Please click on the brick to release other skills first"));
    TapWall();
    EXPECT_EQ(Scene().mBattleExecution.size(), 1u);
    // This tap must neither fire a second shot nor start a pull, which is why one shot and no
    // chain are gone.
    TapWall();
    EXPECT_EQ(Scene().mBattleExecution.size(), 1u) << "a tap during the shot";
    EXPECT_EQ(HeldInLevel(CarProp()), shots - 1);
    EXPECT_EQ(Chains(), chains);
    // The skill ID is emptied when the shot is over. The bricks then get 3 more seconds to fall
    // before the wall is measured.
    EXPECT_TRUE(RunUntil([] { return Level().Pull().CurReleaseSkillID().empty(); }, 5));
    RunFor(3);
    EXPECT_LT(Scene().ActiveWall()->GetSurplusPrefect(), 1);
}

TEST_F(SkillButtonTest, TheCarSkillsShotLandsInTheFrameAfterTheTapThatAimedIt) {
    const int shots = HeldInLevel(CarProp());
    ASSERT_TRUE(Tap("CarSkill"));
    const std::vector<BrickCtr*> bricks = Scene().ActiveWall()->Bricks();
    // The place of a brick from the middle of the list is sure to be on the wall.
    PressWorld(bricks[bricks.size() / 2]->GetNode().XY());
    Frames(1);
    EXPECT_FALSE(Scene().mClickMarkObj->IsActive());
    EXPECT_EQ(HeldInLevel(CarProp()), shots - 1);
    EXPECT_TRUE(Scene().mBattleExecution.empty()) << "the shot waits for the scheduler";
    // For this one frame the shot is paid for but not yet running. The skill still counts as held,
    // which bridges the gap.
    EXPECT_TRUE(Level().Pull().IsHoldingCarSkill());
    Frames(1);
    EXPECT_EQ(Scene().mBattleExecution.size(), 1u);
}

TEST_F(SkillButtonTest, ACarSkillThatFiresNothingDoesNotBlockTheTaps) {
    AddRows("Skill", "SkillID|SkillModel", {"Dud|NoSuchAsset"});
    // Two ways to fire nothing: a skill ID without a row, and a row whose model cannot be loaded.
    for (const char* skillID : {"NoSuchRow", "Dud"}) {
        Begin();
        // Written after Begin, which sets up the chapter data anew.
        Level().mCurBattleChapterData.carSkillID = skillID;
        ASSERT_TRUE(Tap("CarSkill"));
        TapWall();
        // The first tap goes to the skill that comes to nothing. The second must pull as usual,
        // which fails if the skill is still held.
        TapWall();
        EXPECT_TRUE(Level().Pull().IsAddForce()) << skillID;
    }
    EXPECT_TRUE(LoggedError("NoSuchAsset"));
}

TEST_F(SkillButtonTest, WhileTheCarPullsTapsAndCarSkillsAreRefused) {
    const int chains = Chains();
    TapWall();
    TapWall();
    EXPECT_TRUE(Shows("Pulling Bricks..."));
    ASSERT_TRUE(Tap("CarSkill"));
    EXPECT_TRUE(Shows("The current car is pulling bricks"));
    // Only the first tap cost a chain, and the refused car skill stays ready.
    EXPECT_EQ(Chains(), chains - 1);
    EXPECT_TRUE(Scene().mBattleCarSkillItem->IsReady());
}

TEST_F(SkillButtonTest, EquipmentGivesItsButtonOrItsPassiveSkill) {
    const struct {
        const char* prop;
        bool hasButton, isPassive;
    } cases[] = {{"EquipEntry_11", true, false}, {"EquipEntry_10", true, true}, {"EquipEntry_6", false, true}};
    // The three items cover a button alone, a button with a passive skill, and a passive skill
    // alone. The unknown ID beside each must not disturb the known one.
    for (const auto& [prop, hasButton, isPassive] : cases) {
        BattleChapterData data = GameFunction::GetBattleLevelData(1);
        data.equipEntryPropIDs = {prop, "NoSuchProp"};
        Level().OpenBattleScene(data, false);
        ASSERT_TRUE(LoadScene("Scene/BattleScene.scene"));
        Frames(3);
        EXPECT_EQ(Scene().mBattleEquipSkillItem->GetNode().IsActive(), hasButton) << prop;
        EXPECT_EQ(Hero().IsHaveSkillById(prop), isPassive) << prop;
    }
}

}  // namespace
}  // namespace keld
