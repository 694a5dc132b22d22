#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/render/Graphic.h"
#include "engine/render/Picture.h"

namespace keld {

/// Joins the tracks of a rig's clips to its nodes, and writes their values on top of the rest pose.
class Pose {
public:
    /// Changes to `clip` (null: the rest pose). What is shown now is what `Show` blends from.
    void Begin(Node& root, const AnimationClip* clip);
    /// `progress` through the clip and `blend` into it both run from 0 to 1.
    void Show(float progress, float blend);

private:
    /// One value of one node that some clip has touched: of its node, or of its graphic for a colour or a frame.
    /// It is kept small, as every frame of a rig in motion reads all of them.
    struct Channel {
        /// The node, or the graphic.
        Ref<Object> target;
        Picture restPicture;
        float rest = 0;
        /// The track values: shown now, shown when the clip began, and asked for by the clip.
        float shown = 0, from = 0, wanted = 0;
        /// What the node held after the last write. Anything else found there is a new rest value.
        float written = 0;
        TrackProperty property;
    };
    struct Link {
        const AnimationTrack* track;
        uint32_t channel;
        /// Where the track's pictures start in `mPictures`.
        uint32_t firstPicture = 0;
    };
    /// A clip's links lie together in `mLinks`, from `firstLink` to `endLink`.
    struct Binding {
        const AnimationClip* clip;
        uint32_t firstLink = 0, endLink = 0;
    };

    void Bind(Node& root, const AnimationTrack& track);
    uint32_t ChannelOf(Node& node, Graphic* graphic, TrackProperty property);
    uint32_t AddPictures(const AnimationTrack& track, Picture rest);
    void Write(Channel& channel, float value);

    // What every frame reads comes first, and the links of all clips lie in one array, so that a rig in motion
    // touches few cache lines: a crowd shows thousands of them a frame.
    /// The links of the current clip.
    uint32_t mFirstLink = 0, mEndLink = 0;
    std::vector<Channel> mChannels;
    std::vector<Link> mLinks;
    std::vector<Picture> mPictures;
    std::vector<Binding> mBindings;
};

}  // namespace keld
