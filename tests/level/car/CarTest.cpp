/*
 * Taps bricks in small walls built from text patterns and follows the car as it pulls them. The
 * checks cover the car's place, its force, the hooked brick and the chains spent, measured against
 * the place and count that SetUp notes before each test. A pull runs over many frames, so the
 * tests let time pass or wait for a state between a tap and its result.
 */
#include "engine/physics/RigidBody2D.h"
#include "level/wall/PullTest.h"
#include "support/Found.h"

namespace keld {
namespace {

class CarTest : public PullTest {
protected:
    /// A brick that no force moves.
    BrickCtr& Immovable() {
        Build(":[..]");
        Wall().Bricks().front()->ChangeRigidBodyType(BodyType::Static);
        return *Wall().Bricks().front();
    }
    static Vec2 CarPlace() { return Car().GetNode().XY(); }
    /// Runs the charges' skills for a frame, which the scene does not do here; always true.
    static bool Blasts() {
        // The constant result lets this stand first in a RunUntil condition, so the skills advance
        // before the state is read.
        Scene().UpdateExecution(kFrame);
        Scene().UpdateDealyAction(kFrame);
        return true;
    }

    void SetUp() override {
        // Stops when the base setup has failed, as the lines below need its car.
        ASSERT_NO_FATAL_FAILURE(PullTest::SetUp());
        mHome = CarPlace();
        mChains = Chains();
    }

