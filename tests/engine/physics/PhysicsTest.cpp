/*
 * Builds small scenes from XML attributes, lets the world run and checks where the bodies end up
 * and what their listeners heard. The fixture first writes the physics settings, whose gravity of
 * 10 and ignored pair of layers the expected numbers rest on. `Make`, `Floor` and `Crate` create
 * the nodes, `Steps` and `RunFor` move time on, and a ContactProbe on a node writes down its
 * contacts in order.
 */
#include "engine/assets/Template.h"
#include "engine/core/Time.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Physics2D.h"
#include "support/EngineTest.h"
#include "support/Found.h"

namespace keld {
namespace {

class ContactProbe : public Component, public ContactListener {
public:
    void OnCollisionEnter(Collider2D& other) override { Note("hit", other); }
    // These calls come again and again while a contact lasts, so they are counted and kept out of
    // `mHeard`.
    void OnCollisionStay(Collider2D&) override { ++mStays; }
    void OnTriggerEnter(Collider2D& other) override { Note("enter", other); }
    void OnTriggerExit(Collider2D& other) override { Note("exit", other); }

    std::string mHeard;
    int mStays = 0;
    std::function<void(Collider2D&)> mReaction;

private:
    void Note(const char* what, Collider2D& other) {
        mHeard += fmt::format("{} {}; ", what, other.GetNode().Name());
        // The reaction comes last because it may destroy both nodes, and this probe with them.
        if (mReaction) mReaction(other);
    }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() {
        WriteAsset("Physics.xml",
                   R"(<Asset gravity="0,-10"><ignore><Item key="Ghost" value="Default"/></ignore></Asset>)");
    }

