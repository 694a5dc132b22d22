/*
 * Turns clip text into AnimationClips. ParseClips cuts the text into statements and gives each to
 * a LineParser of its own, which either appends a clip from a header or adds tracks to the last
 * clip in the list. A track statement gives up its options first, then its keys are read, and then
 * missing key times are filled in. The first mistake throws, and no clips are returned.
 */
#include "engine/animation/ClipParser.h"

#include <algorithm>
#include <map>

#include "engine/core/Text.h"
#include "engine/render/Picture.h"

namespace keld {
namespace {

using Words = std::vector<std::string>;
using enum TrackProperty;

// Marks a key written without a time. Written times are checked to lie from 0 to 1, so none can
// equal it.
constexpr float kUntimed = -1;
constexpr float kPercent = 100;

/// The tracks that each property word stands for.
const std::map<std::string, std::vector<TrackProperty>> kProperties = {{"x", {X}},
                                                                       {"y", {Y}},
                                                                       {"pos", {X, Y}},
                                                                       {"rot", {Rotation}},
                                                                       {"sx", {ScaleX}},
                                                                       {"sy", {ScaleY}},
                                                                       {"scale", {ScaleX, ScaleY}},
                                                                       {"alpha", {Alpha}},
                                                                       {"tint", {Red, Green, Blue}},
                                                                       {"show", {Shown}},
                                                                       {"picture", {Frame}}};

/// Reads one line of a clip text.
class LineParser {
public:
    LineParser(Words words, SourcePlace place) : mWords(std::move(words)), mPlace(place) {}

    void AddTo(std::vector<AnimationClip>& clips) {
        if (mWords.size() < 3) Fail("expected \"clip NAME SECONDS\" or \"NODE PROPERTY VALUES\"");
        if (mWords[0] == "clip") return clips.push_back(ReadHeader());
        if (clips.empty()) Fail("a track needs a \"clip\" line above it");
        ReadTracks(clips.back());
    }

private:
    [[noreturn]] void Fail(const std::string& message) const { throw DataError(mPlace, message); }

    template <class T>
    T Read(const std::string& word) const {
        T value{};
        FromData(value, Data::OfText(word, mPlace));
        return value;
    }

    AnimationClip ReadHeader() const {
        AnimationClip clip{.name = mWords[1], .length = Read<float>(mWords[2])};
        // Put as a negation so that NaN is refused too.
        if (!(clip.length > 0)) Fail("a clip must last longer than 0 seconds");
        for (size_t i = 3; i < mWords.size(); ++i) {
            const std::string& option = mWords[i];
            // An option that needs an argument but is the last word falls through to the error
            // below.
            const bool hasArgument = i + 1 < mWords.size();
            if (option == "loop") {
                clip.loop = true;
            } else if (option == "hold") {
                clip.hold = true;
            } else if (option == "while" && hasArgument) {
                clip.condition = mWords[++i];
            } else if (option == "then" && hasArgument) {
                clip.next = mWords[++i];
            } else if (option == "blend" && hasArgument) {
                clip.blend = Read<float>(mWords[++i]);
            } else {
                Fail("unknown or incomplete clip option \"" + option + "\"");
            }
        }
        return clip;
    }

    void ReadTracks(AnimationClip& clip) {
        const auto properties = kProperties.find(mWords[1]);
        if (properties == kProperties.end()) Fail("unknown property \"" + mWords[1] + "\"");
        AnimationTrack common{.targets = SplitText(mWords[0], ','), .place = mPlace};
        // Relies on Shown and Frame being the last properties of the enum. Options are then taken
        // from the end of the statement, but three words stay, so there is at least one key.
        common.stepped = properties->second.front() >= Shown;
        while (mWords.size() > 3 && ReadOption(mWords.back(), common)) mWords.pop_back();

        for (TrackProperty property : properties->second) {
            // Each property copies the options and reads the same words again, so `pos` makes an X
            // track and a Y track.
            AnimationTrack& track = clip.tracks.emplace_back(common);
            track.property = property;
            for (size_t i = 2; i < mWords.size(); ++i) ReadKey(mWords[i], track);
            SpreadUntimedKeys(track);
            // Equal times pass and make a jump, as Sample goes on from the last key at a given
            // time.
            if (!std::ranges::is_sorted(track.keys, {}, &AnimationTrack::Key::time)) Fail("key times must not fall");
        }
    }

