// The pull-brick mode on level play's shared rules: what it changes, a whole chapter, and the faults that it must not
// have.

#include "pullbrick/PullBrickTest.h"
#include "app/core/ConstantProps.h"
#include "battle/ai/BattleHeroAI.h"
#include "battle/object/BattleKeys.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "level/scene/LevelBackdrop.h"
#include "model/rules/stats/RunValues.h"
#include "support/Found.h"

namespace keld {
namespace {

TEST_F(PullBrickTest, PlaysAChapterFromItsFirstWallToItsEnd) {
    // A marker that has to survive the whole chapter, as this mode must not overwrite the most
    // used skill.
    User().SetInBattleMaxUseSkillID("kept");
    // Compared at the end, to show that the mode's bricks do not count towards the player's total.
    const int bricksBefore = Running().BrickCount();
    BeginMode(1);
    const int levels = StaticDataInterface::Chapter().GetMaxLvID(1);
    ASSERT_EQ(levels, 8);
    EXPECT_TRUE(Shows("1/7")) << "seven of the eight levels are walls";
    // Measured once at the first wall; each later wall must stand at the same distance from the
    // camera.
    const float wallFromCamera = ModeScene().ActiveWall()->GetNode().XY().x - CameraX();

    for (int level = 0; level < levels; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(Mode().mCurLevelID, level);
        // A station has no wall to break. Its own choice comes first, and PickAndDriveOn below
        // then handles the usual one.
        if (Mode().mIsNextGoToTheGasStation) {
            // The station's own choice, and then the one that follows every won level.
            ASSERT_TRUE(Opens(Constant::ThreeChooseDialog));
            ASSERT_TRUE(Tap("Card1"));
            ASSERT_TRUE(RunUntil([] { return !IsOpen(Constant::ThreeChooseDialog); }, 2));
        } else {
            ASSERT_NE(ModeScene().ActiveWall(), nullptr);
            EXPECT_FLOAT_EQ(ModeScene().ActiveWall()->GetNode().XY().x - CameraX(), wallFromCamera)
                << "each wall stands where the camera stops";
            TapModeWall();
            EXPECT_TRUE(Mode().Pull().IsAddForce()) << "the car takes this mode's taps";
            SpendChains();
        }
        // The last level leads to the end dialog instead of another choice, so there is nothing to
        // pick.
        if (level + 1 == levels) break;
        ASSERT_TRUE(PickAndDriveOn());
        // One card per finished level, plus one from the station at level 3 on: after level 2
        // there are 3, after level 3 there are 4 + 1 = 5.
        EXPECT_EQ(Mode().mAllIntensifyIDs.size(), static_cast<size_t>(level + 1 + (level >= 3 ? 1 : 0)));
        EXPECT_FALSE(User().mBattleSaveInfo) << "the mode saves nothing";
    }

    ASSERT_TRUE(Opens(Constant::BattleEndDialog, 30));
    EXPECT_EQ(User().mChapterID, 2) << "the rewards of the chapter are granted";
    EXPECT_EQ(User().mTargetOnWarSkillMaxUse, "kept");
    EXPECT_EQ(Running().BrickCount(), bricksBefore);
    RunFor(2);
    // The second tap is tried only if there is no "Claim" to press.
    ASSERT_TRUE(Tap("Claim") || Tap("Close"));
    // The hub is not part of this test: leaving for it is enough.
    ASSERT_TRUE(RunUntil([] { return Mode().mAllIntensifyIDs.empty(); }, 5));
    EXPECT_FALSE(Dialogs().IsDialogExist());
    TakeErrors();
}

TEST_F(PullBrickTest, DiffersFromLevelPlayWhereTheModeSaysSo) {
    // These switches are set against each other before the mode starts: the tools are off in the
    // settings but on for the battle, and the HUD is switched off.
    Settings().GM_TOOL_ENBALE = false;
    Running().mIsOpenBattleGM = true;
    Running().mIsOpenBattleUI = false;
    BeginMode(1);

    EXPECT_FALSE(Mode().OffersAds());
    EXPECT_EQ(dynamic_cast<BattleHeroAI*>(ModeHero().mBattleBaseAI.get()), nullptr) << "the hero only rides along";
    const std::string& skillID = Mode().mCurBattleChapterData.onWarSkillIDs.at(0);
    // The skill on the list has an effect entry, but one without content.
    EXPECT_TRUE(GameFunction::GetSkillEffect(skillID)->Empty());
    EXPECT_FALSE(Tap("AddScore")) << "the GM's tools wait for the settings' switch alone";
    EXPECT_TRUE(Shows("1/7"));
    const Node* panels = ModeScene().GetNode().FindDeep("Panels");
    ASSERT_NE(panels, nullptr);
    EXPECT_EQ(Found(panels->Get<CanvasGroup>()).Alpha(), 1) << "the HUD is shown whatever the switch that hides it";

    // The idle hint waits 5 s even on the very first wall.
    RunFor(2);
    EXPECT_FALSE(ModeScene().mClickMarkObj2->IsActiveSelf());
    // Together with the two seconds above this makes 5.5 s, just past the hint's wait.
    RunFor(3.5f);
    EXPECT_TRUE(ModeScene().mClickMarkObj2->IsActiveSelf());

    ASSERT_TRUE(Tap("MultSpeed"));
    EXPECT_TRUE(Shows("Purchase to unlock Speedup"));
    // Without the purchase the button only shows its message, and the speed stays at 1.
    EXPECT_EQ(Mode().mBattleTimeRate, 1);
}

TEST_F(PullBrickTest, EveryPickupActsWithoutAWord) {
    BeginMode(1);
    // A bubble that does not exist counts as silence, as does one that is not active.
    const auto heroTalks = [] {
        const Node* bubble = World::Find("Hero/Talk");
        return bubble && bubble->IsActive();
    };
    // Each pickup is taken twice, so that the repeated case is tried as well as the first.
    for (const char* propID :
         {Constant::RobatProp_ID, Constant::RobatProp_ID, Constant::Lightning_ID, Constant::Lightning_ID}) {
        PickUp(propID);
        EXPECT_FALSE(heroTalks()) << propID;
    }
    // The second robot pickup does not put another robot on the field.
    EXPECT_EQ(CountUnits(Constant::RobatProp_ID), 1);
}

TEST_F(PullBrickTest, EachThemeWithDecorationsShowsItsOwn) {
    // These are theme numbers, not chapter IDs, as several chapters may share a theme.
    const std::set<int> withWeather{2, 3, 6, 7, 8, 10};
    for (const auto* chapter : StaticDataInterface::Chapter().All()) {
        SCOPED_TRACE(chapter->Name);
        BeginMode(chapter->ID);
        // Throws if the scene has no backdrop, so a missing one cannot pass for a theme without
        // weather.
        const Node& backdrop = ModeScene().GetNode().GetAllInChildren<LevelBackdrop>().at(0)->GetNode();
        const bool hasWeather =
            std::ranges::any_of(backdrop.GetAllInChildren<ParticleEmitter>(),
                                [](const ParticleEmitter* emitter) { return emitter->ParticleCount() > 0; });
        // Checked both ways: a listed theme needs live particles, and any other theme must show
        // none.
        EXPECT_EQ(hasWeather, withWeather.contains(chapter->Theme));
    }
}

/// Faults that the mode must not have, each played on a fresh run.
struct Fault {
    // Becomes part of the test's name, where googletest accepts only letters, digits and
    // underscores, and must be unique in the table.
    const char* name;
    std::function<void(PullBrickTest&)> play;
};

// googletest finds this overload by argument lookup; without it, a failing parameter would be
// printed as raw bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.name; }

class PullBrickFaultTest : public PullBrickTest, public testing::WithParamInterface<Fault> {};

// The fixture is built anew for each entry. A failed ASSERT inside play leaves just that function,
// which is enough, as nothing follows it here.
TEST_P(PullBrickFaultTest, IsMended) { GetParam().play(*this); }

/// A saved run of level play, at a level of a chapter.
void SaveRunAt(int chapterID, int level) {
    BattleSaveInfo save;
    save.chapterID = chapterID;
    // Both positions get the same level, so that the saved run agrees with itself.
    save.chapterLv = save.intervalIndex = level;
    save.heroAttr.Set(AttributeType::Hp, 100);
    UserModel::Instance().UpdateBattleSaveInfo(save);
}

const Fault kFaults[] = {
    {"TheHeroHasHisStats",
     [](PullBrickTest& test) {
         test.BeginMode(1);
         EXPECT_FALSE(PullBrickTest::Mode().mPlayerAttrCacheDic.Empty());
         EXPECT_GT(PullBrickTest::ModeHero().GetCurHp(), 0);
     }},
    {"ARequestForCardsWaitsForTheOpenChoiceAndThePauseEndsWithTheLast",
     [](PullBrickTest& test) {
         test.BeginMode(1);
         // Two requests in a row: the second has to wait until the first choice is made, not
         // replace it or get lost.
         PullBrickTest::Mode().OpenExtraThreeChoose();
         PullBrickTest::Mode().OpenExtraThreeChoose();
         for (size_t choice = 1; choice <= 2; ++choice) {
             ASSERT_TRUE(test.Opens(Constant::ThreeChooseDialog));
             // Time must stand still during both choices, so closing the first may not end the
             // pause.
             EXPECT_EQ(PullBrickTest::Mode().mTimeScale, 0);
             ASSERT_TRUE(test.Tap("Card1"));
             ASSERT_TRUE(test.RunUntil([=] { return PullBrickTest::Mode().mAllIntensifyIDs.size() == choice; }, 2));
         }
         ASSERT_TRUE(test.RunUntil([] { return !PullBrickTest::IsOpen(Constant::ThreeChooseDialog); }, 2));
         // Gives a surplus third choice the chance to open before its absence is checked.
         test.Frames(2);
         EXPECT_FALSE(PullBrickTest::IsOpen(Constant::ThreeChooseDialog));
         EXPECT_EQ(PullBrickTest::Mode().mTimeScale, 1);
     }},
    {"ARunThatStartsAtAGasStationOpensTheStation",
     [](PullBrickTest& test) {
         // Level 3 of chapter 1 is the gas station, hence no active wall at the start.
         SaveRunAt(1, 3);
         test.BeginMode(1);
         EXPECT_EQ(PullBrickTest::ModeScene().ActiveWall(), nullptr);
         ASSERT_TRUE(test.Opens(Constant::ThreeChooseDialog));
         ASSERT_TRUE(test.Tap("Card1"));
         ASSERT_TRUE(test.RunUntil([] { return !PullBrickTest::IsOpen(Constant::ThreeChooseDialog); }, 2));
         // The station's card is taken above; this picks the usual one after it, and only then
         // does the run reach level 4.
         ASSERT_TRUE(test.PickAndDriveOn());
         EXPECT_EQ(PullBrickTest::Mode().mCurLevelID, 4);
         EXPECT_NE(PullBrickTest::ModeScene().ActiveWall(), nullptr);
     }},
    {"ASavedRunAtALevelThatTheChapterLacksIsLeftAside",
     [](PullBrickTest& test) {
         // Chapter 1 has eight levels, 0 to 7, so a saved level 8 lies just past its end and the
         // run begins at 0.
         SaveRunAt(2, 8);
         test.BeginMode(1);
         EXPECT_EQ(PullBrickTest::Mode().mCurLevelID, 0);
         EXPECT_TRUE(PullBrickTest::User().mBattleSaveInfo) << "it is erased only as the chapter ends";
         EXPECT_TRUE(test.Shows("1/7"));
         test.TakeErrors();
     }},
    {"ASavedRunOfAnotherChapterAtALevelThatThisOneHasIsTakenUp",
     [](PullBrickTest& test) {
         SaveRunAt(2, 2);
         test.BeginMode(1);
         EXPECT_EQ(PullBrickTest::Mode().mCurLevelID, 2);
         // Levels count from 0 but the display from 1, so level 2 is the third wall of seven.
         EXPECT_TRUE(test.Shows("3/7"));
     }},
    {"ACarSkillWithoutItsAssetStillFinishes",
     [](PullBrickTest& test) {
         test.BeginMode(1);
         int finished = 0;
         // Whoever waits for the callback would hang if it were not called; it must come exactly
         // once even though no execution is created.
         EXPECT_FALSE(PullBrickTest::ModeScene().CreateExecution(
             "NoSuchSkill", {Param::FinishedCallBack([&finished] { ++finished; })}));
         EXPECT_EQ(finished, 1);
         test.TakeErrors();
     }},
    {"APickupOfAnUnknownReleaseKindIsRemoved",
     [](PullBrickTest& test) {
         // No rule is known for release type 9. The row has to be in the table before the mode
         // starts.
         test.AddRows("BrickProp", "Id|Type|ReleaseType|Parameter|SmallIcon", {"OddProp|1|9|5|prop_coin"});
         test.BeginMode(1);
         const float score = PullBrickTest::Mode().mAllScore;
         test.PickUp("OddProp");
         EXPECT_EQ(PullBrickTest::Mode().mAllScore, score) << "it gives nothing";
     }},
    {"AChapterWhoseWallsAreMissingIsStillPlayed",
     [](PullBrickTest& test) {
         // Replaces the whole table with one chapter of two levels, whose wall group does not
         // exist.
         test.SetTable("Chapter", "ID|Theme|LevelIds|levelEnemyGroupIds|levelScoreCounts|BuildGroupIDs",
                       {"1|1|1;2|C1_L1;C1_L2|2;2|NoSuchWall"});
         test.BeginMode(1);
         EXPECT_EQ(PullBrickTest::ModeScene().ActiveWall(), nullptr);
         // With no wall to break, the level must still end by itself and offer its cards.
         EXPECT_TRUE(test.Opens(Constant::ThreeChooseDialog, 10));
         test.TakeErrors();
     }},
    {"ARunLeftMidwayLeavesNoChangeOfStateToTheNext",
     [](PullBrickTest& test) {
         test.BeginMode(1);
         test.SpendChains();
         // Leaves the run at its worst moment, with a change of state pending, and starts the next
         // one without ending it.
         ASSERT_TRUE(test.RunUntil([] { return PullBrickTest::Mode().mIsChangeState; }, 5));
         test.BeginMode(1);
         EXPECT_FALSE(PullBrickTest::Mode().mIsChangeState);
         EXPECT_FALSE(PullBrickTest::Mode().Pull().IsAddForce());
         EXPECT_EQ(PullBrickTest::Mode().mBattleState, BattleState::NONE);
     }},
    {"ADismissedHelperLeavesTheFieldAndTheHeroStays",
     [](PullBrickTest& test) {
         test.BeginMode(1);
         PullBrickTest::ModeScene().CreateRobotUnit(Constant::RobatProp_ID);
         const UnitPtr robot = PullBrickTest::Mode().mBattleRobatObjectDatas.Get(Constant::RobatProp_ID);
         ASSERT_TRUE(robot);
         // Robots, drones and summons count as the player's, but are not the hero.
         robot->mIsPlayer = robot->mNoneCampType = true;
         robot->End();
         test.Frames(2);
         const auto& units = PullBrickTest::Mode().Units();
         EXPECT_EQ(std::ranges::count(units, robot), 0);
         // Exactly one: the hero is neither removed with the robot nor entered twice.
         EXPECT_EQ(std::ranges::count(units, PullBrickTest::Mode().mBattlePlayerObjectData), 1);
     }},
    {"TheEndKeepsTheMostUsedSkillThatItIsNotTold",
     [](PullBrickTest& test) {
         PullBrickTest::User().SetInBattleMaxUseSkillID("kept");
         test.BeginMode(1);
         // Loses the level without naming a most used skill; the stored one must then stay instead
         // of being cleared.
         PullBrickTest::Mode().GameLose();
         ASSERT_TRUE(test.Opens(Constant::BattleEndDialog));
         EXPECT_EQ(PullBrickTest::User().mTargetOnWarSkillMaxUse, "kept");
     }},
};

// Names each test after its fault instead of a running number, so a failure tells at once which
// one came back.
INSTANTIATE_TEST_SUITE_P(PullBrick, PullBrickFaultTest, testing::ValuesIn(kFaults),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace keld
