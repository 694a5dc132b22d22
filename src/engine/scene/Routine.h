#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/Object.h"

namespace keld {

struct RoutineState;

/// What a routine waits for; made by the `Wait...` functions below.
class Wait {
public:
    enum class Kind { Frame, EndOfFrame, Seconds, RealSeconds, Condition };

    explicit Wait(Kind kind, float seconds = 0) : mKind(kind), mSeconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : mKind(Kind::Condition), mCondition(std::move(condition)) {}

    bool await_ready() const { return mKind == Kind::Condition && mCondition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        Begin(routine.promise().state);
    }
    void await_resume() const {}

private:
    void Begin(const std::shared_ptr<RoutineState>& state);

    Kind mKind;
    float mSeconds = 0;
    std::function<bool()> mCondition;
};

inline Wait WaitFrame() { return Wait(Wait::Kind::Frame); }
inline Wait WaitEndOfFrame() { return Wait(Wait::Kind::EndOfFrame); }
inline Wait WaitSeconds(float seconds) { return Wait(Wait::Kind::Seconds, seconds); }
inline Wait WaitRealSeconds(float seconds) { return Wait(Wait::Kind::RealSeconds, seconds); }
/// Goes straight on when the condition already holds.
inline Wait WaitUntil(std::function<bool()> condition) { return Wait(std::move(condition)); }

/// A function that runs over several frames: give it this return type and `co_await WaitSeconds(1)` in it.
///
/// Its first slice runs inside the call. A member function of a node or component (or a function whose first
/// parameter is a reference to one) is owned by that object and ends with it. The returned handle may be dropped.
/// Take parameters by value, and do not write a routine as a capturing lambda: the captures would not last.
class Routine {
public:
    struct promise_type {
        promise_type() : promise_type(ObjectId()) {}
        template <class First, class... Rest>
        promise_type(First& first, Rest&...) : promise_type(OwnerOf(first)) {}
        ~promise_type();

        Routine get_return_object();
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::shared_ptr<RoutineState> state;

    private:
        explicit promise_type(ObjectId owner);

        template <class T>
        static ObjectId OwnerOf([[maybe_unused]] T& first) {
            if constexpr (std::is_convertible_v<T*, const Object*>) {
                return static_cast<const Object&>(first).Id();
            } else {
                return {};
            }
        }
    };

    Routine() = default;
    /// True when it has ended, was stopped or never began.
    bool IsDone() const;
    /// It does not go on from where it waits. Safe from inside the routine too.
    void Stop();
    /// `co_await routine` waits until it is done.
    Wait operator co_await() const;

private:
    std::shared_ptr<RoutineState> mState;
};

/// A value that arrives later. Copies share it; `co_await future.Arrival()` waits for it.
template <class T>
class Future {
public:
    void Set(T value) const { *mValue = std::move(value); }
    bool IsReady() const { return mValue->has_value(); }
    /// Throws unless ready.
    const T& Get() const { return mValue->value(); }
    Wait Arrival() const {
        return WaitUntil([value = mValue] { return value->has_value(); });
    }

private:
    std::shared_ptr<std::optional<T>> mValue = std::make_shared<std::optional<T>>();
};

/// Calls `action` after `seconds` of scaled time (at the earliest in the next frame), unless `owner` is gone by then.
Routine After(const Object& owner, float seconds, std::function<void()> action);

/// Resumes the routines whose wait is over; the frame calls it after the updates and again at its end.
void ResumeRoutines(bool endOfFrame);
/// Frees the routines that were stopped or whose owner is gone.
void DropEndedRoutines();

}  // namespace keld
