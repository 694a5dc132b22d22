/*
 * Builds ropes from point lists and checks the segments that result, then checks a script-driven
 * rope against the car. The fixture supplies three tagged prefabs, and the tests change the rope's
 * fields before UpdateRope turns them into child nodes. The last test uses the PullTest fixture
 * instead, because it needs a car to reach.
 */
#include "level/car/Rope.h"

#include "engine/physics/Joint2D.h"
#include "engine/render/LineRenderer.h"
#include "level/car/RopeScript.h"
#include "level/wall/PullTest.h"
#include "support/Found.h"

namespace keld {
namespace {

class RopeTest : public EngineTest {
protected:
    RopeTest() {
        for (const char* tag : {"a", "b", "c"}) {
            mRope.SegmentsPrefabs.push_back(Template::Parse(fmt::format("<Sprite size='0.2,1' tag='{}'/>", tag)));
        }
        mRope.GetNode().SetXY({0, 20});
    }
    Node& Segment(int index) const { return *mRope.GetNode().Child(index); }

    Rope& mRope = Node::Create("Rope").Add<Rope>();
};

TEST_F(RopeTest, CountsSegmentsByItsModeAndAlwaysHasOne) {
    using enum LineOverflowMode;
    const struct {
        LineOverflowMode mode;
        // A segment is 1 long, so the length is the ideal count. Round takes halves to the even
        // number (10.5 gives 10, 11.5 gives 12), and Shrink cuts 0.2 to 0, which is raised to 1.
        float length;
        int count;
    } cases[] = {{Round, 10.5f, 10}, {Round, 11.5f, 12}, {Shrink, 10.9f, 10}, {Extend, 10.1f, 11}, {Shrink, 0.2f, 1}};
    for (const auto& [mode, length, count] : cases) {
        mRope.OverflowMode = mode;
        mRope.nodes = {{0, 0}, {length, 0}};
        mRope.UpdateRope();
        EXPECT_EQ(mRope.GetNode().ChildCount(), count) << length;
    }
    mRope.SegmentsPrefabs.clear();
    mRope.UpdateRope();
    EXPECT_TRUE(LoggedError("Rope Segments Prefabs is Empty"));
}

TEST_F(RopeTest, HingesItsSegmentsAroundEachBendAndHangsByItsEnd) {
    mRope.nodes = {{0, 0}, {0, -2}, {-2, -2}};
    mRope.HangFirstSegment = true;
    mRope.UpdateRope();
    EXPECT_EQ(Segment(0).Tag() + Segment(1).Tag() + Segment(2).Tag() + Segment(3).Tag(), "bcab");
    EXPECT_FLOAT_EQ(Found(Segment(1).Get<HingeJoint2D>()).mLowerAngle, -45);
    // The path turns by -90 degrees between the second and third segments, so the joint's lower
    // limit of -45 shifts to -135.
    EXPECT_FLOAT_EQ(Found(Segment(2).Get<HingeJoint2D>()).mLowerAngle, -90 - 45);
    RunFor(1);
    // The last segment covers x from -1 to -2, so its middle starts at -1.5 and must still be
    // there after a second of physics.
    EXPECT_LT(Distance(Segment(3).LocalPosition().XY(), Vec2(-1.5f, -2)), 0.05f);
}

using RopeScriptTest = PullTest;

TEST_F(RopeScriptTest, APlainRopeGrowsToTheCarsHookPoint) {
    WriteAsset("Knot.xml", "<Node class='RigidBody2D'/>");
    Node& rope =
        *Template::Parse("<Node class='RigidBody2D RopeScript' nodePrefab='Knot.prefab' pos='3,3'/>").Instantiate();
    Found(rope.Get<RopeScript>()).ExcuteOnce();
    Frames(1);
    const std::vector<Vec2>& points = Found(rope.Get<LineRenderer>()).Points();
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points.back(), Car().mStartTran->XY());
}

}  // namespace
}  // namespace keld
