/*
 * Moves running tweens forward each frame and turns a moment into a repeat, an eased progress and
 * positions within nested entries. UpdateTweens picks the tweens that are due and AdvanceTween
 * seeks them. Seek walks through skipped repeats and gives each moment to Show, which calls the
 * step and then SeekEntries, where nested tweens are sought in the same way. Killing a tween only
 * sets a flag; the list is purged after the pass.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>

#include "engine/core/Logging.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace keld {
namespace {

constexpr float kEndless = std::numeric_limits<float>::infinity();

struct RunningTweens {
    std::vector<std::shared_ptr<TweenState>> list;
};

/// A callback may replace or kill its own tween, so it runs as a copy.
void CallCopy(std::function<void()> callback) {
    if (callback) callback();
}

void UpdateTweens() {
    auto& list = Global<RunningTweens>().list;
    // Tweens that callbacks start wait for the next frame.
    for (size_t i = 0, count = list.size(); i < count; ++i) {
        // Refers to the tween rather than to its slot, so it stays valid when a callback starts a
        // tween and the list reallocates.
        TweenState& tween = *list[i];
        if (tween.nested || !tween.IsLive()) continue;
        if (World::IsSuspended() && World::IsSuspended(Object::FromId(tween.owner))) continue;
        const float dt = (tween.unscaled ? Time::UnscaledDelta() : Time::Delta()) * tween.timeScale;
        if (dt > 0) AdvanceTween(tween, tween.elapsed + dt);
    }
    std::erase_if(list, [](const auto& tween) { return tween->nested || !tween->IsLive(); });
}

bool BelongsTo(const TweenState& tween, const Object& owner) {
    // The owner may be a component, so killing by node also ends the tweens that its components
    // own.
    const auto* component = dynamic_cast<const Component*>(Object::FromId(tween.owner));
    return tween.owner == owner.Id() || (component && &component->GetNode() == &owner);
}

}  // namespace

REGISTER_SYSTEM(Phase::Tweens, UpdateTweens);

void RunTween(std::shared_ptr<TweenState> tween) { Global<RunningTweens>().list.push_back(std::move(tween)); }

void AdvanceTween(TweenState& tween, float time) {
    tween.elapsed = time;
    if (!Guarded("tween", [&] { tween.Seek(time); })) tween.killed = true;
}

void Tweens::KillAll(const Object& owner) {
    for (const auto& tween : Global<RunningTweens>().list) {
        if (BelongsTo(*tween, owner)) tween->killed = true;
    }
}

float TweenState::TotalTime() const { return loops < 0 ? kEndless : delay + duration * loops; }

float TweenState::EndOfCycle() const { return loopType == LoopType::Yoyo && mCycle % 2 == 1 ? 0 : duration; }

void TweenState::Seek(float time) {
    const bool atEnd = time >= TotalTime();
    if (!IsLive() || (atEnd && reachedEnd) || (time < delay && !mStarted)) return;
    reachedEnd = atEnd;
    if (!std::exchange(mStarted, true) && begin) mStep = begin();

    const float running = std::max(time - delay, 0.0f);
    // With delay 1, duration 2 and time 6, five seconds have run: repeat 2, one second in. At the
    // end the last repeat is used, since the division would give one too many.
    const int cycle = atEnd ? loops - 1 : duration > 0 ? TruncToInt(running / duration) : 0;
    while (mCycle < cycle && IsLive()) {
        Show(EndOfCycle());
        ++mCycle;
        // Entries are rewound before the next repeat, except in a yoyo, which plays them back
        // instead.
        if (loopType != LoopType::Yoyo) SeekEntries(-1);
    }
    mCycle = cycle;
    const float inCycle = atEnd ? duration : running - cycle * duration;
    Show(EndOfCycle() == 0 ? duration - inCycle : inCycle);

    if (IsLive()) CallCopy(onUpdate);
    if (!atEnd || !IsLive()) return;
    // A nested tween stays live at its end, because its sequence may seek it back or repeat it.
    killed = !nested;
    CallCopy(onComplete);
}

void TweenState::Show(float time) {
    if (!IsLive()) return;
    const float progress = duration > 0 ? Evaluate(ease, time / duration) : reachedEnd ? 1.0f : 0.0f;
    // Halfway through its third repeat an incremental tween passes 2.5.
    if (mStep) mStep(loopType == LoopType::Incremental ? mCycle + progress : progress);
    // Past the end, so that rounding leaves no entry unfinished.
    SeekEntries(progress == 1 ? duration + 1 : progress * duration);
}

void TweenState::SeekEntries(float position) {
    const float from = std::exchange(mPosition, position);
    const bool forwards = position >= from;
    for (size_t n = 0; n < entries.size() && IsLive(); ++n) {
        // Going back, later entries are undone first: several may change the same value.
        const Entry entry = entries[forwards ? n : entries.size() - 1 - n];
        const float begins = entry.start + entry.tween->delay;
        // The larger end of the move decides, so entries that are passed on the way back are
        // sought too.
        if (begins <= std::max(from, position)) entry.tween->Seek(position - entry.start);
    }
}

}  // namespace keld
