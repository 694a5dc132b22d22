/*
 * Plays short clips on small rigs built from inline templates and checks the pose, the current
 * clip and the callbacks after simulated time. Clip values build on the rest pose that a part has
 * in the template: positions and rotations are added, scales and opacities multiplied. Clips start
 * by name through Play and Queue, or through triggers and flags that choose a state. Broken clip
 * texts are checked last, by the file and line their errors name.
 */
#include "engine/animation/Rig.h"

#include "engine/assets/Template.h"
#include "engine/render/Graphic.h"
#include "support/EngineTest.h"
#include "support/Found.h"

namespace keld {
namespace {

// Arm* matches parts by the start of their name, here ArmLeft. The dot addresses the rig's own
// node, whose opacity reaches the graphics below it. Wing names a part that the figure lacks,
// which does not stop the rig from being built.
constexpr const char* kLibrary = R"(
clip Idle 1 loop
clip Move 1 loop while Moving
clip Attack 0.2
  Arm* rot 90
clip Dead 0.2 hold
  . alpha 1 0.5
  Wing y 0 1
)";

// In Jump, 25:2 places the value 2 at a quarter of the clip. The rest scale of -1 and opacity of
// 0.8 would expose a clip that replaced the rest values instead of building on them.
constexpr const char* kFigure = R"(<Rig start="Idle" library="Figure.clips">
  <clips>
    clip Jump 1 blend 0
      Body y 0 25:2 0 Linear
      Body scale 1 2 Linear
      Spark show 0 1
      Spark picture brick_2 brick_3
  </clips>
  <Sprite name="Body" pos="0,5" scale="-1,3" color="1,1,1,0.8">
    <Node name="ArmLeft" rot="10"/>
    <Sprite name="Spark" active="false" picture="Common/ImageRes/Wall/brick_1.png"/>
  </Sprite>
</Rig>)";

class RigTest : public EngineTest {
protected:
    RigTest() {
        WriteAsset("Figure.clips", kLibrary);
        mRig = Template::Parse(kFigure).Instantiate()->Get<Rig>();
    }
    Node& Part(const char* name) const { return Found(mRig->GetNode().FindDeep(name)); }

    Ref<Rig> mRig;
};

TEST_F(RigTest, ClipsDepartFromTheRestPoseAndTheEmptyClipReturnsToIt) {
    mRig->Play("Jump", false);
    RunFor(0.25f);
    // A quarter into the one-second clip, y is 5 + 2 = 7 and the scale factor is 1.25, so the x
    // scale is -1 * 1.25.
    EXPECT_NEAR(Part("Body").LocalPosition().y, 7, 0.01f);
    EXPECT_NEAR(Part("Body").LocalScale().x, -1.25f, 0.01f);
    EXPECT_FALSE(Part("Spark").IsActive());
    RunFor(1);
    EXPECT_EQ(Part("Body").LocalScale(), Vec2(-2, 6));
    EXPECT_TRUE(Part("Spark").IsActive());
    EXPECT_EQ(Found(Part("Spark").Get<Graphic>()).Sprite().Name(), "brick_3");

    mRig->Play("", true);
    RunFor(0.2f);
    EXPECT_EQ(Part("Body").LocalScale(), Vec2(-1, 3));
    EXPECT_FALSE(Part("Spark").IsActive());
    EXPECT_EQ(Found(Part("Spark").Get<Graphic>()).Sprite().Name(), "brick_1");
}

TEST_F(RigTest, AValueSetByTheGameBecomesTheRestValue) {
    mRig->Play("Jump", true);
    RunFor(0.1f);
    Part("Body").SetLocalXY({0, 20});
    RunFor(0.1f);
    mRig->Clear();
    // A rig that kept the template's rest value would put the part back to 5.
    EXPECT_EQ(Part("Body").LocalPosition().y, 20);
}

TEST_F(RigTest, ClipsBoundLaterLeaveTheEarlierOnesDrivingTheirParts) {
    // The second clip binds more parts than the first, so what the rig keeps for its clips grows between them.
    const Ref<Rig> rig = Template::Parse(R"(<Rig>
  <clips>
    clip One 1 blend 0
      A x 0 10 Linear
    clip Three 1 blend 0
      B x 0 20 Linear
      C x 0 30 Linear
      A y 0 40 Linear
  </clips>
  <Node name="A"/>
  <Node name="B"/>
  <Node name="C"/>
</Rig>)")
                             .Instantiate()
                             ->Get<Rig>();
    const auto at = [&rig](const char* name) { return Found(rig->GetNode().FindDeep(name)).LocalPosition(); };
    // Halfway through, each track has covered half its range, such as 40 * 0.5 = 20 for the y of
    // A. Going back to One must also return the parts moved by Three to rest.
    const struct {
        const char* clip;
        Vec2 a, b, c;
    } steps[] = {
        {"One", {5, 0}, {0, 0}, {0, 0}},
        {"Three", {0, 20}, {10, 0}, {15, 0}},
        {"One", {5, 0}, {0, 0}, {0, 0}},
    };
    for (const auto& step : steps) {
        rig->Play(step.clip, false);
        RunFor(0.5f);
        EXPECT_NEAR(at("A").x, step.a.x, 0.2f) << step.clip;
        EXPECT_NEAR(at("A").y, step.a.y, 0.2f) << step.clip;
        EXPECT_NEAR(at("B").x, step.b.x, 0.2f) << step.clip;
        EXPECT_NEAR(at("C").x, step.c.x, 0.2f) << step.clip;
    }
}

