/*
 * Builds tweens and sequences on top of a shared TweenState. The constructor hands the state to
 * RunTween at once, and the setters then write into that same state and return another handle to
 * it, which is what lets calls be chained. A Sequence is a tween whose state also lists other
 * tweens with their start times. The functions in Tweens wrap the getters and setters of a node or
 * graphic; their lambdas hold a bare reference to that target, so it is also made the owner, with
 * which the tween dies.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/render/Graphic.h"
#include "engine/tween/TweenState.h"

namespace keld {

Tween::Tween(const Object& owner, float seconds, std::function<Step()> begin) : mState(std::make_shared<TweenState>()) {
    mState->owner = owner.Id();
    mState->duration = std::max(seconds, 0.0f);
    mState->begin = std::move(begin);
    RunTween(mState);
}

Tween Tween::SetEase(Ease ease) const {
    if (mState) mState->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (mState) mState->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (mState) {
        // A count of 0 becomes one run. The negative kForever passes through, and Complete tells
        // it by its sign.
        mState->loops = count == 0 ? 1 : count;
        mState->loopType = type;
    }
    return *this;
}

Tween Tween::SetTimeScale(float scale) const {
    if (mState) mState->timeScale = scale;
    return *this;
}

Tween Tween::SetUnscaled(bool unscaled) const {
    if (mState) mState->unscaled = unscaled;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (mState) mState->onComplete = std::move(callback);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const {
    if (mState) mState->onUpdate = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return mState && mState->IsLive() && !mState->reachedEnd; }

void Tween::Kill() const {
    if (mState) mState->killed = true;
}

void Tween::Complete() const {
    if (!IsActive()) return;
    // The callback may overwrite this handle.
    const auto state = mState;
    // An endless tween has no end to jump to, so it skips this and is only marked as killed.
    if (state->loops > 0) AdvanceTween(*state, state->TotalTime());
    state->killed = true;
}

// Has no step of its own and starts with length 0; Insert and AppendInterval make it longer.
// Linear keeps the time line even, so that each entry's own ease is not bent a second time.
Sequence::Sequence(const Object& owner) : Tween(owner, 0, nullptr) { mState->ease = Ease::Linear; }

Sequence Sequence::Append(const Tween& tween) const {
    // Append 2 s, Join 3 s, Append 1 s: the first two start at 0 and stretch the duration to 3, so
    // the last starts at 3 and the whole lasts 4.
    if (mState) mState->lastAppended = mState->duration;
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const { return Insert(mState ? mState->lastAppended : 0, tween); }

Sequence Sequence::Insert(float at, const Tween& tween) const {
    if (!mState || !tween.mState) return *this;
    TweenState& added = *tween.mState;
    added.nested = true;
    // Only a whole sequence can be endless.
    added.loops = std::max(added.loops, 1);
    auto& entries = mState->entries;
    // Keeps the entries sorted by start. The upper bound puts a new entry behind those with the
    // same start, so equal ones stay in the order in which they were added.
    entries.insert(std::ranges::upper_bound(entries, at, {}, &TweenState::Entry::start), {at, tween.mState});
    // The entry's length is read here once, so a delay or loop count set on it later does not
    // stretch the sequence. A shorter entry never shrinks it.
    mState->duration = std::max(mState->duration, at + added.TotalTime());
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    // The exchange returns the old duration. With 2 s so far and an interval of 1 s, lastAppended
    // becomes 2 and the duration 3, so a Join after it starts with the gap, not behind it.
    if (mState) mState->lastAppended = std::exchange(mState->duration, mState->duration + seconds);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (mState) mState->lastAppended = mState->duration;
    return InsertCallback(mState ? mState->duration : 0, std::move(callback));
}

Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
    // A callback is a tween of no length that belongs to the sequence's owner. Once that owner is
    // gone there is nobody to own it, and nothing is inserted.
    const Object* owner = mState ? Object::FromId(mState->owner) : nullptr;
    return owner ? Insert(at, Tweens::DelayedCall(*owner, 0, std::move(callback))) : *this;
}

namespace Tweens {
namespace {

template <class Target, class T>
Tween Property(Target& target, T (Target::*get)() const, void (Target::*set)(T), T to, float seconds) {
    return To(
        target, [&target, get] { return (target.*get)(); }, [&target, set](T value) { (target.*set)(value); }, to,
        seconds);
}

/// Tweens one member of a property and leaves the others to whoever else changes them.
template <class Target, class T>
Tween Member(Target& target, T (Target::*get)() const, void (Target::*set)(T), float T::*member, float to,
             float seconds) {
    // Reads the whole value afresh at each step, so a MoveX and a MoveY can run on one node
    // together without undoing each other.
    const auto write = [&target, get, set, member](float value) {
        T whole = (target.*get)();
        whole.*member = value;
        (target.*set)(whole);
    };
    return To(
        target, [&target, get, member] { return (target.*get)().*member; }, write, to, seconds);
}

}  // namespace

Tween Number(const Object& owner, float from, float to, float seconds, std::function<void(float)> set) {
    return To(
        owner, [from] { return from; }, std::move(set), to, seconds);
}

Tween DelayedCall(const Object& owner, float seconds, std::function<void()> callback) {
    // Without a begin function nothing moves; the tween only measures the time until its
    // completion callback.
    return Tween(owner, seconds, nullptr).OnComplete(std::move(callback));
}

Tween Move(Node& node, Vec3 to, float seconds) {
    return Property(node, &Node::Position, &Node::SetPosition, to, seconds);
}
Tween Move(Node& node, Vec2 to, float seconds) { return Property(node, &Node::XY, &Node::SetXY, to, seconds); }
Tween MoveX(Node& node, float to, float seconds) {
    return Member(node, &Node::XY, &Node::SetXY, &Vec2::x, to, seconds);
}
Tween MoveY(Node& node, float to, float seconds) {
    return Member(node, &Node::XY, &Node::SetXY, &Vec2::y, to, seconds);
}

Tween LocalMove(Node& node, Vec2 to, float seconds) {
    // Spelled out because the getter yields three coordinates and the setter takes two, while
    // Property needs one type for both.
    return To(
        node, [&node] { return node.LocalPosition().XY(); }, [&node](Vec2 p) { node.SetLocalXY(p); }, to, seconds);
}

Tween LocalMoveX(Node& node, float to, float seconds) {
    return Member(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::x, to, seconds);
}

Tween LocalMoveY(Node& node, float to, float seconds) {
    return Member(node, &Node::LocalPosition, &Node::SetLocalPosition, &Vec3::y, to, seconds);
}

Tween Scale(Node& node, Vec2 to, float seconds) {
    return Property<Node, Vec2>(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween Scale(Node& node, float to, float seconds) { return Scale(node, Vec2::All(to), seconds); }

Tween Rotate(Node& node, float to, float seconds) {
    return Property(node, &Node::LocalRotation, &Node::SetLocalRotation, to, seconds);
}

Tween RotateBy(Node& node, float degrees, float seconds) {
    return Tween(node, seconds, [&node, degrees]() -> Tween::Step {
        // Each step sets the start angle plus a share of the turn instead of adding to the current
        // angle, so errors do not pile up. From 30 by 90 degrees, t = 0.5 gives 75.
        return [&node, degrees, from = node.LocalRotation()](float t) { node.SetLocalRotation(from + degrees * t); };
    });
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    // Takes the current colour at each step and replaces only its alpha, so colour changes made
    // meanwhile survive.
    const auto write = [&graphic](float a) { graphic.SetColor(graphic.GetColor().WithAlpha(a)); };
    return To(
        graphic, [&graphic] { return graphic.GetColor().a; }, write, alpha, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds) {
    // Writes the whole colour, alpha included, so a Fade running on the same graphic competes with
    // it for the alpha.
    return To(
        graphic, [&graphic] { return graphic.GetColor(); }, [&graphic](Color c) { graphic.SetColor(c); }, to, seconds);
}

}  // namespace Tweens

}  // namespace keld
