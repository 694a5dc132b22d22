/*
 * Builds small widget trees from XML, steps frames or simulated time, and checks the positions,
 * colours, meshes and events that come out. The wanderer and joystick fixtures extend a common one
 * whose Make wraps the markup in a canvas; their constructors build the scene and keep plain
 * pointers into it for the test bodies. Widgets act as frames pass, so a test that reads their
 * state usually runs a frame between making them and looking. Pointer input is queued and takes
 * effect in the next frame. Settings are shared by the whole app, so a test that depends on one
 * sets it before its widgets get their first frame.
 */
#include <cmath>

#include "app/core/GameSettings.h"
#include "app/net/NetConfigManager.h"
#include "app/widgets/JoystickController.h"
#include "app/widgets/MarketNotices.h"
#include "app/widgets/Motions.h"
#include "app/widgets/RadarChart.h"
#include "app/widgets/RandomMoveCtrl.h"
#include "app/widgets/SkeletonAnimationCtrl.h"
#include "app/widgets/TabWidgetController.h"
#include "engine/animation/Rig.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/render/MaterialFloats.h"
#include "engine/scene/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "support/AppTest.h"
#include "support/Found.h"

namespace keld {
namespace {

/// The widgets that templates place on their nodes, each on a canvas of its own.
class PlacedWidgetsTest : public ScreenTest {
protected:
    // Returns the first child of the wrapping canvas, so the markup should have one root element;
    // a second one would be created but not returned.
    static Node& Make(const std::string& xml) {
        return *Template::Parse("<Canvas>" + xml + "</Canvas>").Instantiate()->Child(0);
    }
};

// Sixty frames count as one second here. The turn is therefore 1.5 degrees a frame, and the blink,
// at 0.5 s each way, peaks at 0.5, 1.5 and 2.5 s and is dark at every whole second.
TEST_F(PlacedWidgetsTest, MotionsTurnBobAndBlink) {
    Node& turning = Make(R"(<Box class="RotateWeight" mRotateSpeed="90"/>)");
    Node& bobbing = Make(R"(<Box class="FlutterCtrl" ignoreLayout="true"/>)");
    Node& glow = Make(R"(<Image name="Glow" class="Blink" mLight="." TweenTime="0.5" color="#FF0000"/>)");
    Image& light = Found(glow.Get<Image>());
    // Read before the first frame, because the bob leaves its rest height as soon as frames run.
    const float restY = bobbing.LocalPosition().y;
    Frames(1);
    EXPECT_EQ(light.GetColor().WithAlpha(1), Color::White()) << "the blink is of a white light";
    EXPECT_LT(light.Alpha(), 0.1f);

    // The baseline is taken after the first frame, so exactly the 60 frames of the loop account
    // for the 90 degrees.
    const float turned = turning.LocalRotation();
    float highest = 0, brightest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Frames(1);
        highest = std::max(highest, bobbing.LocalPosition().y - restY);
        brightest = std::max(brightest, light.Alpha());
    }
    EXPECT_NEAR(turning.LocalRotation() - turned, 90, 0.01f) << "a second turns it by its speed";
    // The bob steps once a frame, 0.8 x cos(phase), so it swings 0.8 / 0.05 = 16 above its rest.
    EXPECT_NEAR(highest, 16, 0.5f);
    EXPECT_GT(brightest, 0.99f);
    EXPECT_LT(light.Alpha(), 0.1f) << "after a second it has faded out again";
    // With the 1 and 60 frames before, this makes 125, while a whole swing takes about 125.7. At
    // up to 0.8 a frame the remainder is about 0.5, which is why the tolerance is 1.
    Frames(64);
    EXPECT_NEAR(bobbing.LocalPosition().y, restY, 1) << "a whole swing, 2 pi / 0.05 frames, ends where it began";
    // 125 frames are 2.08 s, so 0.4 s more reaches 2.48 s, just short of the third peak.
    RunFor(0.4f);
    EXPECT_GT(light.Alpha(), 0.9f) << "the blink goes on";
}

TEST_F(PlacedWidgetsTest, AShineSweepsForOneAndAQuarterSecondsThenRests) {
    Node& button = Make(R"(<Image class="WaveLightCtrl" mDelayTime="1" size="100"/>)");
    const auto shine = [&] { return Found(button.Get<MaterialFloats>()).GetFloat(WaveLightCtrl::kShineLocation); };
    Frames(1);
    EXPECT_LT(shine(), 0.05f);
    RunFor(1);
    // One second into a sweep of 1.25 s is 1 / 1.25 = 0.8 of the way.
    EXPECT_NEAR(shine(), 0.8f, 0.03f);
    RunFor(0.5f);
    EXPECT_GE(shine(), 1) << "resting past the picture's end";
    // About 2.2 s have passed, still inside the rest: 1.25 s of sweep plus the 1 s of mDelayTime
    // end at 2.25 s.
    RunFor(0.7f);
    EXPECT_GE(shine(), 1);
    // Now some 0.1 s into the second sweep, so the shine is at roughly 0.1 / 1.25 = 0.08, under
    // the bound of 0.1.
    RunFor(0.15f);
    EXPECT_LT(shine(), 0.1f) << "the next sweep begins 2.25 s after the first";
}

TEST_F(PlacedWidgetsTest, AnImageDrawsTheShineWhereItsMaterialPutsIt) {
    Node& button = Make(R"(<Image picture="Common/Kit/button_gold.png" size="300,120"/>)");
    // Draws into a new list at every call and adds up the vertices of all batches, so the result
    // doesn't depend on how the drawing is split. No frame is run.
    const auto vertices = [&] {
        DrawList list;
        list.Begin(1);
        Found(button.Get<Image>()).Draw(list, Affine(), {});
        size_t count = 0;
        for (const auto& batch : list.Batches()) count += batch.vertices.size();
        return count;
    };
    // Counted before the node has any MaterialFloats, as the measure for a picture without a
    // shine.
    const size_t plain = vertices();
    // There is no WaveLightCtrl on this node; the location is set by hand, which tests the image's
    // drawing apart from the animation.
    button.GetOrAdd<MaterialFloats>().SetFloat(WaveLightCtrl::kShineLocation, 0.5f);
    EXPECT_GT(vertices(), plain);
    button.GetOrAdd<MaterialFloats>().SetFloat(WaveLightCtrl::kShineLocation, 1);
    EXPECT_EQ(vertices(), plain) << "at rest the band is past the picture";
}

TEST_F(PlacedWidgetsTest, ARigKeepsPlayingRandomClipsAndOneWithoutARigSaysSo) {
    Node& sign = Make(R"(<Rig class="UiRect SkeletonAnimationCtrl" start="wave">
        <clips>
          clip wave 0.3
            . rot 0 10 0
          clip hop 0.3
            . y 0 10 0
        </clips>
      </Rig>)");
    Rig& rig = Found(sign.Get<Rig>());
    Frames(1);
    EXPECT_EQ(Found(sign.Get<SkeletonAnimationCtrl>()).Names(), (std::vector<std::string>{"wave", "hop"}));
    // Six seconds hold about twenty clips of 0.3 s, enough for a random choice to come up with
    // both names. Sampling every 0.1 s is finer than a clip, so none is skipped over.
    std::set<std::string> played;
    for (int i = 0; i < 60; ++i) {
        RunFor(0.1f);
        played.insert(std::string(rig.CurrentClip()));
    }
    EXPECT_EQ(played, (std::set<std::string>{"wave", "hop"})) << "each clip that ends starts another";
    // A looping clip would never end, and the next choice hangs on the end of the last.
    EXPECT_FALSE(rig.IsLooping());

    Make(R"(<Box class="SkeletonAnimationCtrl"/>)");
    Frames(1);
    EXPECT_TRUE(LoggedError("has no rig"));
}

TEST_F(PlacedWidgetsTest, ATabStripShowsOnlyTheChosenTabsMark) {
    // The raw string needs the xml delimiter, because the onClick value contains a closing
    // parenthesis followed by a quote, which would end a plain raw string early.
    Node& strip = Make(R"xml(<Row class="TabWidgetController">
        <Repeat count="3"><Box name="Tab$i" class="Button" onClick="ButtonClick($i)" size="100">
          <Box name="Mark" bind="mSelctBgs" anchor="stretch"/>
        </Box></Repeat>
      </Row>)xml");
    Frames(1);
    // Gives one character per tab, x where its mark is active, so "..x" means that the third tab
    // alone is marked.
    const auto marks = [&] {
        std::string shown;
        for (int i = 0; i < 3; ++i)
            shown += Found(strip.Find("Tab" + std::to_string(i) + "/Mark")).IsActiveSelf() ? "x" : ".";
        return shown;
    };
    // The first tab is marked before Init has been called or anything tapped.
    EXPECT_EQ(marks(), "x..");
    std::vector<int> chosen;
    Found(strip.Get<TabWidgetController>()).Init([&](int index) { chosen.push_back(index); });
    EXPECT_TRUE(Tap("Tab2"));
    EXPECT_EQ(marks(), "..x");
    EXPECT_TRUE(Tap("Tab1"));
    EXPECT_EQ(marks(), ".x.");
    // Holds the two taps in order and nothing else, so Init does not report the tab that was
    // already marked.
    EXPECT_EQ(chosen, (std::vector<int>{2, 1}));
}

/// A sprite that wanders in the area from (-100, -50) to (100, 50).
class WandererTest : public PlacedWidgetsTest {
protected:
    // The four marker nodes give the borders, and the bird names them in its attributes. Moving a
    // marker means changing the numbers in IsInside and IsOutside too.
    WandererTest() {
        Node& area = Make(R"(<Box size="10">
            <Node name="L" pos="-100,0"/><Node name="R" pos="100,0"/><Node name="U" pos="0,50"/><Node name="D" pos="0,-50"/>
            <Node name="Bird" class="RandomMoveCtrl" mLeftPoint="L" mRightPoint="R" mUpPoint="U" mDownPoint="D"
                  mSpeed="400"/>
          </Box>)");
        bird = area.Find("Bird");
        wanderer = bird->Get<RandomMoveCtrl>();
    }

