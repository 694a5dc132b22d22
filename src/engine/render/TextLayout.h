#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/render/Fonts.h"

namespace keld {

class DrawList;

enum class HorizontalAlign { Left, Center, Right };
DESCRIBE_ENUM(HorizontalAlign, Left, Center, Right)

enum class VerticalAlign { Top, Middle, Bottom };
DESCRIBE_ENUM(VerticalAlign, Top, Middle, Bottom)

/// What decides where the characters of a text go. Sizes are in the caller's local units.
struct TextFormat {
    float size = 36;
    /// When above 0, a text that overflows its box shrinks until it fits, but not below this size.
    float minSize = 0;
    bool wrap = true;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    /// Multiplies the usual distance between lines.
    float lineSpacing = 1;
    /// Whether <color=#RRGGBB[AA]>, <link=ID> and their closing tags are obeyed. Any other tag is always plain text.
    bool richText = true;
    /// Runs each line from right to left.
    bool rightToLeft = false;
    Typeface font = Typeface::Current;

    bool operator==(const TextFormat&) const = default;
};

/// The colours of a text; changing them needs no new layout.
struct TextPaint {
    /// The width of the outline and the drop of its shadow that the game's look uses, as fractions of the size.
    static constexpr float kUsualOutline = 0.11f;
    static constexpr float kUsualShadow = 0.07f;

    /// Its alpha also fades the outline and the characters coloured by tags.
    Color color{1, 1, 1, 1};
    Color outlineColor{0x2A / 255.f, 0x1B / 255.f, 0x3D / 255.f, 1};
    /// Width of the round outline as a fraction of the size; 0 for none.
    float outline = 0;
    /// How far a second copy of the outline hangs below, as a fraction of the size.
    float shadow = 0;
};

/// A UTF-8 text broken into lines and placed in a box. Keep it until the text, format or box size changes.
/// It needs no window.
class TextLayout {
public:
    /// A character on its baseline, measured from the bottom left of the box.
    struct Glyph {
        char32_t character = 0;
        /// The font that draws it (`Fonts::FaceOf`).
        uint8_t face = 0;
        Vec2 position{};
        float advance = 0;
        std::optional<Color> color;
        /// The id of the link that the character belongs to; null outside one.
        std::shared_ptr<const std::string> link;
    };

    TextLayout() = default;
    TextLayout(std::string_view text, const TextFormat& format, Vec2 boxSize);

    /// The size that the text wants at `format.size`, wrapped to `maxWidth` when that is above 0 and the format wraps.
    static Vec2 PreferredSize(std::string_view text, const TextFormat& format, float maxWidth = 0);

    /// Draws with the bottom left of the box at the local point `origin`.
    void Draw(DrawList& list, Vec2 origin, const Affine& toScreen, const TextPaint& paint) const;

    /// The width of the longest line and the height of all lines; may exceed the box.
    Vec2 Size() const { return mSize; }
    /// The font size after shrinking.
    float FontSize() const { return mFontSize; }
    int LineCount() const { return mLineCount; }
    /// Whether a word had to be broken inside, because it is wider than the box even at the smallest size.
    bool SplitsAWord() const { return mSplitsAWord; }
    /// Where a caret after the last character stands: the middle of its height, from the bottom left of the box.
    Vec2 EndPosition() const { return mEnd; }
    const std::vector<Glyph>& Glyphs() const { return mGlyphs; }
    /// The id of the link at a point that is measured from the bottom left of the box; null where there is none.
    const std::string* LinkAt(Vec2 point) const;

private:
    std::vector<Glyph> mGlyphs;
    Vec2 mSize{};
    Vec2 mEnd{};
    float mFontSize = 0;
    int mLineCount = 0;
    bool mSplitsAWord = false;
};

}  // namespace keld
