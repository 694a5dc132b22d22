#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace keld {

/// What a `Tween` handle points at: one change, or a time line of other tweens.
struct TweenState {
    struct Entry {
        float start = 0;
        std::shared_ptr<TweenState> tween;
    };

    ObjectId owner;
    float duration = 0, delay = 0, timeScale = 1;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    std::function<Tween::Step()> begin;
    std::function<void()> onComplete, onUpdate;
    /// In order of start.
    std::vector<Entry> entries;
    float lastAppended = 0;

    float elapsed = 0;
    /// A sequence drives it, not the frame.
    bool nested = false;
    bool killed = false;
    bool reachedEnd = false;

    bool IsLive() const { return !killed && owner.IsAlive(); }
    /// With delay and repeats; infinite for an endless tween.
    float TotalTime() const;
    /// Shows the moment `time` after the start, passing through every repeat and callback on the way there.
    void Seek(float time);

private:
    /// Shows a moment of the current repeat.
    void Show(float time);
    void SeekEntries(float position);
    float EndOfCycle() const;

    Tween::Step mStep;
    bool mStarted = false;
    int mCycle = 0;
    float mPosition = 0;
};

/// Has the frame drive this tween until it ends or joins a sequence.
void RunTween(std::shared_ptr<TweenState> tween);
/// Moves a tween that is not nested to `time`, and retires it at its end.
void AdvanceTween(TweenState& tween, float time);

}  // namespace keld