    Vec2 mHome;
    float mChains = 0;
};

TEST_F(CarTest, ATapPullsTheBrickOverTheDropLineForOneChain) {
    Build(":[..]");
    // Hits no brick, so it costs no chain.
    TapAt({0, 6});
    EXPECT_EQ(Chains(), mChains);

    const Ref<BrickCtr> brick = Wall().Bricks().front();
    Tap(*brick);
    EXPECT_EQ(Chains(), mChains - 1);
    ASSERT_TRUE(RunUntil([&] { return brick->GetNode().XY().x < 0; }, 2));
    // The car moves about 3 to the left while it pulls and is back at its exact starting place
    // when the pull ends.
    EXPECT_NEAR(CarPlace().x - mHome.x, -3, 0.5f);
    ASSERT_TRUE(PullEnds(1));
    EXPECT_NEAR(brick->GetNode().XY().x, -1.6f, 0.3f);
    EXPECT_EQ(CarPlace(), mHome);
    RunFor(3);
    EXPECT_EQ(Level().Pull().BrickLoad(), 1);
}

TEST_F(CarTest, TheForceRampsUpTakesItsBoostsAndGivesUpOnAStuckBrick) {
    const Static_Car_t& row = Found(StaticDataInterface::Car().GetCarData(Car().CarID()));
    const float top = Car().GetMaxForce();
    ASSERT_GT(top, Car().GetRealMinForce());
    Car().SetCarForceTemp(0.5f);
    Car().SetGMForce(7);
    Tap(Immovable());
    // After MaxForceTime the force is still rising and below even the unboosted top; 0.3 seconds
    // later it has peaked.
    RunFor(row.MaxForceTime);
    EXPECT_GT(Car().CurrentForce(), Car().GetRealMinForce());
    EXPECT_LT(Car().CurrentForce(), top);
    RunFor(0.3f);
    // A boost of 0.5 adds one and a half times the top, not half of it: a top of 100 gives 100 +
    // 150 + 7 = 257. After the reset below, 107 would remain.
    EXPECT_FLOAT_EQ(Car().CurrentForce(), top + 1.5f * top + 7);

    // The stuck brick is let go first, while the pull itself still counts as running for a moment.
    RunFor(row.DestoryChainsTime + 0.2f);
    EXPECT_EQ(Car().HookedBrick(), nullptr);
    EXPECT_TRUE(Level().Pull().IsAddForce());
    EXPECT_TRUE(PullEnds(0.5f));

    Car().ResetCardAttr();
    EXPECT_EQ(Chains(), mChains);
    Tap(Immovable());
    RunFor(row.MaxForceTime + 0.3f);
    EXPECT_FLOAT_EQ(Car().CurrentForce(), top + 7);
}

TEST_F(CarTest, BacksUpForASteepTargetButNotForALevelOrLowerOne) {
    SetConfig({{"MaxAngeOffset", "45"}});
    // A target 6.01 ahead and 8 up is steeper than 45 degrees. Backing up by about 2 makes the
    // distance ahead about 8 as well.
    for (const auto& [height, backUp] : {std::pair{8.0f, 2.0f}, {0.0f, 0.0f}, {-0.5f, 0.0f}}) {
        BrickCtr& brick = Immovable();
        brick.GetNode().SetXY(mHome + Vec2(6.01f, height));
        Tap(brick);
        RunFor(0.8f);
        EXPECT_NEAR(mHome.x - CarPlace().x, backUp, 0.01f) << height;
        Car().ForceLimit();
    }
}

TEST_F(CarTest, ANailTakesTheFirstPullAndThenFreesItsBrick) {
    Build(":[****]\n:\n:");
    const Ref<BrickCtr> brick = Wall().Bricks().front(), nail = Wall().Bricks().back();
    RunFor(1);
    // Nothing lies below the brick, so the nail is what holds it up.
    EXPECT_GT(brick->GetNode().XY().y, 3.2f);

    // The tap is on the brick, 0.45 beside its centre, yet it hooks the nail.
    TapAt(brick->GetNode().XY() + Vec2(0.45f, 0));
    EXPECT_EQ(Car().HookedBrick(), nail.Get());
    ASSERT_TRUE(PullEnds(2));
    ASSERT_TRUE(nail);
    EXPECT_EQ(nail->mClickCount, 1) << "a nail once hooked no longer shields its brick";
    RunFor(3);
    // A Ref turns false once its object is destroyed. The nail outlasts the pull itself but is
    // gone three seconds later, and the brick has fallen.
    EXPECT_FALSE(nail);
    EXPECT_LT(brick->GetNode().XY().y, 2.4f);
    Tap(*brick);
    EXPECT_EQ(Car().HookedBrick(), brick.Get());
}

TEST_F(CarTest, APullEndsWhenItsBrickVanishesOrTheFightBegins) {
    Tap(Immovable());
    Car().HookedBrick()->GetNode().Destroy();
    EXPECT_TRUE(PullEnds(0.1f));

    Tap(Immovable());
    Level().mBattleState = BattleState::Battle;
    EXPECT_TRUE(PullEnds(0.1f));
    EXPECT_EQ(World::Find("Hook"), nullptr);
}

TEST_F(CarTest, TheTutorialRedirectsOneTapToItsBrick) {
    Build(":[..][!!]");
    // Applies to a single tap: the next one hooks the wall's guide brick and uses the redirection
    // up.
    Level().Pull().GuideNextTap();
    TapAt({2.6f, 2.25f});
    EXPECT_EQ(&Car().HookedBrick()->GetNode(), Wall().GetGuidBrickObj());
    EXPECT_FALSE(Level().Pull().TakeGuidedTap());
}

TEST_F(CarTest, AHookedChargeIsHeldStillAndBlocksTapsUntilItHasGoneOff) {
    Build(":[..][TT][..]");
    const Ref<BrickCtr> charge = Wall().Bricks()[1];
    Tap(*charge);
    RunFor(1);
    EXPECT_NEAR(charge->GetNode().XY().x, 3, 0.02f);
    EXPECT_FALSE(Wall().JudgeIsStatic());
    // Refused with a message while the charge is hooked, so the count stays one down from the
    // first tap.
    Tap(*Wall().Bricks().front());
    EXPECT_TRUE(Shows("Pulling Bricks..."));
    EXPECT_EQ(Chains(), mChains - 1);

    // Waits for both the explosion and the pull to be over, since either can outlast the other.
    EXPECT_TRUE(
        RunUntil([] { return Blasts() && !Level().Pull().IsInBoomState() && !Level().Pull().IsAddForce(); }, 3));
    Frames(1);
    EXPECT_FALSE(charge);
}

TEST_F(CarTest, ATapBetweenAFireworksFirstAndLastBurstWaitsForIt) {
    Build(":[..][FF][..]");
    Tap(*Wall().Bricks()[1]);
    // Stops in the gap where the pull has ended but the explosion has not, so the next tap gets a
    // different message and costs nothing.
    ASSERT_TRUE(RunUntil([] { return Blasts() && !Level().Pull().IsAddForce(); }, 3));
    ASSERT_TRUE(Level().Pull().IsInBoomState());
    Tap(*Wall().Bricks().front());
    EXPECT_TRUE(Shows("Waiting for the explosion"));
    EXPECT_EQ(Chains(), mChains - 1);
}

TEST_F(CarTest, AChargeWithoutASkillIsPulledLikeAnyBrick) {
    // Leaves the charge without a matching skill, so an error is logged and the pull ends with no
    // explosion to wait for.
    SetTable("Skill", "SkillID", {"None"});
    Build(":[TT]");
    Tap(*Wall().Bricks().front());
    EXPECT_TRUE(LoggedError("names no skill"));
    EXPECT_TRUE(PullEnds(2));
    EXPECT_FALSE(Level().Pull().IsInBoomState());
}

}  // namespace
}  // namespace keld