    static bool IsInside(Vec2 at) { return at.x >= -100.1f && at.x <= 100.1f && at.y >= -50.1f && at.y <= 50.1f; }
    // Being far out on one axis is enough. The limits lie 199 beyond the side borders at 100 and
    // 299 beyond the upper and lower ones at 50, so a bird just over a border counts as neither
    // inside nor outside.
    static bool IsOutside(Vec2 at) { return at.x <= -299 || at.x >= 299 || at.y >= 349 || at.y <= -349; }
    Vec2 At() const { return bird->LocalPosition().XY(); }

    Node* bird = nullptr;
    RandomMoveCtrl* wanderer = nullptr;
};

TEST_F(WandererTest, FliesInWandersInsideAndFliesOutAgain) {
    // The same wanderer flies every time, so a start must also work after an earlier stop, and the
    // random routes get several tries.
    for (int flight = 0; flight < 8; ++flight) {
        wanderer->StartMove();
        EXPECT_TRUE(IsOutside(At())) << At().x << "," << At().y;
        RunFor(2);
        ASSERT_TRUE(wanderer->IsMoving());
        // No frame runs between this reading and the next one, so the positions must be equal
        // exactly. A real restart would put the bird outside, as the first start did.
        const Vec2 before = At();
        wanderer->StartMove();
        EXPECT_EQ(At(), before) << "a second start is ignored";
        for (int i = 0; i < 20; ++i) {
            RunFor(0.1f);
            EXPECT_TRUE(IsInside(At())) << At().x << "," << At().y;
        }
        wanderer->StopMove();
        // IsMoving turns false at once, although the bird still has its way out to fly in the
        // seconds that follow.
        EXPECT_FALSE(wanderer->IsMoving());
        RunFor(3);
        EXPECT_TRUE(IsOutside(At()));
        RunFor(1);
        EXPECT_TRUE(IsOutside(At())) << "it stays out";
    }
}

TEST_F(PlacedWidgetsTest, ARadarChartClampsItsAxesAndDrawsAMissingOrZeroRatioInFull) {
    RadarChart& chart = Found(Make(R"(<Box class="RadarChart" m_Radius="100"/>)").Get<RadarChart>());
    // Each pair is the count asked for and the count kept: 2 is raised to 3, 70000 is lowered to
    // 65000, and what lies between stays.
    for (const auto& [asked, used] : {std::pair{2, 3}, {3, 3}, {4, 4}, {7, 7}, {70000, 65000}}) {
        chart.SetSideCount(asked);
        EXPECT_EQ(chart.SideCount(), used) << asked;
    }
    chart.SetSideCount(4);
    // Fits the rect to twice the radius, 2 x 100 on each side, and fills the ratios with 1 for
    // each of the four sides.
    chart.SetRadarChart();
    EXPECT_EQ(chart.GetRect().Size(), Vec2(200, 200));
    EXPECT_EQ(chart.GetRatioList(), (std::vector<float>{1, 1, 1, 1}));
    int changes = 0;
    // Attached after the first fill, so the count covers just the SetRatioList call below.
    chart.OnRatioValueChanged = [&] { ++changes; };
    chart.SetRatioList({0.5f, 0});
    EXPECT_EQ(chart.GetRatioList(), (std::vector<float>{0.5f, 0, 1, 1})) << "the rest are kept";
    EXPECT_EQ(changes, 1);
    // Corners go round in steps of 90 degrees from the positive x axis: (50, 0), (0, 100), (-100,
    // 0) and so on. The stored ratio of the second stays 0; it is the drawing that takes it as 1.
    const std::vector<Vec2> corners = chart.VertexList();
    ASSERT_EQ(corners.size(), 4u);
    EXPECT_NEAR(corners[0].x, 50, 1e-3f);
    EXPECT_NEAR(corners[1].y, 100, 1e-3f) << "a ratio of 0 draws the full radius";
    EXPECT_NEAR(corners[2].x, -100, 1e-3f);

    // Vertex 0 is the centre and 1 to 4 are the corners. The triangles fan out from the centre,
    // and the last one, 0 4 1, closes the ring.
    const RadarChart::Mesh mesh = chart.BuildMesh();
    EXPECT_EQ(mesh.vertices.size(), 5u);
    EXPECT_EQ(mesh.indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 1}));
}