    // Words are offered from last to first, so of two easings the one further left wins. `*2` runs
    // the keys twice in a clip, and `@25` starts them a quarter of the way in.
    bool ReadOption(const std::string& word, AnimationTrack& track) const {
        if (const auto ease = NamesOfEnum(Ease()).ValueOf(word)) {
            track.ease = static_cast<Ease>(*ease);
        } else if (word == "Step") {
            track.stepped = true;
        } else if (word.starts_with('*')) {
            track.repeats = Read<float>(word.substr(1));
        } else if (word.starts_with('@')) {
            track.shift = Read<float>(word.substr(1)) / kPercent;
        } else {
            return false;
        }
        return true;
    }

    void ReadKey(const std::string& word, AnimationTrack& track) const {
        const size_t colon = word.find(':');
        const bool timed = colon != word.npos;
        // `25:3` is the value 3 at time 0.25.
        const float time = timed ? Read<float>(word.substr(0, colon)) / kPercent : kUntimed;
        if (timed && !(time >= 0 && time <= 1)) Fail("a key time is a percentage, from 0 to 100");
        track.keys.push_back({time, ReadValue(timed ? word.substr(colon + 1) : word, track)});
    }

    float ReadValue(const std::string& word, AnimationTrack& track) const {
        switch (track.property) {
            case X:
            case ScaleX: return Read<Vec2>(word).x;
            case Y:
            case ScaleY: return Read<Vec2>(word).y;
            case Red: return Read<Color>(word).r;
            case Green: return Read<Color>(word).g;
            case Blue: return Read<Color>(word).b;
            case Frame:
                // A name without a slash cannot be checked yet, as Pose completes it with the
                // folder of the graphic's own picture. The key's value is the name's index in
                // `pictures`.
                if (word.find('/') != word.npos && !Picture::Find(word)) Fail("no picture \"" + word + "\"");
                track.pictures.push_back(word);
                return static_cast<float>(track.pictures.size() - 1);
            default: return Read<float>(word);
        }
    }

    /// Keys without a time lie evenly between their timed neighbours. The last key of a stepped track gets a share too.
    static void SpreadUntimedKeys(AnimationTrack& track) {
        auto& keys = track.keys;
        if (keys.front().time == kUntimed) keys.front().time = 0;
        // A stepped key lasts until the next one, so a last key at 1 would have no time of its
        // own. The copy at the end gives it some: three untimed keys land on 0, 1/3 and 2/3, while
        // an unstepped track has them at 0, 0.5 and 1.
        if (track.stepped) keys.push_back({1, keys.back().value});
        if (keys.back().time == kUntimed) keys.back().time = 1;
        // Both ends have times by now, so every gap gets closed. With times 0, 0.4, none and 1,
        // the third key gets 0.7.
        for (size_t from = 0, to = 1; to < keys.size(); ++to) {
            if (keys[to].time == kUntimed) continue;
            for (size_t i = from + 1; i < to; ++i) {
                keys[i].time = Lerp(keys[from].time, keys[to].time, static_cast<float>(i - from) / (to - from));
            }
            from = to;
        }
    }

    Words mWords;
    SourcePlace mPlace;
};

}  // namespace

std::vector<AnimationClip> ParseClips(std::string_view text, SourcePlace place) {
    std::vector<AnimationClip> clips;
    for (const std::string& line : SplitText(text, '\n')) {
        // The comment is cut off before the split, so a semicolon inside it starts no statement.
        // Statements on one line share its number.
        for (const std::string& statement : SplitText(line.substr(0, line.find("//")), ';')) {
            if (Words words = SplitWords(statement); !words.empty()) LineParser(std::move(words), place).AddTo(clips);
        }
        ++place.line;
    }
    return clips;
}

}  // namespace keld
