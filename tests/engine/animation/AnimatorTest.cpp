/*
 * Checks the Animator's state clock, its state names and its flags and triggers, on a node in a
 * running test scene.
 */
#include "engine/animation/Animator.h"

#include "support/EngineTest.h"

namespace keld {
namespace {

struct AnimatorTest : EngineTest {};

TEST_F(AnimatorTest, PlaysNamedStatesAtItsSpeed) {
    auto& animator = Node::Create("model").Add<Animator>();
    animator.states = {"Idle", "Attack"};
    EXPECT_TRUE(animator.Play("Attack"));
    animator.speed = 2;
    RunFor(0.5f);
    EXPECT_EQ(animator.CurrentState(), "Attack");
    // Half a second at speed 2 is one second of state time.
    EXPECT_NEAR(animator.StateTime(), 1, 0.05f);

    EXPECT_FALSE(animator.Play("Jump"));
    EXPECT_EQ(animator.CurrentState(), "Attack");
}

TEST_F(AnimatorTest, KeepsBoolsAndTriggersOnce) {
    auto& animator = Node::Create("model").Add<Animator>();
    // With no states listed, a name is accepted that the list in the test above would refuse.
    EXPECT_TRUE(animator.Play("Anything"));
    animator.SetBool("Run", true);
    animator.SetTrigger("Hit");
    EXPECT_TRUE(animator.GetBool("Run"));
    EXPECT_FALSE(animator.GetBool("Walk"));
    EXPECT_TRUE(animator.ConsumeTrigger("Hit"));
    EXPECT_FALSE(animator.ConsumeTrigger("Hit"));
}

}  // namespace
}  // namespace keld
