/*
 * Lays out short texts and checks the glyphs that result: where lines break, which size is chosen
 * between size and minSize, and which colour, position and face a glyph gets. Many box widths are
 * measured with PreferredSize from a sample text, so the expected breaks do not depend on the
 * exact widths of the fonts. The last tests ask Fonts directly which face serves a character and
 * compare the rendered coverage.
 */
#include "engine/render/TextLayout.h"

#include "engine/render/Fonts.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

using TextLayoutTest = EngineTest;

/// The characters in reading order, with "|" where a new line starts.
std::u32string Lines(const TextLayout& layout) {
    std::u32string text;
    const auto& glyphs = layout.Glyphs();
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // Exact comparison is enough, as the glyphs of one line share the same y.
        if (i > 0 && glyphs[i].position.y != glyphs[i - 1].position.y) text += U'|';
        text += glyphs[i].character;
    }
    return text;
}

TEST_F(TextLayoutTest, BreaksLinesWhereAReaderWould) {
    const struct {
        const char* text;
        const char* asWideAs;
        const char32_t* lines;
    } cases[] = {
        {"one two three", "one two th", U"one two|three"},
        {"one two", "one two", U"one two"},
        {"a\r\nb", "wide enough", U"a|b"},
        {"mmmmm", "mmm", U"mmm|mm"},
        {"砖墙砖墙。好", "砖墙砖墙", U"砖墙砖|墙。好"},
        {"<number> <color=red>\xFF</color>", "<number> <color=red>mm</color>", U"<number> <color=red>\uFFFD</color>"},
    };
    for (const auto& [text, asWideAs, lines] : cases) {
        EXPECT_EQ(Lines(TextLayout(text, {}, {TextLayout::PreferredSize(asWideAs, {}).x, 500})), lines) << text;
    }
}

TEST_F(TextLayoutTest, ColourTagsNest) {
    const TextLayout layout("<color=#FF0000>a<color=#00FF0000>b</color>c</color>d", {}, {500, 100});
    ASSERT_EQ(Lines(layout), U"abcd");
    // With eight digits the last two are the alpha, here 0; the closing tag then brings back the
    // outer red, and after the outer one no colour is set.
    EXPECT_EQ(layout.Glyphs()[1].color, Color::Hex(0x00FF00, 0));
    EXPECT_EQ(layout.Glyphs()[2].color, Color::Hex(0xFF0000));
    EXPECT_FALSE(layout.Glyphs()[3].color);
}

TEST_F(TextLayoutTest, ShrinksRatherThanOverflowOrSplitAWord) {
    const TextFormat format{.size = 60, .minSize = 20};
    const TextLayout word("Continue", format, {150, 200});
    EXPECT_EQ(word.LineCount(), 1);
    // The size drops no further than it must: the word ends up 142 to 150 wide in a box of 150.
    EXPECT_NEAR(word.Size().x, 146, 4);

    const char* sentence = "Pull the bricks out of the wall to arm the hero";
    EXPECT_LE(TextLayout(sentence, format, {300, 100}).Size().y, 100);
    // The sentence cannot fit in this box, so the size stops at minSize.
    EXPECT_EQ(TextLayout(sentence, format, {30, 10}).FontSize(), 20);
    EXPECT_EQ(TextLayout(sentence, format, TextLayout::PreferredSize(sentence, format, 300)).FontSize(), 60);
}

