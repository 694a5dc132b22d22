/*
 * Steps a small world frame by frame and checks when hooks, routines, waits and destruction take
 * place. A witness component appends one letter per event to a string held by the fixture; a test
 * runs some frames, takes the string and compares it with the expected sequence. Taking also
 * clears it, so a comparison covers only the stretch since the last one. Other tests check lookup,
 * transform arithmetic and time scale by plain values.
 */
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

/// Writes down its hooks, and does what a test tells it to inside them.
struct Witness : Component {
    std::string* trail = nullptr;
    std::function<void(char)> during;

    // The letter is written before the callback runs, so a hook whose callback throws or destroys
    // the node still shows in the trail. The trail pointer is not checked and must be set before
    // the first hook.
    void Note(char hook) {
        *trail += hook;
        if (during) during(hook);
    }
    void OnCreate() override { Note('c'); }
    void OnEnable() override { Note('e'); }
    void OnStart() override { Note('s'); }
    void OnUpdate() override { Note('u'); }
    void OnLateUpdate() override { Note('l'); }
    void OnDisable() override { Note('d'); }
    void OnDestroy() override { Note('x'); }

    // Writes a letter at once and another after each wait. The loop has no exit of its own, so it
    // lasts until Stop or the end of its owner.
    Routine Count(float seconds) {
        for (;;) {
            *trail += 'r';
            co_await WaitSeconds(seconds);
            if (during) during('r');
        }
    }
};

struct StepCounter : Component {
    int steps = 0;
    void OnFixedUpdate() override { ++steps; }
};
REGISTER_CLASS(StepCounter);

struct Scene : EngineTest {
    // The trail member outlives this body, so hooks that run during the reset can still write to
    // it.
    ~Scene() override { World::Reset(); }

    // Trail and callback are filled in before Attach, so a hook run from inside Attach finds them.
    Witness& AddWitness(Node* parent = nullptr, std::function<void(char)> during = {}) {
        auto witness = std::make_unique<Witness>();
        witness->trail = &trail;
        witness->during = std::move(during);
        return static_cast<Witness&>(Node::Create("Witness", parent).Attach(std::move(witness)));
    }
    std::string TakeTrail() { return std::exchange(trail, ""); }
    // Throws away the whole trail, not just the letters it counts.
    int Take(char hook) { return static_cast<int>(std::ranges::count(TakeTrail(), hook)); }

    std::string trail;
};

TEST_F(Scene, HooksFollowTheInheritedActiveFlagAndDestructionWaitsForTheFrameEnd) {
    Node& parent = Node::Create("Parent");
    parent.SetActive(false);
    const Ref<Witness> witness = AddWitness(&parent);
    Frames(1);
    EXPECT_EQ(TakeTrail(), "");

    parent.SetActive(true);
    EXPECT_EQ(TakeTrail(), "ce");
    Frames(1);
    parent.SetActive(false);
    parent.SetActive(true);
    Frames(1);
    // First frame s u l, then d e from the two switches, then u l: enabling again does not bring a
    // second s.
    EXPECT_EQ(TakeTrail(), "suldeul");

    parent.Destroy();
    EXPECT_TRUE(witness->GetNode().IsDestroying());
    Frames(1);
    EXPECT_EQ(TakeTrail(), "uldx");
    Node::Create("Successor").Add<StepCounter>();
    EXPECT_FALSE(witness);
    EXPECT_THROW(witness->Note('!'), std::logic_error);
}

TEST_F(Scene, AnObjectMayDestroyItsParentInsideAnyOfItsHooks) {
    for (const char hook : std::string("cesulrdx")) {
        const Ref<Node> parent = Node::Create("Parent");
        // The captured Ref turns empty once the parent is gone, so a hook that fires again does
        // not destroy it twice.
        Witness& witness = AddWitness(parent, [=](char now) {
            if (now == hook && parent) parent->DestroyNow();
        });
        const Ref<Node> node = witness.GetNode();
        witness.Count(0);
        Frames(2);
        // In the rounds for d and x nothing has died yet; this call sets those hooks off.
        if (node) node->Destroy();
        Frames(1);
        EXPECT_FALSE(parent) << hook;
        EXPECT_EQ(Take('x'), 1) << hook;
    }
    EXPECT_TRUE(World::Roots().empty());
}

TEST_F(Scene, FindsNodesByPathAndComponentsByTypeOrClassUpAndDown) {
    Node& root = Node::Create("Root");
    Node& arm = Node::Create("Arm", &root);
    Node& hand = Node::Create("Hand", &arm);
    Node& other = Node::Create("Hand", &root);
    hand.SetSiblingIndex(0);
    // Puts this node ahead of the arm, so the deep search below meets it before the hand under the
    // arm.
    other.SetSiblingIndex(0);
    EXPECT_EQ(root.Child(0), &other);
    EXPECT_EQ(root.Find("Arm/Hand"), &hand);
    EXPECT_EQ(hand.Find("../../Hand"), &other);
    EXPECT_EQ(root.FindDeep("Hand"), &other);
    EXPECT_EQ(World::Find("Root/Arm/Hand"), &hand);
    EXPECT_EQ(hand.Path(), "Root/Arm/Hand");
    EXPECT_EQ(root.Find("Arm/Nail"), nullptr);

    StepCounter& counter = arm.Add<StepCounter>();
    EXPECT_EQ(arm.Get("StepCounter"), &counter);
    EXPECT_EQ(hand.GetInParents<StepCounter>(), &counter);
    EXPECT_EQ(root.GetInChildren<StepCounter>(), &counter);
    EXPECT_EQ(other.GetInParents<StepCounter>(), nullptr);
    arm.SetActive(false);
    EXPECT_EQ(root.GetInChildren<StepCounter>(false), nullptr);
    EXPECT_EQ(root.GetAllInChildren<StepCounter>().size(), 1u);

    Component* added = hand.Add("StepCounter");
    ASSERT_NE(added, nullptr);
    added->Remove();
    Frames(1);
    EXPECT_EQ(hand.Get<StepCounter>(), nullptr);
}