TEST_F(PlacedWidgetsTest, RadarLinesCrossWhereTheyMeet) {
    // Lines are given as a point and a direction. In the first case (0, 0) + 2 x (1, 1) and (4, 0)
    // + 2 x (-1, 1) both give (2, 2). The next two have a vertical line in second and then in
    // first place, where a slope would be infinite; the last two are parallel, once with opposite
    // directions.
    const struct {
        Vec2 point1, direction1, point2, direction2;
        std::optional<Vec2> cross;
    } cases[] = {
        {{0, 0}, {1, 1}, {4, 0}, {-1, 1}, Vec2{2, 2}},   {{0, 3}, {1, 0}, {5, 0}, {0, 1}, Vec2{5, 3}},
        {{2, 0}, {0, 1}, {0, 1}, {1, 2}, Vec2{2, 5}},    {{0, 0}, {1, 1}, {0, 1}, {2, 2}, std::nullopt},
        {{0, 0}, {0, 1}, {3, 0}, {0, -1}, std::nullopt},
    };
    for (const auto& line : cases) {
        const auto cross = RadarChart::GetCrossPoint(line.point1, line.direction1, line.point2, line.direction2);
        ASSERT_EQ(cross.has_value(), line.cross.has_value());
        if (cross) {
            EXPECT_LT(Distance(*cross, *line.cross), 1e-3f);
        }
    }
}

