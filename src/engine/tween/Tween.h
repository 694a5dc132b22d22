#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Node.h"
#include "engine/tween/Ease.h"

namespace keld {

class Graphic;
struct TweenState;

/// What a repeat does: starts over, runs back, or goes on from where the last one ended.
enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a change that runs over time. It starts by itself in this frame, runs on scaled time whether or not
/// its owner is active, and dies with its owner. The handle may be dropped; an empty or finished one ignores every
/// call.
class Tween {
public:
    static constexpr int kForever = -1;
    /// Shows the eased progress: 0 at the start, 1 at the end.
    using Step = std::function<void(float)>;

    Tween() = default;
    /// `begin` runs when the tween starts to move, so that it can read the value to start from.
    Tween(const Object& owner, float seconds, std::function<Step()> begin);

    /// `OutQuad` unless set; a sequence is `Linear`.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` runs in all, or `kForever`.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetTimeScale(float scale) const;
    /// Keeps running while the time scale is 0.
    Tween SetUnscaled(bool unscaled = true) const;
    /// Replaces any earlier completion callback.
    Tween OnComplete(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;

    /// Neither finished nor killed.
    bool IsActive() const;
    /// Stops where it is, without calling back.
    void Kill() const;
    /// Jumps to the end and calls back. An endless tween just stops.
    void Complete() const;

protected:
    friend class Sequence;
    std::shared_ptr<TweenState> mState;
};

/// Tweens and callbacks on one time line. Set up a tween's ease, delay and loops before adding it.
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(const Object& owner);

    /// Starts when all that came before has ended.
    Sequence Append(const Tween& tween) const;
    /// Starts together with what was last appended.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float at, std::function<void()> callback) const;
};

/// The usual tweens. Each starts from the value that it finds when it begins to move, and is owned by what it changes.
namespace Tweens {

/// Blends what `get` reads towards `to`, for any type that has a `Lerp`.
template <class T, class Get, class Set>
Tween To(const Object& owner, Get get, Set set, T to, float seconds) {
    return Tween(owner, seconds, [=]() -> Tween::Step {
        return [from = T(get()), to, set](float t) { set(t == 1 ? to : Lerp(from, to, t)); };
    });
}
Tween Number(const Object& owner, float from, float to, float seconds, std::function<void(float)> set);
Tween DelayedCall(const Object& owner, float seconds, std::function<void()> callback);

/// The plane forms keep z, and the axis forms both other coordinates.
Tween Move(Node& node, Vec3 to, float seconds);
Tween Move(Node& node, Vec2 to, float seconds);
Tween MoveX(Node& node, float to, float seconds);
Tween MoveY(Node& node, float to, float seconds);
Tween LocalMove(Node& node, Vec2 to, float seconds);
Tween LocalMoveX(Node& node, float to, float seconds);
Tween LocalMoveY(Node& node, float to, float seconds);
Tween Scale(Node& node, Vec2 to, float seconds);
Tween Scale(Node& node, float to, float seconds);
/// To a local angle, and by an angle, in degrees.
Tween Rotate(Node& node, float to, float seconds);
Tween RotateBy(Node& node, float degrees, float seconds);
/// For sprites, images and labels.
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);

/// Kills the tweens and sequences that `owner` owns; for a node, those of its components too.
void KillAll(const Object& owner);

}  // namespace Tweens

}  // namespace keld