    static Node& Make(const std::string& attributes) {
        return *Template::Parse("<Node " + attributes + "/>").Instantiate();
    }
    // One unit high and centred at -0.5, so its top lies at 0 and a crate of size 1 rests at 0.5.
    static Node& Floor() { return Make(R"(name="Floor" class="BoxCollider2D" size="40,1" pos="0,-0.5")"); }
    static RigidBody2D& Crate(const std::string& attributes) {
        return Found(Make(R"(name="Crate" class="RigidBody2D BoxCollider2D" )" + attributes).Get<RigidBody2D>());
    }
    static void Steps(int count) {
        // Each tick is one fixed delta long, so `count` is a number of physics steps.
        for (int i = 0; i < count; ++i) World::Tick(Time::kFixedDelta);
    }
};

TEST_F(PhysicsTest, ForceAndImpulseActOnTheMassThatWasSet) {
    // The size would give an area of 9, so a mass worked out from the shape would not match the
    // numbers below.
    RigidBody2D& crate = Crate(R"(mass="4" gravityScale="0" size="3,3")");
    crate.AddImpulse({8, 0});
    // Going to Kinematic and back must lose neither the mass nor the speed from the impulse.
    crate.SetType(BodyType::Kinematic);
    crate.SetType(BodyType::Dynamic);
    crate.AddForce({200, 0});
    Steps(3);
    // The impulse gives 8 / 4 = 2, and the force adds the other 1.
    EXPECT_NEAR(crate.Velocity().x, 2 + 1, 1e-3f);
}

TEST_F(PhysicsTest, ReportsTriggersCollisionsAndLastingContact) {
    Floor();
    Make(R"(name="Zone" class="CircleCollider2D" trigger="true" pos="0,3")");
    RigidBody2D& crate = Crate(R"(pos="0,5")");
    auto& probe = crate.GetNode().Add<ContactProbe>();
    RunFor(3);
    // The crate falls from 5 through the zone at 3 onto the floor, so the zone is left before the
    // floor is hit.
    EXPECT_EQ(probe.mHeard, "enter Zone; exit Zone; hit Floor; ");
    EXPECT_GT(probe.mStays, 10);
    EXPECT_NEAR(crate.GetNode().XY().y, 0.5f, 0.01f);
    EXPECT_TRUE(crate.IsSleeping());

    // This trigger starts away from the crate and is then moved onto it. It has to sense the crate
    // although that is asleep and does not move.
    auto& late = Make(R"(class="BoxCollider2D" trigger="true" size="0.2" pos="9,0.5")").Add<ContactProbe>();
    Steps(2);
    late.GetNode().SetXY({0, 0.5f});
    Steps(3);
    EXPECT_EQ(late.mHeard, "enter Crate; ");
}

TEST_F(PhysicsTest, ATriggerThatHasLongRestedStillSensesWhatComesButNotTheFixedCollidersItLiesOn) {
    Floor();
    // The pit overlaps the floor from the start and must not report it.
    auto& pit = Make(R"(name="Pit" class="BoxCollider2D" trigger="true" size="2,2" pos="0,0")").Add<ContactProbe>();
    auto& zone = Make(R"(name="Zone" class="BoxCollider2D" trigger="true" size="1,1" pos="9,0.5")").Add<ContactProbe>();
    RigidBody2D& resting = Crate(R"(pos="12,0.5")");
    RunFor(2);
    ASSERT_TRUE(resting.IsSleeping());
    Make(R"(name="Falling" class="RigidBody2D BoxCollider2D" pos="0,6")");
    // Neither side moves by physics here: the zone is put over a crate that sleeps.
    zone.GetNode().SetXY({12, 0.5f});
    RunFor(2);
    EXPECT_EQ(pit.mHeard, "enter Falling; ");
    EXPECT_EQ(zone.mHeard, "enter Crate; ");
}

TEST_F(PhysicsTest, AHandlerMayDestroyBothSides) {
    const Ref<Node> floor = Floor(), crate = Crate(R"(pos="0,1")").GetNode();
    // The crate that is destroyed here owns the probe whose handler is running, so the engine may
    // touch neither side once the handler returns.
    crate->Add<ContactProbe>().mReaction = [&](Collider2D& other) {
        other.GetNode().DestroyNow();
        crate->DestroyNow();
    };
    RunFor(1);
    EXPECT_FALSE(floor || crate);
}

TEST_F(PhysicsTest, ASleepingBodyFallsWhenItsSupportIsHiddenOrIgnored) {
    Node& floor = Floor();
    Node& ghost = Crate(R"(pos="0,0.5")").GetNode();
    Node& plain = Crate(R"(pos="3,0.5")").GetNode();
    RunFor(2);
    // The settings make Ghost ignore Default, so only this crate loses the floor. The other one
    // must stay on it.
    ghost.SetLayer("Ghost");
    RunFor(1);
    // A second of free fall at 10 is about 5 units, from 0.5 to about -4.5.
    EXPECT_LT(ghost.XY().y, -3);
    EXPECT_GT(plain.XY().y, 0.4f);
    floor.SetActive(false);
    RunFor(1);
    EXPECT_LT(plain.XY().y, -3);
}

TEST_F(PhysicsTest, IsDrawnBetweenStepsAndTeleportedWithItsNode) {
    RigidBody2D& crate = Crate(R"(gravityScale="0")");
    crate.SetVelocity({6, 0});
    Frames(4);
    for (int frame = 0; frame < 12; ++frame) {
        const float before = crate.GetNode().XY().x;
        Frames(1);
        // At 6 units a second, 0.1 a frame fits 60 frames a second. A node that moved only at the
        // physics steps would advance unevenly.
        ASSERT_NEAR(crate.GetNode().XY().x - before, 0.1f, 1e-3f);
    }
    crate.GetNode().SetXY({0, 50});
    RunFor(0.5f);
    // The value is exact because the jump must not be blended with the old place. The speed
    // survives it: half a second at 6 adds 3.
    EXPECT_EQ(crate.GetNode().XY().y, 50);
    EXPECT_NEAR(crate.GetNode().XY().x, 3, 0.2f);
}

TEST_F(PhysicsTest, ABodyInATurnedMirroredFrameFallsStraightAndMovesWithTheFrame) {
    // The turn and the mirroring make the world's "down" another direction inside the frame, so a
    // mistake in converting shows as sideways drift or as a turn.
    Node& frame = *Template::Parse(R"(<Node name="Frame" pos="1,2" rot="90" scale="-1,1">
        <Node name="Crate" class="RigidBody2D BoxCollider2D" pos="3,0" rot="20"/></Node>)")
                       .Instantiate();
    Node& crate = *frame.Children().front();
    const Vec2 start = crate.XY();
    const float turn = crate.Rotation();
    RunFor(0.5f);
    EXPECT_NEAR(crate.XY().x, start.x, 1e-3f);
    EXPECT_LT(crate.XY().y, start.y - 0.5f);
    EXPECT_NEAR(crate.Rotation(), turn, 1e-3f);
    // If the body stayed behind, the next steps would pull the node back by 5.
    frame.SetXY(frame.XY() + Vec2(5, 0));
    const Vec2 moved = crate.XY();
    RunFor(0.5f);
    EXPECT_NEAR(crate.XY().x, moved.x, 1e-3f);
    EXPECT_LT(crate.XY().y, moved.y - 0.5f);
    EXPECT_NEAR(crate.Rotation(), turn, 1e-3f);
}

TEST_F(PhysicsTest, AJointHoldsUpToItsBreakForceAndEndsWithEitherBody) {
    RigidBody2D& hook = Crate(R"(bodyType="Static" pos="0,10")");
    const auto hang = [&](const std::string& attributes) {
        Ref<Joint2D> joint = Crate(attributes).GetNode().Add<DistanceJoint2D>();
        joint->Connect(&hook);
        // With gravity 10 a mass of 2 pulls with 20 and holds, while a mass of 3 pulls with 30 and
        // breaks the joint. A broken joint is destroyed, so its Ref becomes empty.
        joint->mBreakForce = 25;
        return joint;
    };
    const Ref<Joint2D> light = hang(R"(mass="2" pos="0,8")"), heavy = hang(R"(mass="3" pos="0,5")");
    RunFor(1);
    EXPECT_FALSE(heavy);
    EXPECT_NEAR(light->GetNode().XY().y, 8, 0.01f);
    hook.GetNode().Destroy();
    RunFor(1);
    // Losing the other body leaves the joint in place, but it no longer holds.
    EXPECT_FALSE(light->IsHolding());
    EXPECT_LT(light->GetNode().XY().y, 5);
}

TEST_F(PhysicsTest, AJointSwitchedOffForAWhileTakesHoldAgainWhenSwitchedOn) {
    RigidBody2D& hook = Crate(R"(bodyType="Static" pos="0,10")");
    RigidBody2D& crate = Crate(R"(pos="0,8")");
    auto& joint = crate.GetNode().Add<DistanceJoint2D>();
    joint.Connect(&hook);
    RunFor(0.5f);
    ASSERT_TRUE(joint.IsHolding());
    joint.SetEnabled(false);
    RunFor(0.5f);
    EXPECT_FALSE(joint.IsHolding());
    EXPECT_LT(crate.GetNode().XY().y, 7);
    // The crate is put back at its old height first. Without the joint it would be far below 8
    // after the next second.
    crate.GetNode().SetXY({0, 8});
    joint.SetEnabled(true);
    RunFor(1);
    EXPECT_TRUE(joint.IsHolding());
    EXPECT_NEAR(crate.GetNode().XY().y, 8, 0.01f);
}

TEST_F(PhysicsTest, AHingeStopsAtItsLimitAndAWeldDoesNotTurn) {
    RigidBody2D& post = Crate(R"(bodyType="Kinematic")");
    auto& hinge = Crate(R"(pos="2,0")").GetNode().Add<HingeJoint2D>();
    // The anchor is relative to the crate at x = 2, so the hinge turns about the post at 0.
    hinge.mAnchor = {-2, 0};
    hinge.mUseLimits = true;
    hinge.mLowerAngle = -30;
    hinge.Connect(&post);
    auto& weld = Crate(R"(pos="-2,0")").GetNode().Add<FixedJoint2D>();
    weld.Connect(&post);
    RunFor(2);
    // The crate swings down clockwise, which is negative, and the limit may give a little.
    EXPECT_NEAR(hinge.GetNode().Rotation(), -30, 2.5f);
    EXPECT_NEAR(weld.GetNode().XY().y, 0, 0.02f);
}

TEST_F(PhysicsTest, QueriesFindScaledShapesAndTriggersNearestFirst) {
    // Scaled by 4, this box reaches from x = 4 to 8, so a circle of radius 4.1 touches it though
    // its centre is at 6. The box above starts at 4.5 and stays out.
    Make(R"(name="far" class="BoxCollider2D" pos="6,0" scale="4,1" trigger="true")");
    Make(R"(name="near" class="CircleCollider2D" pos="2,0")");
    Make(R"(name="above" class="BoxCollider2D" pos="0,5")");
    const auto names = [](const std::vector<Ref<Collider2D>>& colliders) {
        std::string all;
        for (Collider2D* collider : colliders) all += collider->GetNode().Name() + " ";
        return all;
    };
    EXPECT_EQ(names(Physics2D::OverlapCircle({}, 4.1f)), "near far ");
    EXPECT_EQ(names(Physics2D::BoxCast({}, {0.2f, 0.2f}, {1, 0})), "near far ");
    EXPECT_EQ(names(Physics2D::BoxCast({}, {1, 1}, {0, 1})), "above ");
    // There is room for one hit while three shapes lie in reach, so the nearest must be the one
    // that is kept.
    Hit2D hits[1];
    ASSERT_EQ(Physics2D::OverlapCircle({}, 9, hits), 1);
    EXPECT_EQ(hits[0].point, Vec2(1.5f, 0));
}

}  // namespace
}  // namespace keld
