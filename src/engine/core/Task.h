#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>

namespace keld {

/// What a task shares with its awaiters: the result once it is there, and the one coroutine that waits for it.
class TaskState {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    /// A waiter that was never resumed goes with it, so that its frame is freed.
    ~TaskState();

    bool IsDone() const { return mResult.has_value(); }
    bool Result() const { return mResult.value_or(false); }

    /// The first result holds; a later one is ignored. Resumes the waiter inside the call.
    void Complete(bool result);
    /// `waiter` is resumed, with the result in `*out`, once the task completes; a second waiter replaces the first.
    void Await(std::coroutine_handle<> waiter, bool* out);

private:
    std::optional<bool> mResult;
    std::coroutine_handle<> mWaiter;
    bool* mOut = nullptr;
};

/// An awaitable result of true or false. A function that returns it and uses `co_await` is a coroutine whose first
/// slice runs inside the call; a `TaskCompletionSource` makes one that completes when told.
///
/// A suspended coroutine belongs to what it waits for: when that task goes away without a result, the frame is freed
/// and the coroutine never goes on. Dropping the returned task does not stop the coroutine.
class Task {
public:
    struct promise_type {
        std::shared_ptr<TaskState> state = std::make_shared<TaskState>();

        Task get_return_object() { return Task(state); }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_value(bool value) { state->Complete(value); }
        void unhandled_exception();
    };

    /// A task that is done with `result`.
    static Task FromResult(bool result);

    Task() = default;
    explicit Task(std::shared_ptr<TaskState> state) : mState(std::move(state)) {}

    /// A default task is never done.
    bool IsDone() const { return mState && mState->IsDone(); }
    /// False until done.
    bool Result() const { return mState && mState->Result(); }

    struct Awaiter {
        std::weak_ptr<TaskState> state;
        bool ready = false;
        bool result = false;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<> waiter);
        bool await_resume() const noexcept { return result; }
    };
    /// `co_await std::move(task)` or `co_await Make()`: the awaiter holds the task only weakly, so that a frame
    /// never keeps alive the task that owns it.
    Awaiter operator co_await() &&;

private:
    std::shared_ptr<TaskState> mState;
};

/// Makes a task and completes it later. Copies share the task; when the last copy goes, a task that is not done
/// never will be.
class TaskCompletionSource {
public:
    TaskCompletionSource() : mState(std::make_shared<TaskState>()) {}

    Task GetTask() const { return Task(mState); }
    bool IsDone() const { return mState->IsDone(); }
    /// False when the task was done already.
    bool TrySetResult(bool result);

private:
    std::shared_ptr<TaskState> mState;
};

}  // namespace keld
