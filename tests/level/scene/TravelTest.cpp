/*
 * Plays the passage from one level to the next and checks where camera, car, hero, walls and units
 * end up. Many tests begin a level, call WinAndLeaveShop, which returns as soon as the camera
 * moves, and then run a few seconds until the ride is over. Walls stand 10 units apart, so a ride
 * adds 10 to the positions, or 20 when a gas station lies between. A tap that costs a chain is the
 * sign that the new wall can be pulled. Further tests cover what is loaded or built in advance,
 * random play and missing data.
 */
#include "app/core/ConstantDialogs.h"
#include "app/resource/ResourceManager.h"
#include "battle/bullet/BattleBulletObjectData.h"
#include "battle/view/BattleBaseObjectUnit.h"
#include "config/LevelTables.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "level/scene/SceneTest.h"
#include "level/wall/BrickCtr.h"
#include "support/Found.h"

namespace keld {
namespace {

using TravelTest = SceneTest;

/// Chapter 1 has its gas station at this level.
constexpr int kStation = 3;

// Needs an active wall. At a gas station there is none, so tests that pass one measure before it
// or after the next ride.
float WallX() { return SceneTest::Scene().ActiveWall()->GetNode().XY().x; }

TEST_F(TravelTest, AWonLevelLeadsToTheNextWallWhereThePullPhaseStartsAgain) {
    Begin();
    const Vec2 hero = Hero().mPos.XY();
    const float wall = WallX();
    // Kept from before the ride, because ActiveWall gives another wall once the shop is left.
    const Ref<AllBrickCtr> firstWall = Scene().ActiveWall();
    // One helper of each kind, to see that both are gone afterwards: the drone as soon as the shop
    // is left, the robot by the time of arrival.
    Scene().CreateRobotUnit(Constant::RobatProp_ID);
    Scene().CreateIceUAV(Constant::IceUAV_ID);
    WinAndLeaveShop();
    EXPECT_FALSE(firstWall->GetNode().IsActive());
    EXPECT_EQ(CountUnits(Constant::IceUAV_ID), 0);

    Scene().Pause();
    const float pausedAt = CameraX();
    RunFor(0.3f);
    EXPECT_EQ(CameraX(), pausedAt);
    Scene().Resume();
    const int chains = Chains();
    // Aims at the place where the next wall will stand, 10 units on. The chain count must stay the
    // same, while the same kind of tap after arrival costs one chain.
    TapWorld({wall + 10, 4});
    EXPECT_EQ(Chains(), chains) << "no taps on the way";

    RunFor(2.5f);
    EXPECT_EQ(CameraX(), 10);
    EXPECT_FLOAT_EQ(WallX(), wall + 10);
    EXPECT_NEAR(Distance(Hero().mPos.XY(), hero + Vec2(10, 0)), 0, 0.01f);
    EXPECT_NEAR(Distance(Scene().GetCarPos().XY(), Scene().mCarStartTran->XY()), 0, 0.01f);
    EXPECT_EQ(CountUnits(Constant::RobatProp_ID), 0);
    EXPECT_TRUE(Level().mBattleRobatObjectDatas.Empty());
    EXPECT_TRUE(Shows("Wave 2/8"));
    TapWall();
    EXPECT_EQ(Chains(), chains - 1);
}

TEST_F(TravelTest, TheHeroIsHiddenWhileTheCarDrivesInAndAtFullSizeOnTheCar) {
    Begin();
    const Node& hero = *Scene().mPlayerUnit->mObj;
    const Vec2 fullSize = hero.LocalScale();
    // Hidden means a scale of zero here, so a full size of zero would make the checks below pass
    // for nothing.
    ASSERT_NE(fullSize, Vec2());
    WinAndLeaveShop();
    ASSERT_TRUE(RunUntil([] { return !Scene().mIsMoveCamera; }, 5));
    const auto isCarIn = [] { return Distance(Scene().GetCarPos().XY(), Scene().mCarStartTran->XY()) < 0.01f; };
    // Ends the loop if the car never arrives, and RunFor and the size check below still follow.
    constexpr int kMostFrames = 100;
    int frame = 0;
    for (; !isCarIn() && frame < kMostFrames; ++frame) {
        EXPECT_EQ(hero.LocalScale(), Vec2()) << "frame " << frame << " of the drive";
        Frames(1);
    }
    // Also proves that the loop ran, and with it the check for the hidden hero.
    EXPECT_GT(frame, 5) << "the car drives in over several frames";
    RunFor(0.1f);
    EXPECT_EQ(hero.LocalScale(), fullSize);
}

TEST_F(TravelTest, TheCarTakesNoTapOnTheWayToTheNextWall) {
    Begin();
    WinAndLeaveShop();
    // A slow ride, so that the next wall comes into view on the way.
    Scene().SetCameraSpeed(1);
    const int chains = Chains();
    // Bricks in the rightmost tenth of the screen don't count yet, so the tap lands well inside
    // the view.
    constexpr float kInView = 0.9f;
    // Looks the brick up anew at each call, since its place on the screen changes with the camera.
    // Gives null while no brick is in view.
    const auto brickInView = [] {
        const std::vector<BrickCtr*> bricks = Scene().CurAllBrickCtr()->Bricks();
        const auto inView = std::ranges::find_if(bricks, [](const BrickCtr* brick) {
            const Vec2 onScreen = Camera::Main()->WorldToScreenPoint(brick->GetNode().XY());
            return onScreen.x > 0 && onScreen.x < Screen::kWidth * kInView;
        });
        return inView == bricks.end() ? nullptr : *inView;
    };
    ASSERT_TRUE(RunUntil([&] { return !Dialogs().IsDialogExist() && brickInView(); }, 10));
    // The tap has to come during the ride. With the camera at rest, the test would be about a
    // different moment.
    ASSERT_TRUE(Scene().mIsMoveCamera);
    TapWorld(brickInView()->GetNode().XY());
    EXPECT_EQ(Scene().Car()->HookedBrick(), nullptr);
    EXPECT_EQ(Chains(), chains);
}

/// The hero falls outside the fight, this long after the shop was left, or with the shop still open.
class FallBetweenFights : public SceneTest, public testing::WithParamInterface<std::optional<float>> {};

// With a delay, the shop is left first and the hero falls that many seconds later. Without one, he
// falls while the shop is open, is revived, and the shop is left after that. Both orders must end
// at a wall that can be pulled, with no enemy alive.
TEST_P(FallBetweenFights, ARevivedHeroGoesOnToTheNextWall) {
    Remote().mRemoteConfigInBattleExtraSkill = {};
    Begin(2);
    Fight();
    Level().GM_PassLv();
    ASSERT_TRUE(Opens(Constant::BattleShopDialog));
    if (GetParam()) {
        ASSERT_TRUE(Tap("Next"));
        RunFor(*GetParam());
    }
    KillHero();
    ASSERT_TRUE(Opens(Constant::InBattleRebirdDialog));
    ASSERT_TRUE(Tap("Watch"));
    RunFor(3);
    if (!GetParam()) {
        ASSERT_TRUE(Tap("Next"));
        RunFor(3);
    }

    EXPECT_EQ(Level().GetNotDeadBattleEnemyNum(), 0);
    // The hero's place is measured against the camera, so the same check holds wherever the ride
    // has ended.
    EXPECT_NEAR(Hero().mPos.x, CameraX() - 4, 1);
    const int chains = Chains();
    TapWall();
    EXPECT_EQ(Chains(), chains - 1);
}

// In the shop, on the way, during the hero's entrance, and at the wall.
INSTANTIATE_TEST_SUITE_P(, FallBetweenFights, testing::Values(std::nullopt, 0.5f, 1.3f, 3.f));

// The upgrades are chosen before the shop is left, so they have to take effect across the ride.
// The pause of 2 seconds falls in the middle of it, and the 2.5 seconds after Resume must still be
// enough to arrive. Fire bricks show up on the wall, while the robot comes as a unit and adds no
// brick of its own.
TEST_F(TravelTest, UpgradesPutTheirBricksOnTheNextWallAndSendTheirRobotEvenAfterAPauseOnTheWay) {
    Begin();
    for (const char* id : {"20021", "20031", "20035"}) Level().ThreeChooseCallBack(id);
    WinAndLeaveShop();
    Scene().Pause();
    RunFor(2);
    Scene().Resume();
    RunFor(2.5f);
    EXPECT_GT(Scene().ActiveWall()->GetCurSkillBrickCount(Constant::FireProp_ID), 0);
    EXPECT_EQ(Scene().ActiveWall()->GetCurSkillBrickCount(Constant::RobatProp_ID), 0);
    EXPECT_EQ(CountUnits(Constant::RobatProp_ID), 1);
}

TEST_F(TravelTest, TheHeroCatchesUpAfterAGasStation) {
    // The level just before the station. The first ride ends at the station and the second at the
    // next wall, which makes the 20 units expected below.
    BeginAt(1, kStation - 1);
    const float hero = Hero().mPos.x, wall = WallX();
    WinAndLeaveShop();
    ASSERT_TRUE(Opens(Constant::ThreeChooseDialog));
    EXPECT_NEAR(Found(World::Find("Petrolstation")).XY().x, CameraX(), 5);
    // The station takes the place of a wall, so WallX can't be called until the next ride is over.
    EXPECT_EQ(Scene().ActiveWall(), nullptr);
    ASSERT_TRUE(Tap("Card1"));
    ASSERT_TRUE(Opens(Constant::BattleShopDialog));
    ASSERT_TRUE(Tap("Next"));
    RunFor(3);
    EXPECT_EQ(CameraX(), 20);
    EXPECT_NEAR(Hero().mPos.x, hero + 20, 0.01f);
    EXPECT_FLOAT_EQ(WallX(), wall + 20);
}

// Starts at the station itself, so there is one ride and the hero moves 10 units, not 20. The
// station's card comes first, then the shop.
TEST_F(TravelTest, ARunResumedAtAGasStationOpensItAndGoesOn) {
    BeginAt(1, kStation);
    const float hero = Hero().mPos.x;
    EXPECT_EQ(Scene().ActiveWall(), nullptr);
    ASSERT_TRUE(Opens(Constant::ThreeChooseDialog));
    ASSERT_TRUE(Tap("Card1"));
    ASSERT_TRUE(Opens(Constant::BattleShopDialog));
    ASSERT_TRUE(Tap("Next"));
    RunFor(3);
    EXPECT_NEAR(Hero().mPos.x, hero + 10, 0.01f);
    EXPECT_FLOAT_EQ(WallX(), CameraX() + 3);
    // The fight must not have begun yet, since a tap on the wall counts as a pull only before it.
    EXPECT_EQ(Level().mBattleState, BattleState::NONE);
    TapWall();
    EXPECT_TRUE(Level().Pull().IsAddForce());
}

TEST_F(TravelTest, ALastingFieldIsCastAgainAtTheNextWall) {
    const auto fields = [] {
        std::vector<float> places;
        for (const ObjectPtr& object : Level().Objects()) {
            // Keeps the bullets marked for saving and measures them from the camera. A field cast
            // again at the next wall then has the same value as before, although both have moved
            // on by 10.
            const auto* bullet = dynamic_cast<BattleBulletObjectData*>(object.get());
            if (bullet && bullet->mIsNeedSave) places.push_back(bullet->mPos.x - CameraX());
        }
        return places;
    };
    Begin();
    Scene().SpecailSkillAttack(Constant::IceZhenProp_ID);
    RunFor(1);
    const std::vector<float> before = fields();
    ASSERT_EQ(before.size(), 1u);
    WinAndLeaveShop();
    RunFor(3.5f);
    ASSERT_EQ(fields().size(), 1u);
    EXPECT_NEAR(fields()[0], before[0], 0.01f);
}

// In each case firstInView is the node at the strip's left end, and the light stands lightOnNode
// places further on, so the two add up to the level. At level 5 node 3 is at the start and the
// light is on 3 + 2 = 5. Up to level 2 the light walks, then the strip scrolls beneath it, and
// near the end the light walks again.
TEST_F(TravelTest, TheStripsLightWalksScrollsAndWalksOn) {
    const struct {
        int level, lightOnNode, firstInView;
    } cases[] = {{0, 0, 0}, {2, 2, 0}, {4, 2, 2}, {5, 2, 3}, {7, 4, 3}};
    for (const auto& [level, lightOnNode, firstInView] : cases) {
        BeginAt(1, level);
        const Node& strip = Found(World::Find("WaveStrip"));
        const float start = Found(strip.Find("Start")).XY().x, light = Found(strip.Find("Light")).XY().x;
        EXPECT_FLOAT_EQ(Found(strip.Find("Nodes")).Child(firstInView)->XY().x, start) << level;
        EXPECT_FLOAT_EQ(Found(strip.Find("Nodes")).Child(firstInView + lightOnNode)->XY().x, light) << level;
    }
    BeginAt(1, 4);
    WinAndLeaveShop();
    RunFor(1);
    // The ride from level 4 must leave the light on node 5, as a start at level 5 does.
    EXPECT_FLOAT_EQ(Found(World::Find("WaveStrip/Nodes")).Child(5)->XY().x,
                    Found(World::Find("WaveStrip/Light")).XY().x);
}

TEST_F(TravelTest, EveryChapterHasItsSceneryAndFloorToTheEnd) {
    for (const Static_Chapter_t* chapter : StaticDataInterface::Chapter().All()) {
        Begin(chapter->ID);
        // The first wall stands at index 0, so with 8 levels the last one is 7 intervals, or 70
        // units, further on.
        const float lastWall = WallX() + 10 * static_cast<float>(chapter->levelEnemyGroupIds.size() - 1);
        EXPECT_GT(Scene().GetBattleRightBoundary(), lastWall + 10);
        const auto floors = Found(World::Find("UpPanel")).Children();
        EXPECT_TRUE(std::ranges::any_of(floors, [&](Node* node) {
            return node->Name() == "Floor" && std::abs(node->XY().x - lastWall) < 1;
        })) << chapter->ID;
    }
}

// What the way to the next wall and the end of a level need is read before that moment, not in its frame.
TEST_F(TravelTest, TheChaptersWallsTheStationAndTheLevelsDialogsAreReadAhead) {
    // The last chapter is taken, and the list below gathers the template of each of its brick
    // groups beside the station and the dialogs.
    const Static_Chapter_t& chapter =
        Found(StaticDataInterface::Chapter().GetChapterData(StaticDataInterface::Chapter().GetLastChapterID()));
    Begin(chapter.ID);
    RunFor(1);
    std::vector<std::string> paths{BattleTemplatePath("Petrolstation"), Constant::BattleShopDialog,
                                   Constant::BattleEndDialog, Constant::InBattleRebirdDialog};
    for (const std::string& groupID : chapter.BuildGroupIDs) {
        paths.push_back(
            BattleTemplatePath(Found(StaticDataInterface::BrickGroup().GetBrickGroupData(groupID)).TemplateName));
    }
    for (const std::string& path : paths) EXPECT_TRUE(ResourceManager::LoadResourceFromCache<Template>(path)) << path;
}

// The next wall is made asleep while the level plays, and leaving the shop wakes that wall where a new one would stand.
TEST_F(TravelTest, TheNextWallIsMadeDuringTheLevelAndWokenWhenTheShopIsLeft) {
    Begin();
    const float wall = WallX();
    RunFor(4);
    // Finds walls whose own node is switched off. That holds for a wall waiting for its turn and
    // for one already left behind, which is why the count at the end is 2.
    const auto asleep = [] {
        std::vector<AllBrickCtr*> walls = Scene().mBattleRootObject->GetAllInChildren<AllBrickCtr>();
        std::erase_if(walls, [](const AllBrickCtr* one) { return one->GetNode().IsActiveSelf(); });
        return walls;
    };
    ASSERT_EQ(asleep().size(), 1u);
    const Ref<AllBrickCtr> next = asleep().front();
    EXPECT_FALSE(next->GetNode().GetAllInChildren<BrickCtr>().empty());

    // Local places, so the ride itself doesn't change them. They differ from the first reading
    // only when bricks have moved within the wall.
    const auto places = [&] {
        std::vector<Vec3> all;
        for (const BrickCtr* brick : next->GetNode().GetAllInChildren<BrickCtr>())
            all.push_back(brick->GetNode().LocalPosition());
        return all;
    };
    const std::vector<Vec3> drawn = places();

    Fight();
    Level().GM_PassLv();
    ASSERT_TRUE(Opens(Constant::BattleShopDialog));
    // A click in a frame that steps the world, and the wall wakes after that step, its first in a frame of its own.
    ASSERT_TRUE(RunUntil([] { return Time::FixedBlend() >= 0.5f; }, 0.1f));
    ASSERT_TRUE(Tap("Next"));
    // The very wall that was asleep has to become the active one, not a second one built in its
    // stead.
    EXPECT_EQ(Scene().ActiveWall(), next.Get());
    EXPECT_TRUE(places() == drawn) << "no step yet";
    EXPECT_TRUE(RunUntil([&] { return places() != drawn; }, 0.1f));
    EXPECT_FLOAT_EQ(WallX(), wall + 10);
    EXPECT_EQ(Scene().mBattleRootObject->Children().back(), &next->GetNode()) << "last, as a wall built now";
    RunFor(4);
    EXPECT_EQ(asleep().size(), 2u) << "the first wall, hidden, and the one after the next";
}

TEST_F(TravelTest, RandomTapsAlwaysCarryTheChapterOn) {
    constexpr float kBelowPauseButton = 1650;
    static constexpr int kLevels = 2;
    constexpr int kTapsInALevel = 3000;
    for (const Static_Car_t* car : StaticDataInterface::Car().GetAllCarData()) {
        User().mCarInfoDic[car->ID] = {car->ID, 1};
        User().OnWarCar(car->ID);
        // Drops the saved battle of the car before, so that each car starts the chapter from the
        // beginning.
        User().UpdateBattleSaveInfo(std::nullopt);
        Begin();
        for (const char* prop : {"prop02", "prop12", "prop13", "prop20", "prop08"}) Level().AddSkillProp(prop, 3);
        // Seeded with the car's ID, so a failing car gets the same taps on the next run. The ID
        // has to start with a number for stoul to accept it.
        RandomStream finger(std::stoul(car->ID));
        const auto isOver = [] { return Level().mCurLevelID >= kLevels || IsOpen(Constant::BattleEndDialog); };
        // At most 2 * 3000 = 6000 taps per car, with 4 frames after each. Reaching the limit
        // counts as being stuck.
        for (int tap = 0; tap < kLevels * kTapsInALevel && !isOver(); ++tap) {
            const float x = finger.Float(0, Screen::kWidth);
            const Vec2 point(x, finger.Float(0, kBelowPauseButton));
            Input::PushPointerDown(point);
            Input::PushPointerUp(point);
            Frames(4);
        }
        EXPECT_TRUE(isOver()) << car->ID << " is stuck at level " << Level().mCurLevelID;
    }
}

TEST_F(TravelTest, AGasStationBeyondTheLastBackdropStillOpens) {
    BeginAt(1, kStation - 1);
    // An index far beyond the backdrops that exist. The ride must still come to an end and open a
    // dialog.
    Level().mEnemyIntervalIndex = 99;
    WinAndLeaveShop();
    EXPECT_TRUE(RunUntil([] { return !Scene().mIsMoveCamera && Dialogs().IsDialogExist(); }, 5));
}

// An unknown car ID must be logged and must not stop the level: the fight begins without a car to
// pull bricks.
TEST_F(TravelTest, ALevelWithoutItsCarGoesOnToTheFight) {
    BattleChapterData data = GameFunction::GetBattleLevelData(1);
    data.carID = "Nothing";
    Level().OpenBattleScene(data, false);
    ASSERT_TRUE(LoadScene("Scene/BattleScene.scene"));
    EXPECT_TRUE(Reaches(BattleState::Battle));
    EXPECT_TRUE(LoggedError("Nothing"));
}

// Takes away one thing after another: all brick groups, then an enemy's row, then the template
// that an existing row names. Each lack is logged with its name, and none may leave behind an
// enemy that counts as alive, as the level could then not be won.
TEST_F(TravelTest, WhatLacksItsRowIsLeftOutAndTheLevelCanStillBeDecided) {
    SetTable("BrickGroup", "ID", {});
    Begin();
    EXPECT_TRUE(LoggedError("BrickGroup"));
    Scene().CreateEnemyUnit("Nobody", 1);
    EXPECT_TRUE(LoggedError("Nobody"));
    AddRows("Enemy", "ID|Mod|HP", {"Unseen|NoSuchTemplate|10"});
    Scene().CreateEnemyUnit("Unseen", 1);
    EXPECT_TRUE(LoggedError("NoSuchTemplate"));
    Frames(1);
    EXPECT_EQ(Level().GetNotDeadBattleEnemyNum(), 0);
    EXPECT_TRUE(Reaches(BattleState::Battle));
}

}  // namespace
}  // namespace keld
