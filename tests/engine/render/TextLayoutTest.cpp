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
    EXPECT_EQ(layout.Glyphs()[1].color, Color::Hex(0x00FF00, 0));
    EXPECT_EQ(layout.Glyphs()[2].color, Color::Hex(0xFF0000));
    EXPECT_FALSE(layout.Glyphs()[3].color);
}

TEST_F(TextLayoutTest, ShrinksRatherThanOverflowOrSplitAWord) {
    const TextFormat format{.size = 60, .minSize = 20};
    const TextLayout word("Continue", format, {150, 200});
    EXPECT_EQ(word.LineCount(), 1);
    EXPECT_NEAR(word.Size().x, 146, 4);

    const char* sentence = "Pull the bricks out of the wall to arm the hero";
    EXPECT_LE(TextLayout(sentence, format, {300, 100}).Size().y, 100);
    EXPECT_EQ(TextLayout(sentence, format, {30, 10}).FontSize(), 20);
    EXPECT_EQ(TextLayout(sentence, format, TextLayout::PreferredSize(sentence, format, 300)).FontSize(), 60);
}

TEST_F(TextLayoutTest, AlignsKernsAndRunsRightToLeft) {
    const TextLayout layout(
        "ab", {.horizontal = HorizontalAlign::Right, .vertical = VerticalAlign::Top, .rightToLeft = true}, {400, 400});
    const TextLayout::Glyph first = layout.Glyphs()[0];
    EXPECT_NEAR(first.position.x + first.advance, 400, 0.01f);
    EXPECT_LT(layout.Glyphs()[1].position.x, first.position.x);
    EXPECT_NEAR(first.position.y, 400 - 36, 6);
    EXPECT_LT(Fonts::Instance().Kerning('A', 'V'), -0.02f);
}

TEST_F(TextLayoutTest, EveryScriptHasItsOwnInk) {
    const GlyphImage missing = Fonts::Instance().Render(0x10FFFD, 40);
    for (char32_t character : {U'é', U'Ж', U'墙', U'か', U'벽', U'★'}) {
        const GlyphImage image = Fonts::Instance().Render(character, 40);
        EXPECT_GT(image.width, 10) << uint32_t{character};
        EXPECT_NE(image.coverage, missing.coverage) << uint32_t{character};
    }
}

}  // namespace
}  // namespace keld
