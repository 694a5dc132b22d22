/*
 * Tells in words why a label's text does not fit where it is shown, or returns an empty string.
 * `TextFitFault` reports only the first fault it meets, going from the label's own box to the clip
 * and the screen, and last to the characters that the fonts lack. It compares sizes in the label's
 * coordinates and edges in the screen's.
 */
#include "engine/ui/LabelFit.h"

#include "engine/core/Text.h"
#include "engine/render/Fonts.h"
#include "engine/render/Screen.h"
#include "engine/ui/ScrollView.h"

namespace keld {
namespace {

/// Rounding of layout and of the screen transform.
constexpr float kTolerance = 0.5f;

// The share of the spare room that goes before the text: 0, 0.5 or 1 for choices 0, 1 and 2.
template <class Alignment>
float ShareBefore(Alignment alignment) {
    return static_cast<float>(alignment) / 2;
}

/// Where the lines lie in the label's own coordinates; the empty leading of a single line left out.
Rect InkedPart(const Label& label, float height) {
    const Rect box = label.GetRect().LocalRect();
    const Vec2 size = label.Lines().Size();
    const float left = box.x + (box.width - size.x) * ShareBefore(label.Format().horizontal);
    const float top = box.Max().y - (box.height - size.y) * ShareBefore(label.Format().vertical);
    return {left, top - (size.y + height) / 2, size.x, height};
}

// The inner rectangle may stick out by up to `kTolerance` at each side.
bool Contains(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - kTolerance && inner.y >= outer.y - kTolerance &&
           inner.Max().x <= outer.Max().x + kTolerance && inner.Max().y <= outer.Max().y + kTolerance;
}

// Gives each missing character with a space before it, as " U+00E9", so that it can follow "no
// font has" directly. A repeated character is listed again.
std::string MissingCharacters(const Label& label) {
    const Typeface typeface = label.Format().font == Typeface::Current ? Fonts::Current() : label.Format().font;
    std::string missing;
    for (const TextLayout::Glyph& glyph : label.Lines().Glyphs()) {
        if (glyph.character > ' ' && !Fonts::Instance().Has(glyph.character, typeface)) {
            missing += fmt::format(" U+{:04X}", static_cast<uint32_t>(glyph.character));
        }
    }
    return missing;
}

}  // namespace

std::string TextFitFault(const Label& label, const ShownRect& shown) {
    const TextLayout& lines = label.Lines();
    const Rect box = label.GetRect().LocalRect();
    const Vec2 size = lines.Size();
    // A single line counts without its leading: 48 high at a font size of 40, it needs only 40.
    const float height = lines.LineCount() == 1 ? std::min(size.y, lines.FontSize()) : size.y;
    if (size.x > box.width + kTolerance || height > box.height + kTolerance) {
        return fmt::format("its text needs {:.0f} x {:.0f} in a box of {:.0f} x {:.0f}", size.x, height, box.width,
                           box.height);
    }
    if (lines.SplitsAWord()) return "a word of it is broken inside, for want of room";
    // A label whose own size is below the readable limit is held to that size instead, so it is
    // reported only if it shrinks further.
    if (lines.FontSize() < std::min(kSmallestReadableSize, label.Format().size) - 0.01f) {
        return fmt::format("it shrinks to {:.1f}, below {:.0f}", lines.FontSize(), kSmallestReadableSize);
    }
    const Rect inked = shown.worldToScreen.Apply(label.GetNode().WorldMatrix().Apply(InkedPart(label, height)));
    const Rect screen{0, 0, Screen::kWidth, Screen::kHeight};
    // Text in a scroll view is let off both edge checks, since scrolling can bring it into view.
    const bool scrolls = label.GetNode().GetInParents<ScrollView>() != nullptr;
    if (!scrolls && (!Contains(shown.clip, inked) || !Contains(screen, inked))) {
        return "it is cut off at the edge of what shows it";
    }
    // A box that reaches past the edge cuts off the text that a longer translation or a larger number would need.
    if (!scrolls && !Contains(screen, shown.ScreenRect())) return "its box lies partly outside the screen";
    const std::string missing = MissingCharacters(label);
    return missing.empty() ? "" : "no font has" + missing;
}

// The test for a label comes first, as the later ones read from it. Any alpha above 0 counts here,
// even one too faint for `VisibleUi` to give the text.
bool IsReadable(const ShownRect& shown) {
    const Label* label = shown.rect->GetNode().Get<Label>();
    return label && label->IsRunning() && !label->Text().empty() && label->GetColor().a > 0 && shown.IsSeen();
}

}  // namespace keld
