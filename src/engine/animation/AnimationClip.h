#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/tween/Ease.h"

namespace keld {

/// What a track changes. Position and angle add to the rest pose, scale and colour multiply it, the last two replace
/// it.
enum class TrackProperty { X, Y, Rotation, ScaleX, ScaleY, Red, Green, Blue, Alpha, Shown, Frame };

/// The course of one value of some nodes over a clip.
struct AnimationTrack {
    struct Key {
        /// From 0 to 1.
        float time = 0;
        float value = 0;
    };

    /// The value at `progress`, 0 to 1, of the clip.
    float Sample(float progress) const;

    /// Node names; "." is the rig's own node, and a final "*" matches any ending.
    std::vector<std::string> targets;
    TrackProperty property = TrackProperty::X;
    std::vector<Key> keys;
    /// What the values of a `Frame` track count.
    std::vector<std::string> pictures;
    Ease ease = Ease::InOutSine;
    bool stepped = false;
    float repeats = 1, shift = 0;
    SourcePlace place;
};

/// A named movement of a rig, and the part it plays among the rig's states.
struct AnimationClip {
    static constexpr float kDefaultBlend = 0.08f;

    std::string name;
    float length = 0;
    /// How long the change from the clip before takes.
    float blend = kDefaultBlend;
    bool loop = false;
    /// Stays on its last pose, deaf to triggers and flags.
    bool hold = false;
    /// The flag that makes this the resting state, and the state that follows it; either may be empty.
    std::string condition, next;
    std::vector<AnimationTrack> tracks;
};

/// The clips of one text, in the format of docs/animation.md. A cheap handle: equal texts share their clips.
class ClipSet {
public:
    /// Both throw `DataError`.
    static ClipSet Parse(const std::string& text, SourcePlace place);
    static ClipSet Load(const std::string& path, SourcePlace askedAt);

    const std::vector<AnimationClip>& Clips() const;
    const std::string& Text() const;

private:
    struct Content;
    struct Cache;
    std::shared_ptr<const Content> mContent;
};

DECLARE_CODEC(ClipSet);

}  // namespace keld
