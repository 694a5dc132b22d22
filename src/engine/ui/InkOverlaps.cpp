#include "engine/ui/InkOverlaps.h"

#include <algorithm>
#include <map>

#include "engine/core/Global.h"
#include "engine/core/Text.h"
#include "engine/render/Fonts.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LabelFit.h"
#include "engine/ui/PictureCover.h"

namespace keld {
namespace {

/// The size that the ink of a character is measured at, as a fraction of which it is kept.
constexpr int kProbePixels = 64;
/// Letters that only touch, through rounding, do not run into each other.
constexpr float kTouching = 1;
/// A picture fainter than this lets the text beneath it be read, as through the shade over a locked or unavailable
/// cell.
constexpr float kOpaque = 0.7f;
/// A letter that a picture hides less of than this is only touched by its edge.
constexpr float kHiddenShare = 0.03f;
/// A picture that reaches no further than this into the box of a letter's ink only grazes the letter's edge.
constexpr float kGrazing = 2;
/// A text that lies this much on a picture is laid on it on purpose, as a count on the corner of its icon.
constexpr float kLaidOnShare = 0.5f;

/// The ink of each character, as a fraction of the font size from the pen on the baseline, y up.
struct InkCache {
    std::map<std::pair<uint8_t, char32_t>, Rect> inks;

