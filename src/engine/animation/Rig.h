#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Pose.h"
#include "engine/scene/Node.h"

namespace keld {

/// Plays keyframe clips on the nodes below it, in the world or on the UI, drawn or not. Clips can be played directly,
/// or as states that triggers and flags choose between. It stands still while disabled or inactive.
/// docs/animation.md gives the format.
class Rig : public Component {
public:
    using Callback = std::function<void()>;

    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    /// Every clip that it can play, its own first, each name once.
    std::vector<std::string> ClipNames() const;
    /// In seconds; 0 for an unknown clip.
    float ClipLength(std::string_view name) const;

    /// Plays a clip from its start; played once, it stays on its last pose. `onComplete` runs each time the clip ends,
    /// unless another has replaced it. The empty name returns to the rest pose. So does an unknown one, with a
    /// warning; both complete in the next frame.
    void Play(std::string_view name, bool loop, Callback onComplete = {});
    /// Plays a clip when the current one (and all queued before) next ends.
    void Queue(std::string_view name, bool loop, Callback onComplete = {});
    /// Starts the current clip again, looping as before.
    void Restart();
    /// Stops, and takes the rest pose at once.
    void Clear();

    /// Enters a state from its start: it loops if its clip says so, and else gives way to the resting state.
    void PlayState(std::string_view name);
    /// Enters the state of that name, if there is one and the current state does not hold.
    void SetTrigger(std::string_view name);
    /// A clip marked "while FLAG" is the resting state while its flag is set.
    void SetBool(std::string_view flag, bool on);

    /// Empty when nothing plays.
    std::string_view CurrentClip() const;
    bool IsLooping() const { return mNow.loop; }
    /// Plays of the current clip so far: 1 at its end, and growing on while it loops.
    float NormalizedTime() const;

    float Speed() const { return mSpeed; }
    void SetSpeed(float speed) { mSpeed = speed; }

    void Describe(Fields& fields) override;
    void OnFieldsRead() override;

private:
    struct Playing {
        const AnimationClip* clip = nullptr;
        bool loop = false;
        bool isState = false;
        Callback onComplete;
    };
    /// The clip on show: a playing one but for its callback, which lies apart from what every frame reads.
    struct Current {
        bool loop = false;
        bool isState = false;
        const AnimationClip* clip = nullptr;
    };

    /// A clip found by its name, kept with the name so that asking again compares the name only.
    struct Remembered {
        std::string name;
        const AnimationClip* clip = nullptr;
        bool known = false;
    };

    void OnEnable() override;
    void OnLateUpdate() override;

    const AnimationClip* FindClip(std::string_view name) const;
    /// `FindClip`, answered from `memo` when it was asked the same name last.
    const AnimationClip* FindRemembered(Remembered& memo, std::string_view name) const;
    const AnimationClip* FindOrWarn(std::string_view name) const;
    const AnimationClip* RestingClip() const;
    void Begin(Playing playing);
    /// Whether beginning `playing` now would change nothing but the count of clips begun: the same state, begun
    /// and not moved on since, so its pose and its blend are already what beginning it again would give.
    bool BegunAlready(const Playing& playing) const;
    void EnterState(const AnimationClip* clip);
    void ShowPose();
    void Finish();

    // What each frame reads comes first, next to the component's own flags, so that a rig in motion touches few
    // cache lines: a crowd has thousands of them. With the current clip's flags, they fill the rig's first 64 bytes;
    // the clip and the pose's lists fill the next 64, and the callback comes after them.
    float mTime = 0, mBlendTime = 0;
    float mSpeed = 1;
    bool mUnscaled = false;
    /// The pose may still change.
    bool mMoving = false;
    bool mEnded = true;
    /// A clip was chosen while the rig was hidden, so showing it does not go back to the start clip.
    bool mChosenWhileHidden = false;
    /// Counts the clips begun, to tell whether a callback began one.
    uint32_t mBegun = 0;
    Current mNow;
    Pose mPose;
    /// Runs when the current clip ends.
    Callback mOnComplete;

    ClipSet mOwnClips;
    std::vector<std::string> mLibraryPaths;
    std::vector<ClipSet> mLibraries;
    std::string mStart;
    std::vector<Playing> mQueue;
    std::vector<std::string> mFlags;
    /// The start clip, and the clip last triggered; both change only when the fields are read.
    Remembered mStartClip, mTriggered;

public:
    /// Runs whenever a clip ends, after that clip's own callback, with the clip's name.
    std::function<void(std::string_view)> mOnAnyComplete;
};

}  // namespace keld