TEST_F(PlacedWidgetsTest, AnOutlineCornerBetweenParallelEdgesKeepsTheBandsWidth) {
    RadarChart& chart = Found(
        Make(R"(<Box class="RadarChart" m_Radius="100" m_SideCount="6" m_ShowOutline="true"/>)").Get<RadarChart>());
    chart.SetRadarChart();
    // The second corner lies halfway between its neighbours, so both its edges run along one line.
    chart.SetRatioList({1, 0.5f, 1, 1, 1, 1});
    const RadarChart::Mesh mesh = chart.BuildMesh();
    // One centre, six corners, then a pair of outline vertices for each corner.
    ASSERT_EQ(mesh.vertices.size(), 1u + 6 + 12);
    // Parallel edges have no crossing point, so a corner computed from one could come out infinite
    // or NaN.
    for (const MeshVertex& vertex : mesh.vertices)
        ASSERT_TRUE(std::isfinite(vertex.position.x) && std::isfinite(vertex.position.y));
    const Vec2 corner = chart.VertexList()[1];
    const Vec2 along = (corner - chart.VertexList()[0]).Normalized();
    // Index 10: past the centre and six corners, past the first corner's pair, then the second
    // vertex of the next pair. It has to lie 5 from the corner, square to the edge.
    const Vec2 band = mesh.vertices[1 + 6 + 2 * 1 + 1].position;
    EXPECT_LT(Distance(band, corner + RadarChart::GetNormal(along) * 5), 1e-3f);
    // Six fan triangles take 18 indices, and each of the six bands takes two triangles, 36 more.
    EXPECT_EQ(mesh.indices.size(), 3u * 6 + 6u * 6);
    EXPECT_EQ(mesh.indices.back(), 7 + 1) << "the last band wraps to the first pair";
}

