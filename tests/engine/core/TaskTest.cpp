/*
 * Checks how coroutine tasks start, suspend, complete and are freed. A relay coroutine leaves a
 * trail of letters and counts its living frames, so a test can see how far it ran and whether its
 * frame is gone. The last tests wait for a task from a component's routine, which needs frames to
 * run, and let a task fail.
 */
#include "engine/core/Task.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/TaskWait.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

/// Counts its frames alive, so that a test sees whether a suspended coroutine was freed.
struct Alive {
    explicit Alive(int& count) : count(count) { ++count; }
    ~Alive() { --count; }
    int& count;
};

// Runs at once up to the await and adds a; afterwards it adds T or F for the awaited result and
// returns the opposite. The string and the counter are held by reference, so they must outlive the
// coroutine.
Task Relay(Task first, std::string& trail, int& alive) {
    const Alive frame(alive);
    trail += 'a';
    const bool result = co_await std::move(first);
    trail += result ? 'T' : 'F';
    co_return !result;
}

TEST(Task, AWaiterGoesOnWithTheResultInsideTheCompletion) {
    std::string trail;
    int alive = 0;
    TaskCompletionSource source;
    Task relayed = Relay(source.GetTask(), trail, alive);
    EXPECT_EQ(trail, "a");
    EXPECT_FALSE(relayed.IsDone());
    EXPECT_TRUE(source.TrySetResult(true));
    EXPECT_FALSE(source.TrySetResult(false));
    EXPECT_EQ(trail, "aT");
    ASSERT_TRUE(relayed.IsDone());
    EXPECT_FALSE(relayed.Result());
    // The frame is freed on completion, although relayed is still held.
    EXPECT_EQ(alive, 0);
}

TEST(Task, ADoneTaskIsAwaitedWithoutSuspending) {
    std::string trail;
    int alive = 0;
    const Task relayed = Relay(Task::FromResult(false), trail, alive);
    EXPECT_EQ(trail, "aF");
    EXPECT_TRUE(relayed.IsDone() && relayed.Result());
}

TEST(Task, AWaitThatCanNeverEndFreesItsFramesAlongTheChain) {
    std::string trail;
    int alive = 0;
    {
        auto source = std::make_unique<TaskCompletionSource>();
        // The returned task is dropped here, yet both frames stay alive, waiting for the source.
        Relay(Relay(source->GetTask(), trail, alive), trail, alive);
        EXPECT_EQ(alive, 2);
        // Ending the source frees the frames without resuming them, so the trail gets no T or F.
        source.reset();
    }
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(trail, "aa");
}

struct Waiter : Component {
    bool woke = false;
    Routine WaitFor(Task task) {
        co_await WaitTask(std::move(task));
        woke = true;
    }
};

struct TaskInRoutine : EngineTest {};

Task Failing() {
    // Awaiting a done task does not suspend, so the exception is thrown before the caller gets its
    // task.
    co_await Task::FromResult(true);
    throw std::runtime_error("broken");
}

TEST_F(TaskInRoutine, AFailureInsideIsLoggedAndCompletesWithFalse) {
    const Task failed = Failing();
    EXPECT_TRUE(failed.IsDone());
    EXPECT_FALSE(failed.Result());
    EXPECT_TRUE(LoggedError("broken"));
}

TEST_F(TaskInRoutine, ARoutineWaitsForATask) {
    auto& waiter = Node::Create("waiter").Add<Waiter>();
    TaskCompletionSource source;
    waiter.WaitFor(source.GetTask());
    Frames(2);
    EXPECT_FALSE(waiter.woke);
    source.TrySetResult(true);
    Frames(1);
    EXPECT_TRUE(waiter.woke);
}

}  // namespace
}  // namespace keld