TEST_F(Scene, AThrowingHookIsLoggedAndTheOthersRun) {
    AddWitness(nullptr, [](char hook) {
        if (hook == 'u') throw std::runtime_error("tripped");
    });
    AddWitness();
    Frames(1);
    EXPECT_EQ(Take('u'), 2);
    EXPECT_TRUE(LoggedError("Witness: tripped"));
}

TEST_F(Scene, TransformsComposeThroughMirroredAndFlatParents) {
    Node& parent = Node::Create("Parent");
    Node& child = Node::Create("Child", &parent);
    child.SetLocalPosition({1, 0, -1});
    parent.SetLocalPosition({10, 0, 5});
    parent.SetLocalScale({-2, 2});
    // x is 10 + (-2 * 1) = 8; z is shifted but not scaled, 5 - 1 = 4.
    EXPECT_EQ(child.Position(), Vec3(8, 0, 4));

    child.SetRotation(30);
    // The mirroring parent reverses the sense of rotation, so 30 in the world is -30 locally.
    EXPECT_EQ(child.LocalRotation(), -30);
    child.SetParent(nullptr, true);
    EXPECT_EQ(child.LocalPosition(), Vec3(8, 0, 4));
    EXPECT_EQ(child.LocalScale(), Vec2(-2, 2));

    child.SetParent(&parent);
    parent.SetLocalScale(0);
    child.SetXY({3, 3});
    // Under a scale of 0 every local position falls on the parent, so (3, 3) is out of reach and
    // the child stays at the parent's (10, 0).
    EXPECT_EQ(child.XY(), Vec2(10, 0));

    parent.SetParent(&child);
    EXPECT_TRUE(LoggedError("cannot be put under"));
}

TEST_F(Scene, TimeScaleGovernsFixedStepsAndRoutinesButNotUpdates) {
    StepCounter& counter = Node::Create("Counter").Add<StepCounter>();
    Routine counting = AddWitness().Count(0.5f);
    RunFor(1);
    EXPECT_EQ(counter.steps, 50);
    // The letters fall at 0, 0.5 and 1 second. The 50 steps in that second mean a fixed step of
    // 0.02.
    EXPECT_EQ(Take('r'), 3);

    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(counter.steps, 50);
    // Looked up without Take, which would also drop the u letters counted next.
    EXPECT_EQ(trail.find('r'), trail.npos);
    EXPECT_EQ(Take('u'), 60);

    Time::SetScale(1);
    counting.Stop();
    RunFor(1);
    EXPECT_EQ(Take('r'), 0);
}

Routine Relay(Routine first, Future<int> second, int& result) {
    co_await first;
    co_await second.Arrival();
    result = second.Get();
}

TEST_F(Scene, ARoutineEndsWithItsOwnerAndReleasesThoseWhoAwaitIt) {
    Witness& witness = AddWitness();
    const Future<int> future;
    int result = 0;
    // Count never returns by itself, so the relay passes its first await only when the witness
    // dies. The 5 set early waits in the future until then.
    const Routine relay = Relay(witness.Count(10), future, result);
    future.Set(5);
    Frames(3);
    EXPECT_EQ(result, 0);
    witness.GetNode().Destroy();
    Frames(2);
    EXPECT_EQ(result, 5);
    EXPECT_TRUE(relay.IsDone());
}

Routine EveryWait(Witness& witness, std::function<bool()> condition) {
    witness.Note('1');
    co_await WaitFrame();
    witness.Note('2');
    co_await WaitEndOfFrame();
    witness.Note('3');
    co_await WaitUntil([] { return true; });
    witness.Note('4');
    co_await WaitUntil(std::move(condition));
    witness.Note('5');
    co_await WaitRealSeconds(0.1f);
    witness.Note('6');
}

TEST_F(Scene, EachWaitResumesAtItsMomentOfTheFrame) {
    Witness& witness = AddWitness();
    Frames(1);
    TakeTrail();
    bool open = false;
    const Routine routine = EveryWait(witness, [&] { return open; });
    EXPECT_EQ(TakeTrail(), "1");
    Frames(1);
    // WaitFrame resumes between update and late update, WaitEndOfFrame after both. A condition
    // that already holds costs no frame, so 4 follows 3 directly.
    EXPECT_EQ(TakeTrail(), "u2l34");
    Frames(2);
    EXPECT_EQ(TakeTrail(), "ulul");
    open = true;
    Time::SetScale(0);
    Frames(1);
    EXPECT_EQ(TakeTrail(), "u5l");
    RunFor(0.1f);
    EXPECT_TRUE(routine.IsDone());
    EXPECT_EQ(Take('6'), 1);
    Time::SetScale(1);
}

TEST_F(Scene, ASuspensionHoldsEverythingButItsOverlay) {
    AddWitness().Count(0);
    Node& overlay = Node::Create("Overlay");
    AddWitness(&overlay);
    Frames(1);
    TakeTrail();
    World::SuspendExcept(overlay);
    Frames(1);
    EXPECT_EQ(TakeTrail(), "ul");
    overlay.DestroyNow();
    Frames(1);
    // Destroying the overlay writes d x at once and ends the suspension; the next frame then runs
    // the first witness and its routine again.
    EXPECT_EQ(TakeTrail(), "dxurl");
}

}  // namespace
}  // namespace keld