TEST_F(PlacedWidgetsTest, TheSampleChartShowsItsSixRatios) {
    Node& root = Make(R"(<Box class="RadarChartCtrl" radarChart="Chart">
        <Box name="Chart" class="RadarChart" m_SideCount="6" m_Radius="50"/>
      </Box>)");
    Frames(1);
    // The template gives no ratios; RadarChartCtrl sets them on the chart it finds by the name in
    // its radarChart attribute.
    EXPECT_EQ(Found(Found(root.Find("Chart")).Get<RadarChart>()).GetRatioList(),
              (std::vector<float>{0.5f, 0.4f, 0.3f, 0.5f, 0.7f, 1}));
}

/// A stick whose base rests at (480, 400) on the screen, with an arrow on it.
class JoystickTest : public PlacedWidgetsTest {
protected:
    // The handle and backGround attributes are paths below the stick's own node. The closing frame
    // lets the widgets start before a test presses anything.
    JoystickTest() {
        Node& root = Make(R"(<Image name="Stick" class="JoystickController" anchor="stretch" handle="Base/Knob"
                                  backGround="Base" color="#00000001">
            <Image name="Base" at="0,-560" size="200">
              <Image name="Knob" size="80"/>
              <Box name="Arrow" class="DirectionArrow"/>
            </Image>
          </Image>)");
        stick = root.Get<JoystickController>();
        arrow = root.Find("Base/Arrow");
        stick->OnValueChanged.AddListener(root, [this](Vec2 value) { lastValue = value; });
        // Releases are collected rather than overwritten, so a test can also check that there was
        // exactly one.
        stick->OnPointerUpEvent.AddListener(root, [this](Vec2 value) { released.push_back(value); });
        Frames(1);
    }

    // Gives the press and the move a frame each, so the stick handles them one after the other.
    // The pointer stays down afterwards; a test that needs a release pushes it itself.
    void Drag(Vec2 from, Vec2 to) {
        Input::PushPointerDown(from);
        Frames(1);
        Input::PushPointerMove(to);
        Frames(1);
    }

    JoystickController* stick = nullptr;
    Node* arrow = nullptr;
    Vec2 lastValue{};
    std::vector<Vec2> released;
};

TEST_F(JoystickTest, TheKnobFollowsOneFingerUpToItsRadius) {
    const Vec2 press{300, 900};
    // The base is 200 wide, which makes the radius 100. A drag of 300 is cut to a value of 1, and
    // the 40 further below gives 0.4.
    Drag(press, press + Vec2{300, 0});
    EXPECT_TRUE(stick->IsDraging());
    EXPECT_LT(Distance(stick->backGround->XY(), press), 0.01f) << "a dynamic stick's base comes to the finger";
    EXPECT_LT(Distance(lastValue, {1, 0}), 1e-4f);
    EXPECT_TRUE(arrow->IsActiveSelf());
    EXPECT_NEAR(arrow->LocalRotation(), 0, 0.01f);

    Input::PushPointerMove(press + Vec2{0, -40});
    Frames(1);
    EXPECT_LT(Distance(lastValue, {0, -0.4f}), 1e-4f);
    EXPECT_NEAR(arrow->LocalRotation(), -90, 0.01f);

    // Another finger neither takes the stick over nor lets it go.
    PointerEvent other{.position = {700, 300}, .pointerId = 1};
    // The handlers are called directly with another pointerId while the first finger is still
    // down.
    stick->OnPointerDown(other);
    stick->OnDrag(other);
    stick->OnPointerUp(other);
    Frames(1);
    EXPECT_TRUE(stick->IsDraging());
    EXPECT_LT(Distance(lastValue, {0, -0.4f}), 1e-4f);

    Input::PushPointerUp(press + Vec2{0, -40});
    Frames(1);
    ASSERT_EQ(released.size(), 1u);
    EXPECT_LT(Distance(released[0], {0, -0.4f}), 1e-4f) << "the release reports the last value";
    EXPECT_FALSE(stick->IsDraging());
    // The release event carries the value from before the reset, while the value listener has
    // already been told zero.
    EXPECT_EQ(lastValue, Vec2(0, 0));
    EXPECT_EQ(stick->backGround->LocalPosition().XY(), Vec2(0, -560)) << "the base goes back to its rest";
    EXPECT_FALSE(arrow->IsActiveSelf());
}

