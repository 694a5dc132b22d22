#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/render/Graphic.h"
#include "engine/render/Picture.h"

namespace keld {

/// Joins the tracks of a rig's clips to its nodes, and writes their values on top of the rest pose.
class Pose {
public:
    /// Changes to `clip` (null: the rest pose). What is shown now is what `Show` blends from, if it `blends`;
    /// otherwise `Show` is asked for a blend of 1 until the next change.
    void Begin(Node& root, const AnimationClip* clip, bool blends);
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
    /// A clip's links lie together among the links, from `firstLink` to `endLink`.
    struct Binding {
        const AnimationClip* clip;
        uint32_t firstLink = 0, endLink = 0;
    };

    /// The channels, then the links, in one block on cache lines of its own: a frame of a rig in motion reads
    /// both, and a crowd shows thousands of rigs a frame, most with a channel or two. Both kinds are plain values,
    /// so the block grows by copying.
    class Lists {
    public:
        Lists() = default;
        Lists(const Lists&) = delete;
        Lists& operator=(const Lists&) = delete;

        std::span<Channel> Channels() const { return {ChannelsStart(), mChannelCount}; }
        std::span<const Link> Links() const { return {LinksStart(), mLinkCount}; }
        /// Its index.
        uint32_t AddChannel(const Channel& channel);
        void AddLink(const Link& link);

    private:
        struct Free {
            void operator()(std::byte* block) const;
        };

        Channel* ChannelsStart() const { return reinterpret_cast<Channel*>(mBlock.get()); }
        Link* LinksStart() const { return reinterpret_cast<Link*>(mBlock.get() + mChannelRoom * sizeof(Channel)); }
        /// Moves both into a block with room for that many.
        void Regrow(uint32_t channelRoom, uint32_t linkRoom);

        std::unique_ptr<std::byte, Free> mBlock;
        uint32_t mChannelCount = 0, mLinkCount = 0;
        uint32_t mChannelRoom = 0, mLinkRoom = 0;
    };

    void Bind(Node& root, const AnimationTrack& track);
    uint32_t ChannelOf(Node& node, Graphic* graphic, TrackProperty property);
    uint32_t AddPictures(const AnimationTrack& track, Picture rest);
    void Write(Channel& channel, float value);

    // What every frame reads comes first, and the links of all clips lie in one block with the channels, so that
    // a rig in motion touches few cache lines: a crowd shows thousands of them a frame.
    /// The links of the current clip.
    uint32_t mFirstLink = 0, mEndLink = 0;
    Lists mLists;
    std::vector<Picture> mPictures;
    std::vector<Binding> mBindings;
};

}  // namespace keld
