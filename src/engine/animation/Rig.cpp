/*
 * Finds clips by name, keeps one of them current and moves its pose on each frame. Clips start
 * through Begin, which shows the first pose; OnLateUpdate then advances the time and calls Finish
 * when the clip ends. Finish runs the callbacks and then chooses what follows: the queue first,
 * then the clip's successor or the resting clip. A callback may begin or clear a clip or destroy
 * the rig, so mBegun and IsAlive are checked after each.
 */
#include "engine/animation/Rig.h"

#include <algorithm>

#include "engine/core/Logging.h"
#include "engine/core/Time.h"

namespace keld {
namespace {

/// The first clip that `fits`, among a rig's own and then its libraries'.
template <class Test>
const AnimationClip* FirstClip(const ClipSet& own, const std::vector<ClipSet>& libraries, Test fits) {
    // Index 0 is the rig's own set and i is library i - 1, so an own clip hides a library's clip
    // of the same name.
    for (size_t i = 0; i <= libraries.size(); ++i) {
        for (const AnimationClip& clip : (i == 0 ? own : libraries[i - 1]).Clips()) {
            if (fits(clip)) return &clip;
        }
    }
    return nullptr;
}

}  // namespace

REGISTER_CLASS(Rig);

void Rig::Describe(Fields& fields) {
    fields("clips", mOwnClips)("library", mLibraryPaths)("start", mStart)("speed", mSpeed)("unscaled", mUnscaled);
}

// The libraries load first, because the start clip may lie in one of them. Both memos are emptied,
// as they point to clips found in the old sets.
void Rig::OnFieldsRead() {
    mLibraries.clear();
    for (const std::string& path : mLibraryPaths) mLibraries.push_back(ClipSet::Load(path, {}));
    if (!mStart.empty() && !HasClip(mStart)) throw DataError({}, "no clip \"" + mStart + "\" to start with");
    mStartClip = {};
    mTriggered = {};
}

const AnimationClip* Rig::FindClip(std::string_view name) const {
    return FirstClip(mOwnClips, mLibraries, [name](const AnimationClip& clip) { return clip.name == name; });
}

const AnimationClip* Rig::FindRemembered(Remembered& memo, std::string_view name) const {
    if (!memo.known || memo.name != name) memo = {.name = std::string(name), .clip = FindClip(name), .known = true};
    return memo.clip;
}

const AnimationClip* Rig::FindOrWarn(std::string_view name) const {
    const AnimationClip* clip = FindClip(name);
    if (!clip && !name.empty()) LogWarn("{} has no clip \"{}\"", GetNode().Path(), name);
    return clip;
}

// The order of the clips, not of the flags, decides when several flags are set; without a flagged
// clip, the start clip counts. A clip that plays once is replaced by its successor, one step only,
// and if that does not loop either, the answer is null.
const AnimationClip* Rig::RestingClip() const {
    const AnimationClip* flagged = FirstClip(mOwnClips, mLibraries, [this](const AnimationClip& clip) {
        return std::ranges::find(mFlags, clip.condition) != mFlags.end();
    });
    const AnimationClip* clip = flagged ? flagged : FindClip(mStart);
    if (clip && !clip->loop) clip = FindClip(clip->next);
    return clip && clip->loop ? clip : nullptr;
}

float Rig::ClipLength(std::string_view name) const {
    const AnimationClip* clip = FindClip(name);
    return clip ? clip->length : 0;
}

std::string_view Rig::CurrentClip() const { return mNow.clip ? mNow.clip->name : std::string_view(); }

float Rig::NormalizedTime() const {
    if (!mNow.clip) return 1;
    return mNow.loop ? mTime / mNow.clip->length : std::min(mTime / mNow.clip->length, 1.0f);
}

void Rig::Play(std::string_view name, bool loop, Callback onComplete) {
    mQueue.clear();
    const AnimationClip* clip = FindOrWarn(name);
    // A missing clip must not loop: its normalized time stays 1, so it would never reach the next
    // whole number and never complete.
    Begin({.clip = clip, .loop = loop && clip, .onComplete = std::move(onComplete)});
}

void Rig::Queue(std::string_view name, bool loop, Callback onComplete) {
    // Finish sets mEnded before it runs the callbacks, so queueing from the callback of a clip
    // played once starts the new clip immediately.
    if (mEnded) return Play(name, loop, std::move(onComplete));
    const AnimationClip* clip = FindOrWarn(name);
    mQueue.push_back({.clip = clip, .loop = loop && clip, .onComplete = std::move(onComplete)});
}

void Rig::Restart() {
    // Taken before Clear resets mNow. The callback is not carried over, and after Clear there is
    // nothing to blend from.
    const Playing again{mNow.clip, mNow.loop, mNow.isState};
    Clear();
    if (again.clip) return Begin(again);
    if (!mStart.empty()) PlayState(mStart);
}

void Rig::Clear() {
    mQueue.clear();
    mNow = {};
    mOnComplete = {};
    mEnded = true;
    mMoving = false;
    ++mBegun;
    mPose.Begin(GetNode(), nullptr, false);
    mPose.Show(0, 1);
}

void Rig::PlayState(std::string_view name) {
    mQueue.clear();
    EnterState(FindOrWarn(name));
}

void Rig::SetTrigger(std::string_view name) {
    const AnimationClip* clip = FindRemembered(mTriggered, name);
    if (!clip || (mNow.clip && mNow.clip->hold)) return;
    mQueue.clear();
    EnterState(clip);
}

void Rig::SetBool(std::string_view flag, bool on) {
    if (flag.empty() || on == (std::ranges::find(mFlags, flag) != mFlags.end())) return;
    const AnimationClip* before = RestingClip();
    if (on) {
        mFlags.emplace_back(flag);
    } else {
        std::erase(mFlags, flag);
    }
    // A state that is still playing once is not cut short by a flag; Finish looks at the flags
    // when it ends.
    const bool resting = mNow.clip == before || (mNow.isState && mEnded && !(mNow.clip && mNow.clip->hold));
    if (resting && RestingClip() != before) EnterState(RestingClip());
}

void Rig::EnterState(const AnimationClip* clip) { Begin({.clip = clip, .loop = clip && clip->loop, .isState = true}); }

// A clip with a blend of 0.2 that was begun while hidden has an mBlendTime of 0, so beginning it
// again once the rig runs is no repeat.
bool Rig::BegunAlready(const Playing& playing) const {
    // The pose then blends from what its first show wrote, which is what it blended from (an angle's short way
    // is the angle itself once it lies within half a turn), and shows the clip's start again: it writes nothing.
    return playing.clip && playing.clip == mNow.clip && playing.isState == mNow.isState && playing.loop == mNow.loop &&
           !playing.onComplete && !mOnComplete && mTime == 0 && !mEnded &&
           mBlendTime == (IsRunning() ? playing.clip->blend : 0);
}

void Rig::Begin(Playing playing) {
    if (BegunAlready(playing)) {
        mChosenWhileHidden = !IsRunning();
        ++mBegun;
        return;
    }
    // Only a pose that is on show and in motion is worth blending from.
    const bool blends = mNow.clip && !mEnded && IsRunning();
    mBlendTime = !blends ? 0 : playing.clip ? playing.clip->blend : AnimationClip::kDefaultBlend;
    mNow = {.loop = playing.loop, .isState = playing.isState, .clip = playing.clip};
    mOnComplete = std::move(playing.onComplete);
    mTime = 0;
    // This holds for a null clip too, so that the next update completes it and runs its callback.
    mEnded = false;
    mChosenWhileHidden = !IsRunning();
    ++mBegun;
    mPose.Begin(GetNode(), mNow.clip, blends);
    ShowPose();
}

void Rig::OnEnable() {
    if (std::exchange(mChosenWhileHidden, false) || mStart.empty()) return;
    mFlags.clear();
    Clear();
    EnterState(FindRemembered(mStartClip, mStart));
}

// With a blend time of 0.2, a time of 0.05 gives a blend of 0.25. A clip that has reached its end
// is shown in full even if its blend is longer, but a null clip, whose normalized time is 1 from
// the start, still blends into the rest pose.
void Rig::ShowPose() {
    const float plays = NormalizedTime();
    const float blend = mTime < mBlendTime && (plays < 1 || !mNow.clip) ? mTime / mBlendTime : 1;
    mMoving = mNow.loop || plays < 1 || blend < 1;
    mPose.Show(mNow.loop ? plays - std::floor(plays) : plays, blend);
}

void Rig::OnLateUpdate() {
    if (mEnded && !mMoving) return;
    const float playsBefore = std::floor(NormalizedTime());
    mTime += (mUnscaled ? Time::UnscaledDelta() : Time::Delta()) * std::max(mSpeed, 0.0f);
    // A loop that steps from 1.9 to 2.1 passes 2 and ends; a step across several ends counts as
    // one.
    const bool endsNow = mNow.loop ? NormalizedTime() >= playsBefore + 1 : !mEnded && NormalizedTime() >= 1;
    const uint32_t begun = mBegun;
    ShowPose();
    if (endsNow && begun == mBegun) Finish();
}

std::vector<std::string> Rig::ClipNames() const {
    std::vector<std::string> names;
    const auto addAll = [&names](const ClipSet& clips) {
        for (const AnimationClip& clip : clips.Clips()) {
            if (std::ranges::find(names, clip.name) == names.end()) names.push_back(clip.name);
        }
    };
    addAll(mOwnClips);
    for (const ClipSet& library : mLibraries) addAll(library);
    return names;
}

void Rig::Finish() {
    const uint32_t begun = mBegun;
    mEnded = !mNow.loop;
    // Called through a copy, because the callback may begin a clip and so replace mOnComplete
    // while it runs.
    if (const Callback onComplete = mOnComplete) onComplete();
    if (!IsAlive() || begun != mBegun) return;
    if (const auto onAny = mOnAnyComplete; onAny && mNow.clip) onAny(mNow.clip->name);
    if (!IsAlive() || begun != mBegun) return;

    if (!mQueue.empty()) {
        Playing next = std::move(mQueue.front());
        mQueue.erase(mQueue.begin());
        return Begin(std::move(next));
    }
    if (!mNow.clip || mNow.loop || mNow.clip->hold) return;
    const AnimationClip* next = FindClip(mNow.clip->next);
    // A looping successor gives way to the resting clip while a flag is set; one that plays once
    // is entered regardless. Without a successor, only a state moves on to the resting clip, and a
    // clip started by Play stays on its last pose.
    const bool rests = next ? next->loop && !mFlags.empty() : mNow.isState;
    if (rests && RestingClip()) next = RestingClip();
    if (next) EnterState(next);
}

}  // namespace keld
