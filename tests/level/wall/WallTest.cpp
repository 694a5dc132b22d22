/*
 * Checks how drawings become jointed bricks, how bricks leave a wall, and how props, nails, stars
 * and drops behave around it. The tests build a small drawn wall or a table row, act on its bricks
 * directly, let time run and then read counts from the wall and loads from the pull. Tables and
 * config have to be set before the build that reads them. A brick or star that should vanish as
 * time runs is held through Ref, which turns empty when its object is gone.
 */
#include "engine/assets/Template.h"
#include "engine/physics/Joint2D.h"
#include "engine/render/SpriteRenderer.h"
#include "level/wall/DropGoodItem.h"
#include "level/wall/PullTest.h"
#include "level/wall/WallLayout.h"
#include "support/Found.h"

namespace keld {
namespace {

using WallTest = PullTest;

float PlainLoad() { return PullTest::Level().Pull().BrickLoad(); }

TEST_F(WallTest, ADrawingBecomesBricksOfItsSizesTiedToTheirNeighbours) {
    Build(R"(
        :[======]
        :/\  [..]
        :||[][##])");
    const auto bricks = Wall().Bricks();
    ASSERT_EQ(bricks.size(), 5u);
    const auto at = [&](Vec2 point) {
        return *std::ranges::min_element(bricks, {},
                                         [point](BrickCtr* brick) { return Distance(brick->GetNode().XY(), point); });
    };
    // A character is 0.2 wide and a row 0.5 high: the beam's eight characters make 1.6, and the
    // post, two characters wide over two rows, has its centre at 2.4 across and 2.5 up.
    const BrickCtr *beam = at({3, 3.25f}), *post = at({2.4f, 2.5f}), *stone = at({3.4f, 2.25f});
    EXPECT_EQ(Found(beam->Sibling<BoxCollider2D>()).Size(), Vec2(1.6f, 0.5f));
    EXPECT_EQ(beam->mBulletCount, 2);
    EXPECT_LT(Distance(post->GetNode().XY(), Vec2(2.4f, 2.5f)), 0.02f);

    // The stone holds the brick above it and the half brick to its left.
    const auto joints = stone->GetNode().GetAllInChildren<DistanceJoint2D>();
    ASSERT_EQ(joints.size(), 2u);
    const auto& chapter = *Level().mCurStaticChapterData;
    // The order of the two joints is not relied on, so their limits are checked as a sum: one
    // sideways and one upward, each scaled by 1.5.
    EXPECT_FLOAT_EQ(joints[0]->mBreakForce + joints[1]->mBreakForce,
                    (chapter.HorizontalForce1 + chapter.VertialForce1) * 1.5f);
    // A joint sits on just one of the two bricks that it ties; the beam, with nothing above or
    // beside it, carries none.
    EXPECT_EQ(beam->Sibling<DistanceJoint2D>(), nullptr);
}

// Made ahead a block at a time, asleep, and woken, a wall has the bricks, places and nails of one built at once.
TEST_F(WallTest, AWallMadeAheadWakesIntoTheWallBuiltAtOnce) {
    const Template look = Template::Parse(R"(<Include path="Common/Battle/Prefab/Walls/Wall.prefab"><drawing>
        :[**][..]
        :[][##][]</drawing></Include>)",
                                          "Ahead.xml");
    Node& built = Found(look.Instantiate());
    // The callback switches the root off before it can wake, so that the bricks come from
    // BuildAhead, block by block.
    Node& ahead = Found(look.Instantiate(nullptr, [](Node& root) { root.SetActive(false); }));
    auto& layout = Found(ahead.Get<WallLayout>());
    for (int block = 0; block < 3; ++block) EXPECT_TRUE(layout.BuildAhead());
    for (const BrickCtr* brick : ahead.GetAllInChildren<BrickCtr>()) {
        EXPECT_FALSE(brick->GetNode().IsActive());
        EXPECT_TRUE(Found(brick->Sibling<RigidBody2D>()).IsSleeping()) << "no body before it wakes";
    }
    // Moved while still asleep, so that the two walls do not collide once the bodies come alive.
    // The comparison below uses local positions and is not affected.
    ahead.SetXY({50, 0});
    ahead.SetActive(true);
    EXPECT_FALSE(layout.BuildAhead()) << "an awake wall is finished";

    ASSERT_EQ(ahead.ChildCount(), built.ChildCount());
    // The walls have different bodies, so a nail's target is compared by its index among the
    // wall's children, with -1 for no body.
    const auto place = [](const Node& parent, const RigidBody2D* body) {
        return body ? std::ranges::find(parent.Children(), &body->GetNode()) - parent.Children().begin() : -1;
    };
    int nails = 0;
    for (int i = 0; i < built.ChildCount(); ++i) {
        const Node &one = Found(built.Child(i)), &other = Found(ahead.Child(i));
        EXPECT_EQ(other.Name(), one.Name()) << i;
        EXPECT_EQ(other.LocalPosition(), one.LocalPosition()) << i;
        EXPECT_EQ(other.IsActive(), one.IsActive()) << i;
        if (const auto* nail = one.Get<FixedJoint2D>()) {
            ++nails;
            EXPECT_EQ(place(ahead, Found(other.Get<FixedJoint2D>()).ConnectedBody()),
                      place(built, nail->ConnectedBody()));
        }
    }
    EXPECT_EQ(nails, 1);
    EXPECT_EQ(Found(ahead.Get<AllBrickCtr>()).Bricks().size(), Found(built.Get<AllBrickCtr>()).Bricks().size());
    Frames(1);
    for (const BrickCtr* brick : ahead.GetAllInChildren<BrickCtr>()) {
        EXPECT_TRUE(brick->mIsNail || !Found(brick->Sibling<RigidBody2D>()).IsSleeping());
    }
}

TEST_F(WallTest, ABrokenDrawingIsReportedWithItsLine) {
    for (const char* row : {"[..]", ":[..", ":[.=]", ":[??]", ":  ||", ":x"}) {
        const std::string xml = fmt::format(
            "<Include path='Common/Battle/Prefab/Walls/Wall.prefab'><drawing>\n:[..]\n{}\n</drawing></Include>", row);
        EXPECT_FALSE(Template::Parse(xml, "Bad.xml").Check()) << row;
        EXPECT_TRUE(LoggedError("Bad.xml:3")) << row;
    }
}

TEST_F(WallTest, TheChapterSetsLookAndMassButTheGroupsMassOnlyRaisesSkillForces) {
    SetTable("Chapter", "ID|Theme|Build1|PhysicMaterail1", {"1|5|1|2"});
    SetTable("BrickGroup", "ID|Prefab|Mass", {"Wall_01|Walls/Wall_01|2"});
    BuildGroup("Wall_01");
    BrickCtr& top = *Wall().Bricks().back();
    auto& body = Found(top.Sibling<RigidBody2D>());
    EXPECT_TRUE(Found(top.Sibling<SpriteRenderer>()).Sprite().Name().ends_with("_5"));
    EXPECT_FLOAT_EQ(body.Material().friction, 0.55f);
    EXPECT_FLOAT_EQ(body.Mass(), 2);
    EXPECT_FLOAT_EQ(Wall().mSmallMass, 1.2f);
    // No time runs between this call and the reading below, so the force has to change the
    // velocity at once.
    top.AddBoomForce(1, {0, 1});
    EXPECT_NEAR(body.Velocity().y, 4 / 2.0f, 0.05f);
}

TEST_F(WallTest, EveryWayOutOfTheWallCollectsABrickExactlyOnce) {
    const struct {
        const char* way;
        Vec2 place;
        float seconds;
    } cases[] = {{"into the pit", {-2.5f, 1.5f}, 0.6f},
                 {"at rest beyond the drop line", {-6, 2.25f}, 0.3f},
                 {"sunk", {0, -5}, 2.1f},
                 {"thrown off to the right", {10, 2.25f}, 2.1f}};
    for (const auto& [way, place, seconds] : cases) {
        Build(":[..] [..]");
        Wall().SetEmptyWallPos(6);
        // Taken anew in each case, because bricks collected in the earlier cases may already be
        // part of the load.
        const float before = PlainLoad();
        const Ref<BrickCtr> brick = Wall().Bricks().front();
        brick->GetNode().SetXY(place);
        RunFor(seconds);
        EXPECT_FALSE(brick) << way;
        EXPECT_EQ(Wall().GetSurplusPrefect(), 0.5f) << way;

        BrickCtr& other = *Wall().Bricks().front();
        other.Collect();
        // The second call must add nothing: the two bricks of this wall raise the load by 2, not
        // by 3.
        other.Collect();
        EXPECT_EQ(Wall().GetSurplusPrefect(), 0) << way;
        EXPECT_EQ(PlainLoad() - before, 2) << way;
    }
}

TEST_F(WallTest, ASlabOverThePitFallsApartAndDrains) {
    Build(":[..][..][..][..]");
    // The same shift for every brick keeps the distances between them, so the move itself does not
    // strain the joints.
    for (BrickCtr* brick : Wall().Bricks()) brick->GetNode().SetXY(brick->GetNode().XY() - Vec2(5.5f, 0));
    RunFor(4);
    EXPECT_LE(Wall().Bricks().size(), 1u);
}

TEST_F(WallTest, AKnockedOutPropBrickQueuesItsPropButNothingDropsDuringTheFight) {
    Build(":[..]");
    BrickCtr& brick = *Wall().Bricks().front();
    brick.SetPropID("prop01", true);
    // The prop that was set first stays: the load taken at the end is prop01.
    brick.SetPropID("prop02", true);
    Level().mBattleState = BattleState::Battle;
    brick.ChangeLayer("Brick2");
    RunFor(3);
    EXPECT_FALSE(Level().Pull().HasPropLoads());

    // The three seconds of the fight must not count towards the drop: one second after it the
    // brick is still not red, and its prop is looked for only after 2.1 seconds.
    Level().mBattleState = BattleState::NONE;
    RunFor(1);
    EXPECT_FALSE(brick.IsRed());
    RunFor(1.1f);
    const std::optional<DropGoodInfo> load = Level().Pull().TakePropLoad();
    ASSERT_TRUE(load);
    EXPECT_EQ(load->propID, "prop01");
    EXPECT_FALSE(Level().Pull().HasPropLoads());
    EXPECT_EQ(PlainLoad(), 0);
}

TEST_F(WallTest, UpgradePropsGoOnlyToFreePlainBricks) {
    Build(":[..][##][][..][TT]");
    Wall().RandomBrickCount(5, "prop07");
    Wall().RandomBrickCount(1, "unknown");
    // Five were asked for and two given: the two [..] bricks qualify, while the [##], the half
    // brick and the [TT] do not.
    EXPECT_EQ(Wall().GetAllSkillBrickCount("prop07"), 2);
    EXPECT_EQ(Wall().GetCurSkillBrickCount("prop21"), 1);
    Wall().GetRandomBrickPropCtr()->Collect();
    Frames(1);
    EXPECT_EQ(Wall().GetCurSkillBrickCount("prop07"), 1);
    // A collected brick leaves the current count but stays in the total.
    EXPECT_EQ(Wall().GetAllSkillBrickCount("prop07"), 2);
    EXPECT_EQ(Wall().GetRandomNoPropBrickCtr(), nullptr);
}

TEST_F(WallTest, EachRandomPropAppearsOnceAfterASecond) {
    SetConfig({{"BaseAppearPropProbability", "1"}});
    SetTable("Chapter", "ID|PhysicMaterail1|PropIds|PropWeights", {"1|1|prop01;prop02|5;5"});
    mPropCount = 5;
    // PullTest's set-up switched the scene's frame step off, so it is switched on again before
    // time runs.
    Scene().SetEnabled(true);
    Build(":[..][..][..][..][..]");
    EXPECT_EQ(Wall().GetCurSkillBrickCount(""), 5);
    RunFor(1);
    EXPECT_EQ(Wall().GetCurSkillBrickCount("prop01"), 1);
    // All five bricks may roll a prop and the chance is 1, yet a prop that has appeared is not
    // handed out again.
    EXPECT_EQ(Wall().GetCurSkillBrickCount("prop02"), 1);
}

TEST_F(WallTest, MissingRowsAndBricksAreLoggedAndSkipped) {
    Build(":[..]");
    Wall().Bricks().front()->SetPropID("unknown", false);
    EXPECT_TRUE(LoggedError("unknown"));
    EXPECT_FALSE(Wall().Bricks().front()->IsProp());

    // This node has the brick's tag but no BrickCtr, which the game must log and survive.
    Template::Parse(R"(<Node class="RigidBody2D BoxCollider2D" tag="Brick" pos="-2.5,1"/>)").Instantiate();
    RunFor(1);
    EXPECT_TRUE(LoggedError("tagged as a brick"));

    Level().ThreeChooseCallBack("20031");
    SetTable("BrickProp", "Id", {});
    Build(":[..]");
    EXPECT_TRUE(LoggedError(Constant::RobatProp_ID));
    EXPECT_EQ(Wall().GetMaxSkillBrickCount(), 0);

    Build(":");
    EXPECT_TRUE(LoggedError("no bricks"));
    // With no bricks to take a share of, the wall must still report 0 left and count as being at
    // rest.
    EXPECT_EQ(Wall().GetSurplusPrefect(), 0);
    EXPECT_TRUE(Wall().JudgeIsStatic());
}

TEST_F(WallTest, AStarBurstsOnBricksOrOnTheGround) {
    Build(":[..][..]");
    const Template star = Template::Parse(
        R"(<Node class="RigidBody2D BoxCollider2D StarProp" bind="mRigidBody2D mBoxCollider2D" size="0.5"/>)");
    for (float x : {3.0f, 0.0f}) {
        const Ref<Node> node = star.Instantiate(nullptr, [x](Node& made) { made.SetXY({x, 4}); });
        // A burst first switches the collider off and then removes the node, so the two are waited
        // for in turn.
        ASSERT_TRUE(RunUntil([&] { return !Found(node->Get<Collider2D>()).IsEnabled(); }, 1)) << x;
        RunFor(0.55f);
        EXPECT_FALSE(node) << x;
    }
}

TEST_F(WallTest, ANailHoldsTheBrickThatItsJointHoldsNow) {
    Build(":[****] [..]");
    std::vector<BrickCtr*> bricks = Wall().Bricks();
    const auto found = std::ranges::find_if(bricks, &BrickCtr::mIsNail);
    ASSERT_NE(found, bricks.end());
    BrickCtr* nail = *found;
    bricks.erase(found);
    // The nail stands on the brick that it holds.
    std::ranges::sort(bricks, {},
                      [&](BrickCtr* brick) { return Distance(brick->GetNode().XY(), nail->GetNode().XY()); });
    BrickCtr *held = bricks.front(), *other = bricks.back();
    ASSERT_NE(held, other);
    EXPECT_EQ(nail->HeldBrick(), held);
    EXPECT_EQ(Wall().GetNailCtr(*held), nail);

    // Asked again after each change: what it found before must not stand in for what holds now.
    Found(nail->Sibling<FixedJoint2D>()).Connect(other->Sibling<RigidBody2D>());
    EXPECT_EQ(nail->HeldBrick(), other);
    EXPECT_EQ(Wall().GetNailCtr(*held), nullptr);
    nail->ClearFixedJoint();
    EXPECT_EQ(nail->HeldBrick(), nullptr);
    RunFor(0.1f);
    EXPECT_EQ(nail->HeldBrick(), nullptr);
    nail->GetNode().Add<FixedJoint2D>().Connect(held->Sibling<RigidBody2D>());
    EXPECT_EQ(nail->HeldBrick(), held);
}

TEST_F(WallTest, ADropFollowsItsPathAndArrivesOnceUnlessAPointIsGone) {
    Node &corner = Node::Create("Corner"), &end = Node::Create("End");
    corner.SetXY({3, 0});
    end.SetXY({3, 4});
    int arrivals = 0;
    auto& item = Node::Create("Drop").Add<DropGoodItem>();
    item.Init({}, 2, {corner, end}, [&](Node&) { ++arrivals; });
    for (int i = 0; i < 4; ++i) item.Move(1);
    EXPECT_EQ(item.GetNode().XY(), Vec2(3, 4));
    EXPECT_EQ(arrivals, 0);
    for (int i = 0; i < 2; ++i) item.Move(1);
    EXPECT_EQ(arrivals, 1);

    // Init sends the same item along a new path. With the path's only point destroyed, the item
    // still finishes but does not call back, so the count stays at 1.
    item.Init({}, 2, {corner}, [&](Node&) { ++arrivals; });
    corner.DestroyNow();
    for (int i = 0; i < 4; ++i) item.Move(1);
    EXPECT_TRUE(item.IsMoveFinished());
    EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace keld
