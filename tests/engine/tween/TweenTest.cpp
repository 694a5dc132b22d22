/*
 * Runs tweens and sequences on one node for a set time and compares its position or scale with
 * values worked out by hand. The fixture makes a fresh node for each test, and its slides are
 * linear, so the expected place is simply proportional to the time passed. Two plain tests check
 * the easing curves and the damping function without any node.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Time.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

class TweenTest : public EngineTest {
protected:
    float X() const { return mNode->LocalPosition().x; }
    Tween Slide(float to, float seconds) const { return Tweens::LocalMoveX(*mNode, to, seconds).SetEase(Ease::Linear); }

    Ref<Node> mNode = Node::Create("Mover");
};

TEST(Ease, EveryCurveJoinsItsEndsWithoutAJump) {
    const EnumNames& eases = NamesOfEnum(Ease());
    for (int64_t value : eases.values) {
        const auto at = [value](int step) { return Evaluate(static_cast<Ease>(value), step / 1000.0f); };
        // Compares neighbouring samples only: a curve may overshoot, but may not move more than
        // 0.02 in a thousandth of its length.
        for (int step = 0; step < 1000; ++step)
            ASSERT_NEAR(at(step), at(step + 1), 0.02f) << eases.NameOf(value) << " at " << step;
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.6f), 1);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
}

TEST(Ease, SmoothDampArrivesWithoutOvershooting) {
    float value = 0, velocity = 0;
    for (int frame = 0; frame < 120; ++frame) {
        // The velocity is carried from call to call through the reference; the 120 frames make two
        // seconds.
        const float next = SmoothDamp(value, 100, velocity, 0.3f, 1 / 60.0f);
        ASSERT_TRUE(next >= value && next <= 100);
        value = next;
    }
    EXPECT_NEAR(value, 100, 0.01f);
}

TEST_F(TweenTest, StartsFromTheValueFoundAfterItsDelayEvenWhileHidden) {
    int completions = 0;
    mNode->SetActive(false);
    const Tween tween = Slide(10, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    RunFor(0.25f);
    mNode->SetLocalXY({6, 0});
    RunFor(0.75f);
    // After one second the delay is over and half the slide is done: from 6 to 10 that is 8. A
    // start value taken at creation would give 5.
    EXPECT_NEAR(X(), 8, 0.1f);
    RunFor(1);
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsRestartReturnOrAddUp) {
    // At 1.25 seconds the second loop is a quarter done, which is 1 of the 4 units: counted from
    // 0, back from 4, or on top of 4.
    const struct {
        LoopType type;
        float midway, end;
    } cases[] = {{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    for (const auto& [type, midway, end] : cases) {
        mNode->SetLocalXY({});
        const Tween tween = Slide(4, 1).SetLoops(2, type);
        RunFor(1.25f);
        EXPECT_NEAR(X(), midway, 0.1f);
        tween.Complete();
        EXPECT_EQ(X(), end);
    }
}

TEST_F(TweenTest, ASequenceKeepsItsOrderWhateverTheFrameLength) {
    // The sequence lasts 0.8 seconds: the joined scaling holds the first step until 0.5, then come
    // 0.2 of pause and 0.1 of sliding. At speed 500 a single frame spans all of it, yet the
    // callbacks must still see 0, 4 and 9 in turn.
    for (float speed : {1.0f, 500.0f}) {
        std::string calls;
        const auto note = [&] { calls += fmt::format("{:.0f} ", X()); };
        mNode->SetLocalXY({});
        Sequence(*mNode)
            .AppendCallback(note)
            .Append(Slide(4, 0.3f))
            .Join(Tweens::Scale(*mNode, speed, 0.5f))
            .AppendCallback(note)
            .AppendInterval(0.2f)
            .Append(Slide(9, 0.1f))
            .SetTimeScale(speed)
            .OnComplete(note);
        RunFor(0.85f);
        EXPECT_EQ(calls, "0 4 9 ");
        EXPECT_EQ(mNode->LocalScale().x, speed);
    }
}

TEST_F(TweenTest, ALoopingSequenceRewindsAndCallsBackEachTime) {
    int calls = 0;
    const Tween again = Sequence(*mNode)
                            .Append(Slide(4, 0.5f))
                            .Append(Slide(10, 0.5f))
                            .AppendCallback([&] { ++calls; })
                            .SetLoops(Tween::kForever);
    RunFor(2.25f);
    // A quarter second into the third pass the first slide is half done, so x is 2, and two passes
    // have called back.
    EXPECT_NEAR(X(), 2, 0.2f);
    EXPECT_EQ(calls, 2);
    // Stopped before the next sequence starts, as both would move the same x.
    again.Kill();

    mNode->SetLocalXY({});
    Sequence(*mNode).Append(Slide(4, 0.5f)).Append(Slide(10, 0.5f)).SetLoops(Tween::kForever, LoopType::Yoyo);
    RunFor(1.25f);
    // A quarter second into the way back, the second slide is halfway from 10 to 4. Half a second
    // later the first is halfway from 4 to 0.
    EXPECT_NEAR(X(), 7, 0.25f);
    RunFor(0.5f);
    EXPECT_NEAR(X(), 2, 0.25f);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunAtTimeScaleZero) {
    Time::SetScale(0);
    Slide(4, 0.1f);
    Tweens::Scale(*mNode, 2, 0.1f).SetUnscaled();
    Frames(12);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(mNode->LocalScale().x, 2);
}

TEST_F(TweenTest, EndsWhenKilledOrWhenItsOwnerDiesInsideACallback) {
    bool late = false;
    Slide(4, 0.1f).OnComplete([&] { late = true; });
    Tweens::KillAll(*mNode);
    // Once the first callback destroys the owner, neither the second callback nor the slide behind
    // it may run.
    Sequence(*mNode)
        .AppendInterval(0.2f)
        .AppendCallback([&] { mNode->DestroyNow(); })
        .AppendCallback([&] { late = true; })
        .Append(Slide(1, 1));
    RunFor(2);
    EXPECT_FALSE(mNode);
    EXPECT_FALSE(late);
}

}  // namespace
}  // namespace keld
