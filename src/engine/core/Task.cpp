/*
 * Ties a suspended coroutine to the result it waits for. The awaiter hands its coroutine to the
 * TaskState, which then owns the frame until it resumes or destroys it. Complete writes the result
 * into the awaiter before it resumes, so the woken coroutine runs on the stack of whoever
 * completed the task.
 */
#include "engine/core/Task.h"

#include "engine/core/Logging.h"

namespace keld {

TaskState::~TaskState() {
    if (mWaiter) std::exchange(mWaiter, {}).destroy();
}

void TaskState::Complete(bool result) {
    if (mResult) return;
    mResult = result;
    if (!mWaiter) return;
    if (mOut) *mOut = result;
    // The handle is cleared first because the resumed coroutine may drop the last owner of this
    // state, whose destructor would destroy a running frame. For the same reason nothing after the
    // call may touch a member.
    std::exchange(mWaiter, {}).resume();
}

void TaskState::Await(std::coroutine_handle<> waiter, bool* out) {
    if (mWaiter) std::exchange(mWaiter, {}).destroy();
    mWaiter = waiter;
    mOut = out;
}

void Task::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& failure) {
        LogError("task: {}", failure.what());
    } catch (...) {
        LogError("task: an unknown failure");
    }
    state->Complete(false);
}

Task Task::FromResult(bool result) {
    auto state = std::make_shared<TaskState>();
    state->Complete(result);
    return Task(std::move(state));
}

Task::Awaiter Task::operator co_await() && {
    const std::shared_ptr<TaskState> state = std::move(mState);
    Awaiter awaiter{state};
    // A finished result is copied out here, since the awaiter's weak pointer may find no state
    // once this returns.
    if (state && state->IsDone()) {
        awaiter.ready = true;
        awaiter.result = state->Result();
    }
    return awaiter;
}

void Task::Awaiter::await_suspend(std::coroutine_handle<> waiter) {
    if (const auto shared = state.lock()) {
        shared->Await(waiter, &result);
    } else {
        // The frame freed here holds the awaiter itself, so no member may be used afterwards.
        waiter.destroy();
    }
}

bool TaskCompletionSource::TrySetResult(bool result) {
    // The waiter that this resumes may drop the last copy of the source.
    const std::shared_ptr<TaskState> state = mState;
    if (state->IsDone()) return false;
    state->Complete(result);
    return true;
}

}  // namespace keld