TEST_F(JoystickTest, ADisabledAxisStaysAtZero) {
    stick->activatedAxis = JoystickController::kHorizontal;
    Drag({300, 900}, {300, 700});
    EXPECT_EQ(lastValue, Vec2(0, 0));
    Input::PushPointerMove({250, 700});
    Frames(1);
    // The finger is now 50 left of and 200 below the press. Scaling the whole offset to the radius
    // gives about -0.24, dropping the vertical part first gives -0.5; the bound accepts either.
    EXPECT_LT(lastValue.x, -0.19f);
    EXPECT_EQ(lastValue.y, 0);
}

TEST_F(JoystickTest, AStaticStickStaysWhereItRests) {
    stick->SetDynamicJoystick(false);
    const Vec2 rest = stick->backGround->XY();
    // The press has to land on the resting knob, since a static base doesn't come to the finger.
    Drag(rest, rest + Vec2{0, 50});
    EXPECT_TRUE(stick->IsDraging()) << "a static stick is taken by its knob";
    EXPECT_EQ(stick->backGround->XY(), rest);
    EXPECT_LT(Distance(lastValue, {0, 0.5f}), 1e-4f);
}

TEST_F(PlacedWidgetsTest, AnArrowWithoutAStickFailsAtItsStart) {
    Make(R"(<Box class="DirectionArrow"/>)");
    Frames(1);
    EXPECT_TRUE(LoggedError(DirectionArrow::kNoStick));
}

TEST_F(PlacedWidgetsTest, TheMarketNoticesShowOnlyWhereTheSettingsAskForThem) {
    // The first two widgets get their frame while both switches are off. The second pair is made
    // after the change, so each pair meets one state of the settings.
    Settings().ICPShow = false;
    Settings().QQEnable = false;
    Node& hiddenFiling = Make(R"(<Box class="ICPInfoWidget"><Label bind="mICPNumber"/></Box>)");
    Node& hiddenGroup = Make(R"(<Box class="QQGroupWidget"><Label bind="mQQNum"/></Box>)");
    Frames(1);
    EXPECT_FALSE(hiddenFiling.IsActiveSelf());
    EXPECT_FALSE(hiddenGroup.IsActiveSelf());

    Settings().ICPShow = true;
    Settings().ICPNumber = "A-1";
    Settings().ICPCompany = "Studio";
    Settings().QQEnable = true;
    Node& filing = Make(R"(<Box class="ICPInfoWidget" size="600,60"><Label name="Line" bind="mICPNumber"/></Box>)");
    Node& group = Make(R"(<Box class="QQGroupWidget"><Label name="Number" bind="mQQNum"/></Box>)");
    Frames(1);
    EXPECT_EQ(Found(Found(filing.Find("Line")).Get<Label>()).Text(), "备案号:A-1 备案主体:Studio");
    CallUpwards(filing, "OnClick");
    EXPECT_EQ(Device::LastOpenedUrl(), ICPInfoWidget::kRegistryUrl);

    // The group number comes from the NetConfigManager, not from the settings, which here decide
    // just whether the widget shows.
    const std::string number = NetConfigManager::Instance()->GetQQNum();
    EXPECT_EQ(Found(Found(group.Find("Number")).Get<Label>()).Text(), number);
    CallUpwards(group, "AddGroup");
    EXPECT_EQ(Device::Clipboard(), number);
    RunFor(0.2f);
    EXPECT_TRUE(Shows("QQ群已复制"));
}

}  // namespace
}  // namespace keld