    const Rect& Of(uint8_t face, char32_t character) {
        const auto [found, isNew] = inks.try_emplace({face, character});
        if (isNew) {
            const GlyphImage image = Fonts::Instance().Render(face, character, kProbePixels);
            constexpr float kUnit = 1.f / kProbePixels;
            found->second = {image.left * kUnit, (image.top - image.height) * kUnit, image.width * kUnit,
                             image.height * kUnit};
        }
        return found->second;
    }
};

/// The ink of a shown label: a rectangle on the screen for each letter, cut to what its clip lets through.
struct Inked {
    const Label* label;
    const Canvas* canvas;
    /// Its place in drawing order.
    size_t order;
    std::vector<Rect> letters;
    Rect bounds{};
};

Inked InkOf(const ShownRect& shown, size_t order) {
    const Label& label = *shown.rect->GetNode().Get<Label>();
    Inked inked{&label, label.GetNode().GetInParents<Canvas>(), order, {}, {}};
    const TextLayout& lines = label.Lines();
    const Affine toScreen = shown.worldToScreen * label.GetNode().WorldMatrix();
    const Vec2 origin = label.GetRect().LocalRect().Min();
    for (const TextLayout::Glyph& glyph : lines.Glyphs()) {
        if (glyph.character <= ' ') continue;
        const Rect ink = Global<InkCache>().Of(glyph.face, glyph.character);
        const Vec2 pen = origin + glyph.position;
        const float size = lines.FontSize();
        const Rect local{pen.x + ink.x * size, pen.y + ink.y * size, ink.width * size, ink.height * size};
        const Rect seen = toScreen.Apply(local).Intersection(shown.clip);
        if (seen.width <= 0 || seen.height <= 0) continue;
        inked.bounds = inked.letters.empty() ? seen : inked.bounds.Union(seen);
        inked.letters.push_back(seen);
    }
    return inked;
}

bool RunInto(const Rect& a, const Rect& b) {
    const Rect shared = a.Intersection(b);
    return shared.width > kTouching && shared.height > kTouching;
}

bool Covers(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

/// Whether a picture drawn after the first text and before the second hides the first where they meet, as a dialog
/// does that opens over another.
bool LieOnOneLayer(const std::vector<ShownRect>& shown, const Inked& under, const Inked& over, const Rect& shared) {
    if (under.canvas != over.canvas) return false;
    for (size_t i = under.order + 1; i < over.order; ++i) {
        const Image* picture = shown[i].rect->GetNode().Get<Image>();
        const bool hides = picture && picture->IsRunning() && picture->GetColor().a > 0 && shown[i].IsSeen();
        if (hides && Covers(shown[i].ScreenRect().Intersection(shown[i].clip), shared)) return false;
    }
    return true;
}

bool RunInto(const std::vector<ShownRect>& shown, const Inked& under, const Inked& over) {
    if (!RunInto(under.bounds, over.bounds)) return false;
    for (const Rect& letter : under.letters) {
        for (const Rect& other : over.letters) {
            if (RunInto(letter, other) && LieOnOneLayer(shown, under, over, letter.Intersection(other))) return true;
        }
    }
    return false;
}

std::string Named(const Label& label) { return fmt::format("{} \"{}\"", label.GetNode().Path(), label.Text()); }

/// The rectangle less `by` at each side, but no more than a quarter of it.
Rect Inset(const Rect& rect, float by) {
    const float x = std::min(by, rect.width / 4), y = std::min(by, rect.height / 4);
    return {rect.x + x, rect.y + y, rect.width - 2 * x, rect.height - 2 * y};
}

/// A picture that may hide texts drawn before it, and its place in drawing order.
struct Drawn {
    PictureCover cover;
    const Canvas* canvas;
    size_t order;
    /// It covers the whole screen, as the backdrop of a dialog does: what lies beneath belongs to another layer.
    bool isBackdrop;
};

/// The first picture drawn over the text that hides some of its letters, on the text's own layer; else null.
const Drawn* PictureOver(const Inked& text, const std::vector<Drawn>& pictures) {
    for (const Drawn& picture : pictures) {
        if (picture.order < text.order || picture.canvas != text.canvas) continue;
        if (picture.isBackdrop) return nullptr;
        if (!RunInto(text.bounds, picture.cover.Bounds())) continue;
        for (const Rect& letter : text.letters) {
            if (picture.cover.HiddenShare(Inset(letter, kGrazing), kOpaque) > kHiddenShare) return &picture;
        }
    }
    return nullptr;
}

bool IsWithin(float value, float low, float high) { return value >= low && value <= high; }

/// Whether a picture stands beside the text in its row, rather than behind it as its background, under it as the icon
/// whose corner a count or level is laid on, or above or below it as the icon that a caption names: it holds less than
/// half of the text's ink, and its middle lies to the left or right of that ink, within the height of it.
bool StandsBeside(const Rect& picture, const Rect& text) {
    const Rect shared = picture.Intersection(text);
    if (shared.width * shared.height >= kLaidOnShare * text.width * text.height) return false;
    const Vec2 middle = picture.Center();
    if (IsWithin(middle.x, text.x, text.Max().x)) return false;
    return IsWithin(middle.y, text.y, text.Max().y);
}

/// Whether a picture drawn between the two hides all of an area, as a badge laid over an icon under its count.
bool HiddenBetween(const std::vector<Drawn>& pictures, size_t after, size_t before, const Rect& area) {
    return std::ranges::any_of(pictures, [&](const Drawn& between) {
        return between.order > after && between.order < before && Covers(between.cover.Bounds(), area);
    });
}

/// A picture drawn before the text on its layer, beside it in its row, whose pixels some of its letters run into, as a
/// figure too wide for its capsule does into the icon at the capsule's end; else null.
const Drawn* PictureBeside(const Inked& text, const std::vector<Drawn>& pictures) {
    const Drawn* found = nullptr;
    for (const Drawn& picture : pictures) {
        if (picture.order >= text.order) break;
        if (picture.canvas != text.canvas) continue;
        // A backdrop begins a new layer: what was drawn before it is no neighbour of the text.
        if (picture.isBackdrop) found = nullptr;
        if (picture.isBackdrop || !RunInto(text.bounds, picture.cover.Bounds())) continue;
        const bool isBehind = text.label->GetNode().IsUnder(picture.cover.GetImage().GetNode());
        if (isBehind || !StandsBeside(picture.cover.Bounds(), text.bounds)) continue;
        for (const Rect& letter : text.letters) {
            const Rect inner = Inset(letter, kGrazing);
            if (picture.cover.HiddenShare(inner, kOpaque) <= kHiddenShare) continue;
            if (HiddenBetween(pictures, picture.order, text.order, inner)) continue;
            found = &picture;
            break;
        }
    }
    return found;
}

}  // namespace

std::string InkOverlaps(const std::vector<ShownRect>& shown) {
    std::vector<Inked> inked;
    std::vector<Drawn> pictures;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (IsReadable(shown[i])) inked.push_back(InkOf(shown[i], i));
        if (const auto cover = PictureCover::Of(shown[i])) {
            const bool isBackdrop = Covers(cover->Bounds(), Screen::Bounds());
            pictures.push_back({*cover, cover->GetImage().GetNode().GetInParents<Canvas>(), i, isBackdrop});
        }
    }
    std::string overlaps;
    for (size_t i = 0; i < inked.size(); ++i) {
        for (size_t j = i + 1; j < inked.size(); ++j) {
            if (!RunInto(shown, inked[i], inked[j])) continue;
            overlaps += fmt::format("\n  {} runs into {}", Named(*inked[i].label), Named(*inked[j].label));
        }
        if (const Drawn* picture = PictureOver(inked[i], pictures)) {
            overlaps += fmt::format("\n  {} lies under the picture {}", Named(*inked[i].label),
                                    picture->cover.GetImage().GetNode().Path());
        }
        if (const Drawn* picture = PictureBeside(inked[i], pictures)) {
            overlaps += fmt::format("\n  {} runs into the picture {} beside it", Named(*inked[i].label),
                                    picture->cover.GetImage().GetNode().Path());
        }
    }
    return overlaps;
}

}  // namespace keld
