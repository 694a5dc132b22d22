/*
 * Samples a track at a moment of its clip, and lets handles share parsed clip texts. Load looks a
 * path up in one map of a global cache and passes the text of a new file to Parse, which finds or
 * fills the entry for that text in a second map. A file and an inline text that are equal thus
 * share one Content.
 */
#include "engine/animation/AnimationClip.h"

#include <unordered_map>

#include "engine/animation/ClipParser.h"
#include "engine/assets/AssetFiles.h"
#include "engine/core/Global.h"

namespace keld {

float AnimationTrack::Sample(float progress) const {
    float time = progress * repeats + shift;
    // Wraps to above 0 and up to 1: 1.25 becomes 0.25, but 2 becomes 1, so a repeated track ends
    // the clip on its last key and not on its first.
    if (time > 1) time -= std::ceil(time) - 1;
    size_t next = 0;
    while (next < keys.size() && keys[next].time <= time) ++next;
    if (next == 0) return keys.front().value;
    const Key& from = keys[next - 1];
    if (stepped || next == keys.size()) return from.value;
    // The loop stopped at a key later than `time`, so the division below is never by zero.
    const Key& to = keys[next];
    return Lerp(from.value, to.value, Evaluate(ease, (time - from.time) / (to.time - from.time)));
}

struct ClipSet::Content {
    std::string text;
    std::vector<AnimationClip> clips;
};

struct ClipSet::Cache {
    std::unordered_map<std::string, ClipSet> byText, byPath;
};

ClipSet ClipSet::Parse(const std::string& text, SourcePlace place) {
    ClipSet& set = Global<Cache>().byText[text];
    // A parse that throws leaves the entry empty, and the next call tries again.
    if (!set.mContent) set.mContent = std::make_shared<Content>(Content{text, ParseClips(text, place)});
    return set;
}

ClipSet ClipSet::Load(const std::string& path, SourcePlace askedAt) {
    ClipSet& set = Global<Cache>().byPath[path];
    if (set.mContent) return set;
    const auto text = AssetFiles::ReadText(path);
    if (!text) throw DataError(askedAt, "no clip library \"" + path + "\"");
    return set = Parse(*text, {SourcePlace::Intern(path), 1});
}

const std::vector<AnimationClip>& ClipSet::Clips() const {
    static const std::vector<AnimationClip> kNone;
    return mContent ? mContent->clips : kNone;
}

const std::string& ClipSet::Text() const {
    static const std::string kNone;
    return mContent ? mContent->text : kNone;
}

void Codec<ClipSet>::Read(ClipSet& value, const Data& data, ReadContext&) {
    value = ClipSet::Parse(data.AsText(), data.place);
}

Data Codec<ClipSet>::Write(const ClipSet& value) { return Data::OfText(value.Text()); }

}  // namespace keld
