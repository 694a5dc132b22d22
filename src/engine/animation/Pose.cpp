/*
 * Plays clips on a node tree by way of channels, one for each animated value of a node or graphic.
 * Begin links a clip's tracks to channels when it first meets the clip, and selects that clip's
 * range of links. Show folds those tracks into a wanted value per channel, blends it, and passes
 * changed values to Write, which lays them on the rest value. All clips share the channels, so one
 * that the current clip does not drive goes back to rest. Clips are held by pointer and must
 * outlive their use here.
 */
#include "engine/animation/Pose.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <type_traits>

#include "engine/core/Logging.h"

namespace keld {
namespace {

using enum TrackProperty;

/// The lists' block starts on a cache line.
constexpr size_t kLine = 64;
/// What a replacing channel holds while no track drives it.
constexpr float kAtRest = -1;

// These tests rest on the order of TrackProperty: X to Rotation come first, Shown and Frame last.
bool Adds(TrackProperty property) { return property <= Rotation; }
bool Replaces(TrackProperty property) { return property >= Shown; }
bool IsColour(TrackProperty property) { return property >= Red && property <= Alpha; }
/// A colour or a frame is a graphic's; the rest is its node's.
bool OfGraphic(TrackProperty property) { return IsColour(property) || property == Frame; }
float Neutral(TrackProperty property) { return Adds(property) ? 0 : Replaces(property) ? kAtRest : 1; }

// Serves twice: Show folds tracks over a neutral start, and Write lays the result on the rest
// value. Scale tracks of 1.5 and 0.5 fold to 0.75, which makes 1.5 of a rest scale of 2.
float Combine(TrackProperty property, float base, float value) {
    if (Replaces(property)) return value == kAtRest ? base : value;
    return Adds(property) ? base + value : base * value;
}

float& ColourChannel(Color& color, TrackProperty property) {
    return property == Red ? color.r : property == Green ? color.g : property == Blue ? color.b : color.a;
}

float ReadValue(const Node& node, const Graphic* graphic, TrackProperty property) {
    switch (property) {
        case X: return node.LocalPosition().x;
        case Y: return node.LocalPosition().y;
        case Rotation: return node.LocalRotation();
        case ScaleX: return node.LocalScale().x;
        case ScaleY: return node.LocalScale().y;
        case Shown: return node.IsActiveSelf();
        case Frame: return kAtRest;
        default: Color color = graphic->GetColor(); return ColourChannel(color, property);
    }
}

void WriteValue(Node& node, Graphic* graphic, TrackProperty property, float value) {
    switch (property) {
        case X: return node.SetLocalXY({value, node.LocalPosition().y});
        case Y: return node.SetLocalXY({node.LocalPosition().x, value});
        case Rotation: return node.SetLocalRotation(value);
        case ScaleX: return node.SetLocalScale({value, node.LocalScale().y});
        case ScaleY: return node.SetLocalScale({node.LocalScale().x, value});
        case Shown: return node.SetActive(value != 0);
        default:
            Color color = graphic->GetColor();
            ColourChannel(color, property) = value;
            graphic->SetColor(color);
    }
}

bool Matches(const std::string& name, std::string_view pattern) {
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

void CollectMatches(const Node& parent, std::string_view pattern, std::vector<Node*>& found) {
    for (Node* child : parent.Children()) {
        if (Matches(child->Name(), pattern)) found.push_back(child);
        CollectMatches(*child, pattern, found);
    }
}

}  // namespace

void Pose::Begin(Node& root, const AnimationClip* clip, bool blends) {
    // Null gets a binding too, with no links, so Show leads every channel back to rest. Nodes are
    // looked up only at a clip's first use; ones added later stay unbound for that clip.
    auto binding = std::ranges::find(mBindings, clip, &Binding::clip);
    if (binding == mBindings.end()) {
        const auto first = static_cast<uint32_t>(mLists.Links().size());
        for (size_t i = 0; clip && i < clip->tracks.size(); ++i) Bind(root, clip->tracks[i]);
        binding = mBindings.insert(mBindings.end(), {clip, first, static_cast<uint32_t>(mLists.Links().size())});
    }
    mFirstLink = binding->firstLink;
    mEndLink = binding->endLink;
    if (!blends) return;
    // Runs after the binding above, so that new channels get their neutral value as `from` and
    // blend in from rest.
    for (Channel& channel : mLists.Channels()) {
        // A wheel that has gone round blends on by the short way.
        channel.from = channel.property == Rotation ? DeltaAngle(0, channel.shown) : channel.shown;
    }
}

void Pose::Bind(Node& root, const AnimationTrack& track) {
    std::vector<Node*> nodes;
    for (const std::string& target : track.targets) {
        target == "." ? nodes.push_back(&root) : CollectMatches(root, target, nodes);
    }
    for (Node* node : nodes) {
        if (IsColour(track.property)) {
            for (Graphic* graphic : node->GetAllInChildren<Graphic>()) {
                mLists.AddLink({&track, ChannelOf(graphic->GetNode(), graphic, track.property)});
            }
        } else if (track.property != Frame) {
            mLists.AddLink({&track, ChannelOf(*node, nullptr, track.property)});
        } else if (Graphic* graphic = node->Get<Graphic>()) {
            mLists.AddLink({&track, ChannelOf(*node, graphic, Frame), AddPictures(track, graphic->Sprite())});
        }
    }
}

uint32_t Pose::ChannelOf(Node& node, Graphic* graphic, TrackProperty property) {
    Object* const target = OfGraphic(property) ? static_cast<Object*>(graphic) : &node;
    const std::span<Channel> channels = mLists.Channels();
    for (uint32_t i = 0; i < channels.size(); ++i) {
        const Channel& channel = channels[i];
        if (channel.property == property && channel.target.Get() == target) return i;
    }
    // The rest is what the node holds now. Storing it as `written` too tells Write that nothing
    // has changed it yet.
    const float rest = ReadValue(node, graphic, property);
    return mLists.AddChannel(
        {.target = target, .rest = rest, .shown = Neutral(property), .written = rest, .property = property});
}

uint32_t Pose::AddPictures(const AnimationTrack& track, Picture rest) {
    const auto first = static_cast<uint32_t>(mPictures.size());
    // With a rest picture `a/b`, the name `c` becomes `a/c`. If the rest path has no slash, npos +
    // 1 wraps to 0 and the folder is empty.
    const std::string folder = rest.Path().substr(0, rest.Path().rfind('/') + 1);
    for (const std::string& name : track.pictures) {
        const std::string path = name.find('/') == name.npos ? folder + name : name;
        mPictures.push_back(Picture::Find(path));
        // A missing picture keeps its slot, as track values count positions.
        if (!mPictures.back()) LogError("{}", DataError(track.place, "no picture \"" + path + "\"").what());
    }
    return first;
}

void Pose::Show(float progress, float blend) {
    for (Channel& channel : mLists.Channels()) channel.wanted = Neutral(channel.property);
    for (uint32_t i = mFirstLink; i < mEndLink; ++i) {
        const Link& link = mLists.Links()[i];
        Channel& channel = mLists.Channels()[link.channel];
        // `firstPicture` turns a track's own picture number into an index in `mPictures`: 4 and a
        // sample of 2 give 6. It is 0 for other tracks.
        channel.wanted = Combine(channel.property, channel.wanted, link.track->Sample(progress) + link.firstPicture);
    }
    // By index, and the block asked for anew each time: showing a node wakes its components, and they may start
    // another clip, which may bind more channels.
    for (size_t i = 0; i < mLists.Channels().size(); ++i) {
        Channel& channel = mLists.Channels()[i];
        // Pictures and visibility switch at once: halfway between pictures 2 and 6 lies the
        // unrelated picture 4.
        const bool blends = blend < 1 && !Replaces(channel.property);
        const float value = blends ? Lerp(channel.from, channel.wanted, blend) : channel.wanted;
        // An unchanged value is not written, so what other code sets on the node stays until the
        // track value next changes.
        if (value != channel.shown) Write(channel, value);
    }
}

void Pose::Lists::Free::operator()(std::byte* block) const { ::operator delete (block, std::align_val_t{kLine}); }

uint32_t Pose::Lists::AddChannel(const Channel& channel) {
    // Regrow frees the old block before the copy below, so `channel` must not lie in it.
    if (mChannelCount == mChannelRoom) Regrow(std::max(1u, mChannelRoom * 2), mLinkRoom);
    new (ChannelsStart() + mChannelCount) Channel(channel);
    return mChannelCount++;
}

void Pose::Lists::AddLink(const Link& link) {
    if (mLinkCount == mLinkRoom) Regrow(mChannelRoom, std::max(1u, mLinkRoom * 2));
    new (LinksStart() + mLinkCount++) Link(link);
}

// Ends all spans and references into the old block. The links start behind the room for channels,
// so more of that room moves them too. LinksStart works from `mChannelRoom`, so the rooms may
// change only after both copies.
void Pose::Lists::Regrow(uint32_t channelRoom, uint32_t linkRoom) {
    static_assert(std::is_trivially_copyable_v<Channel> && std::is_trivially_copyable_v<Link>);
    static_assert(sizeof(Channel) % alignof(Link) == 0 && alignof(Channel) <= kLine);
    const size_t size = channelRoom * sizeof(Channel) + linkRoom * sizeof(Link);
    std::unique_ptr<std::byte, Free> block(static_cast<std::byte*>(::operator new (size, std::align_val_t{kLine})));
    if (mChannelCount > 0) std::memcpy(block.get(), ChannelsStart(), mChannelCount * sizeof(Channel));
    if (mLinkCount > 0)
        std::memcpy(block.get() + channelRoom * sizeof(Channel), LinksStart(), mLinkCount * sizeof(Link));
    mBlock = std::move(block);
    mChannelRoom = channelRoom;
    mLinkRoom = linkRoom;
}

void Pose::Write(Channel& channel, float value) {
    const float before = std::exchange(channel.shown, value);
    Object* target = channel.target.Get();
    if (!target) return;
    const bool ofGraphic = OfGraphic(channel.property);
    Graphic* graphic = ofGraphic ? static_cast<Graphic*>(target) : nullptr;
    Node* node = ofGraphic ? &graphic->GetNode() : static_cast<Node*>(target);
    if (channel.property == Frame) {
        // Noted when a track takes over, not when it is bound, so a picture set in the meantime is
        // the one put back.
        if (before == kAtRest) channel.restPicture = graphic->Sprite();
        return graphic->SetSprite(value == kAtRest ? channel.restPicture : mPictures[static_cast<size_t>(value)]);
    }
    const float found = ReadValue(*node, graphic, channel.property);
    // Other code has set a value, which becomes the new rest. With a rest x of 10 and a track
    // value of 3, 13 was written; if 20 is found now, a track value of 4 gives 24.
    if (found != channel.written) channel.rest = found;
    // Stored before the node is touched: SetActive may start another clip, whose new channels can
    // regrow the block and leave `channel` dangling.
    channel.written = Combine(channel.property, channel.rest, value);
    WriteValue(*node, graphic, channel.property, channel.written);
}

}  // namespace keld
