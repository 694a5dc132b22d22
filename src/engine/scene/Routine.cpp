/*
 * Parks and resumes coroutines across frames. Awaiting a Wait puts the routine's shared state at
 * the end of one global list; ResumeRoutines takes it out again once it is due and resumes the
 * frame, which parks anew or runs to its end. Routines that were stopped or lost their owner while
 * parked stay in the list until DropEndedRoutines destroys their frames.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Logging.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace keld {

/// What a routine's handles and the scheduler share.
struct RoutineState {
    /// Null once the routine's frame is gone.
    std::coroutine_handle<> frame;
    ObjectId owner;
    bool stopped = false;

    Wait::Kind waitsFor = Wait::Kind::Frame;
    int64_t waitingSince = 0;
    double wakeTime = 0;
    std::function<bool()> condition;

    bool HasEnded() const { return !frame || stopped || (owner != ObjectId() && !owner.IsAlive()); }
};

namespace {

/// Keeps the rounding of summed frame times from costing a frame.
constexpr double kWakeTolerance = 1e-5;

/// The routines that are waiting, in the order in which they began to.
struct Sleepers {
    std::vector<std::shared_ptr<RoutineState>> list;

    ~Sleepers() {
        for (const auto& state : list) state->frame.destroy();
    }
};

bool IsDue(const RoutineState& state, bool endOfFrame) {
    if (World::IsSuspended(Object::FromId(state.owner))) return false;
    if (state.waitsFor == Wait::Kind::EndOfFrame) return endOfFrame;
    if (endOfFrame) return false;
    if (state.waitsFor == Wait::Kind::Condition) return state.condition();
    // A wait begun in this frame's update is already listed when the first pass comes, so this
    // holds even WaitSeconds(0) until a later frame. Conditions are exempt and may go on in the
    // same frame.
    if (state.waitingSince == Time::Frame()) return false;
    const double now = state.waitsFor == Wait::Kind::RealSeconds ? Time::UnscaledNow() : Time::Now();
    return state.waitsFor == Wait::Kind::Frame || now + kWakeTolerance >= state.wakeTime;
}

}  // namespace

void Wait::Begin(const std::shared_ptr<RoutineState>& state) {
    state->waitsFor = mKind;
    state->waitingSince = Time::Frame();
    state->wakeTime = (mKind == Kind::RealSeconds ? Time::UnscaledNow() : Time::Now()) + mSeconds;
    state->condition = std::move(mCondition);
    Global<Sleepers>().list.push_back(state);
}

Routine::promise_type::promise_type(ObjectId owner) : state(std::make_shared<RoutineState>()) {
    state->owner = owner;
    state->frame = std::coroutine_handle<promise_type>::from_promise(*this);
}

Routine::promise_type::~promise_type() {
    // Runs both when the routine reaches its end and when its frame is destroyed, so the handles
    // that are left see a null frame.
    state->frame = nullptr;
    state->condition = nullptr;
}

Routine Routine::promise_type::get_return_object() {
    Routine routine;
    routine.mState = state;
    return routine;
}

void Routine::promise_type::unhandled_exception() {
    Guarded("routine", [] { throw; });
}

bool Routine::IsDone() const { return !mState || mState->HasEnded(); }

void Routine::Stop() {
    if (mState) mState->stopped = true;
}

Wait Routine::operator co_await() const {
    return WaitUntil([routine = *this] { return routine.IsDone(); });
}

Routine After(const Object&, float seconds, std::function<void()> action) {
    co_await WaitSeconds(seconds);
    action();
}

void ResumeRoutines(bool endOfFrame) {
    auto& list = Global<Sleepers>().list;
    // Routines that park again while being resumed land past count and wait for the next pass.
    // Indices stay valid when the list grows.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        bool due = false;
        if (!list[i]->HasEnded() && !Guarded("routine", [&] { due = IsDue(*list[i], endOfFrame); })) {
            list[i]->stopped = true;
        }
        // The entry is emptied first, since resume may grow the list; the temporary keeps the
        // state alive if the routine ends.
        if (due) std::exchange(list[i], nullptr)->frame.resume();
    }
    DropEndedRoutines();
}

void DropEndedRoutines() {
    std::vector<std::shared_ptr<RoutineState>> ended;
    std::erase_if(Global<Sleepers>().list, [&](const auto& state) {
        if (state && state->HasEnded()) ended.push_back(state);
        return !state || state->HasEnded();
    });
    // Comes after the erase, as the destructors of a routine's locals may touch the list.
    for (const auto& state : ended) state->frame.destroy();
}

}  // namespace keld