TEST_F(TextLayoutTest, JapaneseBreaksBetweenWordsAndShrinksBeforeItBreaksOne) {
    Fonts::SetCurrent(Typeface::Japanese);
    const TextFormat format{.size = 40, .minSize = 20};
    const float width = TextLayout::PreferredSize("1回の連射で狙", format).x;
    // There is room for 狙 but not for 狙う, so the whole word moves to the next line.
    EXPECT_EQ(Lines(TextLayout("1回の連射で狙う敵+1", format, {width, 500})), U"1回の連射で|狙う敵+1");

    const char* box = "ゴールドスキルボックス";
    // Room for 7 of 11 kana at size 40; with kana of equal width all fit at about 25, above the
    // minimum of 20.
    const TextLayout shrunk(box, format, {TextLayout::PreferredSize("ゴールドスキル", format).x, 500});
    EXPECT_EQ(Lines(shrunk), U"ゴールドスキルボックス");
    EXPECT_LT(shrunk.FontSize(), 40);
    EXPECT_FALSE(shrunk.SplitsAWord());

    // Only where even the smallest size is too wide, and never before a small kana.
    const TextLayout split(box, {.size = 40, .minSize = 38},
                           {TextLayout::PreferredSize("ゴールドスキルボ", format).x, 500});
    // Eight kana fit, but a break after ボ would put the small ッ at the start of a line, so ボ moves
    // down too.
    EXPECT_EQ(Lines(split), U"ゴールドスキル|ボックス");
    EXPECT_TRUE(split.SplitsAWord());
}

TEST_F(TextLayoutTest, AlignsKernsAndRunsRightToLeft) {
    const TextLayout layout(
        "ab", {.horizontal = HorizontalAlign::Right, .vertical = VerticalAlign::Top, .rightToLeft = true}, {400, 400});
    const TextLayout::Glyph first = layout.Glyphs()[0];
    // Running right to left, the first glyph ends at the right edge and the second lies to its
    // left.
    EXPECT_NEAR(first.position.x + first.advance, 400, 0.01f);
    EXPECT_LT(layout.Glyphs()[1].position.x, first.position.x);
    EXPECT_NEAR(first.position.y, 400 - 36, 6);
    EXPECT_LT(Fonts::Instance().Kerning('A', 'V', Typeface::Latin), -0.02f);
}

TEST_F(TextLayoutTest, EveryScriptHasItsOwnInk) {
    Fonts& fonts = Fonts::Instance();
    // A private-use code point that the fonts lack gives the picture of a missing character, to
    // compare the others against.
    const GlyphImage missing = fonts.Render(0, 0x10FFFD, 40);
    EXPECT_FALSE(fonts.Has(0x10FFFD, Typeface::Latin));
    for (char32_t character : {U'é', U'Ж', U'墙', U'か', U'벽', U'★'}) {
        const GlyphImage image = fonts.Render(fonts.FaceOf(character, Typeface::Latin), character, 40);
        EXPECT_TRUE(fonts.Has(character, Typeface::Latin)) << uint32_t{character};
        EXPECT_GT(image.width, 10) << uint32_t{character};
        EXPECT_NE(image.coverage, missing.coverage) << uint32_t{character};
    }
}

TEST_F(TextLayoutTest, ChineseCharactersTakeTheFormsOfTheLanguage) {
    Fonts& fonts = Fonts::Instance();
    // The same character is written differently in each: the inner strokes of 骨 and 角.
    for (const char32_t character : {U'骨', U'角'}) {
        std::vector<std::vector<uint8_t>> inks;
        for (const Typeface typeface :
             {Typeface::SimplifiedChinese, Typeface::TraditionalChinese, Typeface::Japanese}) {
            inks.push_back(fonts.Render(fonts.FaceOf(character, typeface), character, 64).coverage);
        }
        EXPECT_NE(inks[0], inks[1]) << uint32_t(character);
        EXPECT_NE(inks[0], inks[2]) << uint32_t(character);
    }
    EXPECT_EQ(fonts.FaceOf('A', Typeface::Japanese), fonts.FaceOf('A', Typeface::Latin));

    Fonts::SetCurrent(Typeface::Japanese);
    const TextLayout layout("直", {}, {100, 100});
    EXPECT_EQ(layout.Glyphs()[0].face, fonts.FaceOf(U'直', Typeface::Japanese));
    // A font named in the format wins over the current one.
    EXPECT_EQ(TextLayout("直", {.font = Typeface::TraditionalChinese}, {100, 100}).Glyphs()[0].face,
              fonts.FaceOf(U'直', Typeface::TraditionalChinese));
}

}  // namespace
}  // namespace keld
