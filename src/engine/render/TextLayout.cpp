/*
 * Breaks a text into lines, finds the font size at which it fits its box, and places and draws its
 * glyphs. Paragraph measures everything once at size 1, so trying another size means only breaking
 * again at another width. The TextLayout constructor then scales the chosen lines to the box's
 * units. Draw works from those stored glyphs and picks atlas pixels to suit the current transform,
 * so a layout can be drawn at any scale.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/render/DrawList.h"
#include "engine/render/Fonts.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/LineBreaks.h"
#include "engine/render/RichText.h"

namespace keld {
namespace {

using Glyph = TextLayout::Glyph;

/// As fractions of the font size. Capitals stand in the middle of their line.
constexpr float kLineHeight = 1.15f;
constexpr float kCapitalHeight = 0.68f;
// Each try is 4% smaller: 36, 34.56, 33.18 and so on.
constexpr float kShrinkStep = 0.96f;
/// So that a text fits a box of its own preferred size despite rounding.
constexpr float kTolerance = 0.01f;

/// A text measured at size 1 and broken into lines.
class Paragraph {
public:
    // Glyphs from begin up to but not including end. Line feeds, and the spaces before a wrap,
    // belong to no line.
    struct Line {
        size_t begin, end;
        float width;
    };

    Paragraph(std::string_view text, const TextFormat& format)
        : mGlyphs(ParseRichText(text, format.richText)), mLineStep(kLineHeight * format.lineSpacing) {
        Fonts& fonts = Fonts::Instance();
        const Typeface typeface = format.font == Typeface::Current ? Fonts::Current() : format.font;
        for (size_t i = 0; i < mGlyphs.size(); ++i) {
            const char32_t character = mGlyphs[i].character;
            if (character == '\n') continue;
            // Kerning counts towards the second of a pair, so a line's width never depends on what follows it.
            const bool isKerned = !format.rightToLeft && i > 0 && mGlyphs[i - 1].character != '\n';
            mGlyphs[i].face = fonts.FaceOf(character, typeface);
            // Until the glyph is placed, position.x holds its kerning, which is also part of the
            // advance.
            mGlyphs[i].position.x = isKerned ? fonts.Kerning(mGlyphs[i - 1].character, character, typeface) : 0;
            mGlyphs[i].advance = mGlyphs[i].position.x + fonts.Advance(character, typeface);
        }
        mChances = BreakChances(mGlyphs, typeface == Typeface::Japanese);
    }

    // Fills each line greedily. It starts afresh on every call, so it can be repeated with other
    // widths.
    void Break(float maxWidth) {
        mLines.clear();
        mSplitsAWord = false;
        // Where the line could last have ended between words, and where inside a word.
        size_t begin = 0, betweenWords = 0, insideAWord = 0;
        float width = 0;
        for (size_t i = 0; i < mGlyphs.size(); ++i) {
            const Glyph& glyph = mGlyphs[i];
            if (glyph.character == '\n') {
                AddLine(begin, i);
                begin = i + 1;
                width = 0;
                continue;
            }
            // A space never starts a new line; it may hang over the edge. Requiring i > begin
            // leaves at least one glyph on each line, even in a box narrower than a letter.
            if (i > begin && glyph.character != ' ') {
                if (mChances[i] == BreakChance::BetweenWords) betweenWords = i;
                if (mChances[i] != BreakChance::Never) insideAWord = i;
                if (width + glyph.advance > maxWidth) {
                    mSplitsAWord |= betweenWords <= begin;
                    // A chance at or before begin is left from an earlier line and does not count.
                    // With no chance at all, the line ends right before this glyph.
                    const size_t next = betweenWords > begin ? betweenWords : insideAWord > begin ? insideAWord : i;
                    AddLine(begin, WithoutTrailingSpaces(begin, next));
                    begin = next;
                    // The glyphs from the break up to i have been passed already and move to the
                    // new line: with a break at 6 and i at 9, glyphs 6 to 8 are its width so far.
                    width = WidthOf(begin, i);
                }
            }
            width += glyph.advance;
        }
        // A text that ends in a line feed gets an empty last line; an empty text has no lines.
        if (!mGlyphs.empty()) AddLine(begin, mGlyphs.size());
    }

    Vec2 Size() const {
        if (mLines.empty()) return {0, 0};
        // The first line takes the full line height and each further one a step: at lineSpacing 2,
        // three lines are 1.15 + 2 * 2.3 = 5.75 high.
        return {std::ranges::max(mLines, {}, &Line::width).width, kLineHeight + mLineStep * (mLines.size() - 1)};
    }

    bool SplitsAWord() const { return mSplitsAWord; }
    float LineStep() const { return mLineStep; }
    const std::vector<Line>& Lines() const { return mLines; }
    const std::vector<Glyph>& Glyphs() const { return mGlyphs; }

private:
    void AddLine(size_t begin, size_t end) { mLines.push_back({begin, end, WidthOf(begin, end)}); }

    size_t WithoutTrailingSpaces(size_t begin, size_t end) const {
        while (end > begin && mGlyphs[end - 1].character == ' ') --end;
        return end;
    }

    float WidthOf(size_t begin, size_t end) const {
        float width = 0;
        for (size_t i = begin; i < end; ++i) width += mGlyphs[i].advance;
        return width;
    }

    std::vector<Glyph> mGlyphs;
    /// Whether a line may end before each glyph.
    std::vector<BreakChance> mChances;
    std::vector<Line> mLines;
    float mLineStep;
    bool mSplitsAWord = false;
};

float WrapWidth(const TextFormat& format, float boxWidth, float fontSize) {
    // Converts the box to the units of size 1: a width of 360 at size 36 leaves about 10. Without
    // wrapping, only line feeds end a line.
    return format.wrap && boxWidth > 0 ? (boxWidth + kTolerance) / fontSize : INFINITY;
}

/// Breaks the paragraph at the largest allowed size at which it fits, and gives that size. A single line may
/// be as high as the box, since its leading is empty.
float ShrinkToFit(Paragraph& paragraph, const TextFormat& format, Vec2 box) {
    // The clamp makes sure that the smallest size itself is tried: from 36 with a minimum of 35,
    // the second try is 35, not 34.56. That try is also the last, whether it fits or not.
    for (float size = format.size;; size = std::max(format.minSize, size * kShrinkStep)) {
        paragraph.Break(WrapWidth(format, box.x, size));
        const Vec2 needed = paragraph.Size() * size;
        const float height = paragraph.Lines().size() == 1 ? size : needed.y;
        const bool fits = needed.x <= box.x + kTolerance && height <= box.y + kTolerance && !paragraph.SplitsAWord();
        if (fits || format.minSize <= 0 || size <= format.minSize) return size;
    }
}

/// The share of the spare room that lies before a text aligned to the start, the middle or the end.
template <class Alignment>
float ShareBefore(Alignment alignment) {
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const TextFormat& format, Vec2 boxSize) {
    Paragraph paragraph(text, format);
    mFontSize = ShrinkToFit(paragraph, format, boxSize);
    mSize = paragraph.Size() * mFontSize;
    mLineCount = static_cast<int>(paragraph.Lines().size());
    mSplitsAWord = paragraph.SplitsAWord();

    const float lineHeight = kLineHeight * mFontSize;
    // Negative when the text is higher than the box; a middle alignment then overflows equally
    // above and below. In a box of no size, a single line is centred on the origin.
    const float spareHeight = boxSize.y - std::max(mSize.y, lineHeight);
    float middle = boxSize.y - spareHeight * ShareBefore(format.vertical) - lineHeight / 2;
    // Stands for an empty text, where the loop below does not run; otherwise each line overwrites
    // it and the last one counts.
    mEnd = {boxSize.x * ShareBefore(format.horizontal), middle};
    for (const Paragraph::Line& line : paragraph.Lines()) {
        const float width = line.width * mFontSize;
        const float left = (boxSize.x - width) * ShareBefore(format.horizontal);
        float pen = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            Glyph& glyph = mGlyphs.emplace_back(paragraph.Glyphs()[i]);
            glyph.advance *= mFontSize;
            // From right to left the pen counts from the line's right edge, and the glyph's own
            // width is taken off to reach its left side. No kerning is added there, since that
            // direction has none.
            glyph.position = {
                left + (format.rightToLeft ? width - pen - glyph.advance : pen + glyph.position.x * mFontSize),
                middle - kCapitalHeight * mFontSize / 2};
            pen += glyph.advance;
        }
        mEnd = {format.rightToLeft ? left : left + width, middle};
        middle -= paragraph.LineStep() * mFontSize;
    }
}

Vec2 TextLayout::PreferredSize(std::string_view text, const TextFormat& format, float maxWidth) {
    Paragraph paragraph(text, format);
    paragraph.Break(WrapWidth(format, maxWidth, format.size));
    return paragraph.Size() * format.size;
}

const std::string* TextLayout::LinkAt(Vec2 point) const {
    // A glyph's position is on its baseline, but its line reaches lower. Raising the point by that
    // part, (1.15 - 0.68) / 2 = 0.235 of the size, lets the cell start at the baseline.
    const Vec2 belowBaseline(0, (kLineHeight - kCapitalHeight) * mFontSize / 2);
    for (const Glyph& glyph : mGlyphs) {
        const Rect cell{glyph.position.x, glyph.position.y, glyph.advance, kLineHeight * mFontSize};
        if (glyph.link && cell.Contains(point + belowBaseline)) return glyph.link.get();
    }
    return nullptr;
}

void TextLayout::Draw(DrawList& list, Vec2 origin, const Affine& toScreen, const TextPaint& paint) const {
    // The longer axis decides, so a text stretched in one direction gets enough pixels for it.
    const float pixels = mFontSize * std::max(toScreen.xAxis.Length(), toScreen.yAxis.Length()) * list.PixelsPerUnit();
    // The negated form also stops a size that is not a number, before it is used to pick atlas
    // pixels.
    if (mGlyphs.empty() || !(paint.color.a > 0 && pixels >= 1)) return;
    const int pixelSize = GlyphAtlas::SizeFor(pixels);
    // Layout units per atlas pixel: a size of 36 drawn from 48 pixel glyphs gives 0.75.
    const float unit = mFontSize / pixelSize;

    const auto drawPass = [&](float outline, float drop, const auto& colorOf) {
        for (const Glyph& glyph : mGlyphs) {
            const Vec2 pen = origin + glyph.position;
            const GlyphAtlas::Entry& ink = GlyphAtlas::Instance().Find(glyph.face, glyph.character, pixelSize,
                                                                       outline * pixelSize, drop * pixelSize);
            if (!ink.page) continue;
            const Rect rect{pen.x + ink.rect.x * unit, pen.y + ink.rect.y * unit, ink.rect.width * unit,
                            ink.rect.height * unit};
            Color color = colorOf(glyph);
            color.a *= paint.color.a * (glyph.color ? glyph.color->a : 1);
            list.DrawTexture(*ink.page, ink.uv, rect, toScreen, color);
        }
    };
    // Outlines overlap each other and lie under the letters, so they fade faster to keep a fading text light.
    Color rim = paint.outlineColor;
    // drawPass multiplies by the same alpha again, so a text at 0.5 has its rim at 0.25.
    rim.a *= paint.color.a;
    // The whole rim goes first, so that no glyph's outline covers the letter next to it.
    if (paint.outline > 0 || paint.shadow > 0) drawPass(paint.outline, paint.shadow, [&](const Glyph&) { return rim; });
    drawPass(0, 0, [&](const Glyph& glyph) {
        const Color color = glyph.color.value_or(paint.color);
        // Alpha is 1 here because drawPass applies those of the paint and the tag.
        return Color{color.r, color.g, color.b, 1};
    });
}

}  // namespace keld