TEST_F(RigTest, TriggersAndFlagsChooseTheState) {
    mRig->SetTrigger("Attack");
    mRig->SetBool("Moving", true);
    mRig->SetTrigger("Unknown");
    RunFor(0.15f);
    // The trigger wins over the flag, and the arm stands at 10 + 90 = 100 before the clip's 0.2
    // seconds are over.
    EXPECT_EQ(Part("ArmLeft").LocalRotation(), 100);
    RunFor(0.2f);
    EXPECT_EQ(mRig->CurrentClip(), "Move");
    EXPECT_EQ(Part("ArmLeft").LocalRotation(), 10);
    mRig->SetBool("Moving", false);
    EXPECT_EQ(mRig->CurrentClip(), "Idle");

    mRig->SetTrigger("Dead");
    RunFor(0.5f);
    mRig->SetTrigger("Attack");
    mRig->SetBool("Moving", true);
    // Dead is marked hold, so neither a trigger nor a flag leaves it. Its last frame gives the
    // body an opacity of 0.8 * 0.5 = 0.4.
    EXPECT_EQ(mRig->CurrentClip(), "Dead");
    EXPECT_FLOAT_EQ(Found(Part("Body").Get<Graphic>()).Alpha(), 0.4f);

    mRig->GetNode().SetActive(false);
    mRig->GetNode().SetActive(true);
    // Moving was set just before, yet the start clip plays: switching the node off and on drops
    // the flag along with the pose.
    EXPECT_EQ(mRig->CurrentClip(), "Idle");
    EXPECT_FLOAT_EQ(Found(Part("Body").Get<Graphic>()).Alpha(), 0.8f);
}

TEST_F(RigTest, ATriggerRestartsItsClipAndComingAgainInTheSameFrameChangesNothing) {
    const Ref<Rig> once = Template::Parse(kFigure).Instantiate()->Get<Rig>();
    const auto arm = [](const Rig& rig) { return Found(rig.GetNode().FindDeep("ArmLeft")).LocalRotation(); };
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3; ++i) mRig->SetTrigger("Attack");
        once->SetTrigger("Attack");
        EXPECT_EQ(mRig->NormalizedTime(), 0);
        for (int frame = 0; frame < 4; ++frame) {
            Frames(1);
            EXPECT_EQ(arm(*mRig), arm(*once)) << round << " " << frame;
        }
    }
    // Guards the comparison above, since two arms that never moved would also be equal.
    EXPECT_GT(arm(*mRig), 10);

    // Woken, a pooled rig shows its start clip's first frame, as a new one does.
    mRig->GetNode().SetActive(false);
    mRig->GetNode().SetActive(true);
    const Ref<Rig> fresh = Template::Parse(kFigure).Instantiate()->Get<Rig>();
    EXPECT_EQ(mRig->CurrentClip(), "Idle");
    EXPECT_EQ(arm(*mRig), arm(*fresh));
}

TEST_F(RigTest, CompletionFollowsSpeedLoopsAndTheQueue) {
    std::string calls;
    mRig->Play("Attack", false, [&] { calls += "replaced "; });
    mRig->SetSpeed(2);
    mRig->Play("Jump", false, [&] { calls += "jump "; });
    mRig->Queue("Move", true, [&] { calls += "move "; });
    // At speed 2, Jump lasts 0.5 seconds and so does each round of Move. After 1.65 seconds Jump
    // has ended once and Move has finished two rounds, at 1.0 and 1.5. The replaced Attack does
    // not call back.
    RunFor(0.45f);
    EXPECT_EQ(calls, "");
    RunFor(1.2f);
    EXPECT_EQ(calls, "jump move move ");

    mRig->Play("Missing", true, [&] { calls = "not left waiting"; });
    Frames(1);
    EXPECT_EQ(calls, "not left waiting");
}

TEST_F(RigTest, MayBeDestroyedByItsOwnCallback) {
    mRig->Play("Attack", false, [&] { mRig->GetNode().DestroyNow(); });
    mRig->Queue("Move", true);
    RunFor(1);
    EXPECT_FALSE(mRig);
}

TEST_F(RigTest, APartTakenAwayWhileItsClipPlaysIsLeftAloneAndTheRestPlaysOn) {
    mRig->PlayState("Dead");
    RunFor(0.05f);
    Found(Part("Body").Get<Graphic>()).Remove();
    RunFor(0.3f);
    EXPECT_EQ(Part("Body").Get<Graphic>(), nullptr);
    // Spark is switched off in the template but still fades with the root, to 1 * 0.5.
    EXPECT_FLOAT_EQ(Found(Part("Spark").Get<Graphic>()).Alpha(), 0.5f);

    mRig->Play("Jump", false);
    RunFor(0.1f);
    Part("Spark").DestroyNow();
    RunFor(1.2f);
    EXPECT_EQ(Part("Body").LocalScale(), Vec2(-2, 6));
}

TEST_F(RigTest, BrokenClipsAreReportedWithTheirLine) {
    for (const char* line : {"Body wobble 0 1", "Body x 0 one", "Body x 50:0 20:1", "clip B 0", "clip B 1 often",
                             "Body picture No/Such.png"}) {
        // The line under test is the fourth of the text, after two tags and a sound clip header.
        const std::string xml = fmt::format("<Rig>\n<clips>\nclip A 1\n{}\n</clips></Rig>", line);
        EXPECT_EQ(Template::Parse(xml, "Bad.xml").Instantiate(), nullptr) << line;
        EXPECT_TRUE(LoggedError("Bad.xml:4")) << line;
    }
    EXPECT_EQ(Template::Parse("\n<Rig library='None.clips'/>", "Bad.xml").Instantiate(), nullptr);
    EXPECT_TRUE(LoggedError("Bad.xml:2"));
}

}  // namespace
}  // namespace keld
