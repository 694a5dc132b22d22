/*
 * Checks how a glyph atlas spreads the making of characters over frames. Trim ends one frame and
 * opens the next, and a Find that needs more than the frame's budget gets the same character at
 * another size, scaled, until its own size is made. The tests tell which image was used by
 * comparing uv rectangles and pages. The shared instance outlives each test, so the order of Find
 * and Trim decides what is already there and what the frame can still pay for.
 */
#include "engine/render/GlyphAtlas.h"

#include "engine/render/Fonts.h"
#include "engine/render/TextLayout.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

/// Characters and sizes that no other test draws, so that the shared atlas has none of them yet.
constexpr char32_t kFirst = U'§', kSecond = U'¶', kThird = U'¤', kFourth = U'¿', kFifth = U'µ';
constexpr int kSmall = 100, kLarge = 128;
constexpr float kOutline = 0.1f;

/// A frame of the running game, held to a budget that one character spends.
class GlyphAtlasTest : public EngineTest {
protected:
    // The Trim puts whatever an earlier test spent behind a new frame, and a budget of 1 is then
    // used up by the first character made.
    GlyphAtlasTest() {
        Atlas().Trim();
        Atlas().SetFrameBudget(1);
    }
    // The instance outlives the test, so the budget goes back to 0, which means no limit.
    ~GlyphAtlasTest() override { Atlas().SetFrameBudget(0); }

    static GlyphAtlas& Atlas() { return GlyphAtlas::Instance(); }
    // The outline grows with the size, 10 at 100 and 12.8 at 128, so the two sizes are the same
    // drawing at different scales.
    static GlyphAtlas::Entry Find(char32_t character, int size) {
        return Atlas().Find(Fonts::Instance().FaceOf(character, Typeface::Latin), character, size, kOutline * size, 0);
    }
};

TEST_F(GlyphAtlasTest, OverItsBudgetAFrameDrawsACharacterFromAnotherSizeAndMakesItsOwnInALaterFrame) {
    const GlyphAtlas::Entry small = Find(kFirst, kSmall);
    ASSERT_TRUE(small.page);
    const GlyphAtlas::Entry stand = Find(kFirst, kLarge);
    EXPECT_EQ(stand.page, small.page);
    EXPECT_EQ(stand.uv, small.uv);
    // Multiplying first matters: kLarge / kSmall alone is an integer division that gives 1 instead
    // of 1.28.
    EXPECT_FLOAT_EQ(stand.rect.width, small.rect.width * kLarge / kSmall);
    EXPECT_FLOAT_EQ(stand.rect.y, small.rect.y * kLarge / kSmall);

    // Its outline is pressed on over the frames that its work takes.
    GlyphAtlas::Entry own = stand;
    // The cap of 256 frames turns an outline that is never finished into a failed check below
    // instead of an endless loop.
    for (int frame = 0; frame < kLarge * 2 && own.uv == small.uv; ++frame) {
        Atlas().Trim();
        own = Find(kFirst, kLarge);
    }
    EXPECT_NE(own.uv, small.uv);
    EXPECT_GT(own.rect.width, small.rect.width);
    Find(kSecond, kSmall);
    EXPECT_EQ(Find(kFirst, kLarge).uv, own.uv) << "kept once made";
}

/// The coverage of an entry's rectangle on its page.
std::vector<uint8_t> PixelsOf(const GlyphAtlas::Entry& entry) {
    const Texture& page = *entry.page;
    // uv holds fractions of the page, so 0.25 on a page 1024 wide is pixel 256; rounding absorbs
    // the float error.
    const int left = RoundToInt(entry.uv.x * page.width), top = RoundToInt(entry.uv.y * page.height);
    std::vector<uint8_t> pixels;
    for (int y = top; y < top + RoundToInt(entry.uv.height * page.height); ++y) {
        const auto row = page.coverage.begin() + y * page.width;
        // Rows are copied without the rest of the page between them, so entries that lie at
        // different places on their pages can be compared.
        pixels.insert(pixels.end(), row + left, row + left + RoundToInt(entry.uv.width * page.width));
    }
    return pixels;
}

TEST_F(GlyphAtlasTest, ALargeOutlineMadeOverSeveralFramesIsTheOneMadeAtOnce) {
    GlyphAtlas atOnce, inTurn;
    const uint8_t face = Fonts::Instance().FaceOf(U'W', Typeface::Latin);
    const auto find = [&](GlyphAtlas& atlas, int size) {
        return atlas.Find(face, U'W', size, TextPaint::kUsualOutline * size, TextPaint::kUsualShadow * size);
    };
    const GlyphAtlas::Entry whole = find(atOnce, kSmall);

    inTurn.SetFrameBudget(GlyphAtlas::kPixelsPerFrame);
    // A smaller size has to exist first: a character with nothing to stand in for it would be made
    // at once, whatever the budget.
    const GlyphAtlas::Entry stand = find(inTurn, GlyphAtlas::SizeFor(kSmall / 2));
    int frames = 0;
    GlyphAtlas::Entry made = stand;
    for (; frames < 100 && made.uv == stand.uv; ++frames) {
        inTurn.Trim();
        made = find(inTurn, kSmall);
    }
    EXPECT_GT(frames, 1) << "more work than one frame's budget";
    EXPECT_EQ(made.rect, whole.rect);
    EXPECT_EQ(PixelsOf(made), PixelsOf(whole));
}

TEST_F(GlyphAtlasTest, AFrameSpentOnOtherWorkLeavesItsNewCharactersToTheNextWhereAnotherSizeStandsIn) {
    Atlas().SetFrameBudget(GlyphAtlas::kPixelsPerFrame);
    Atlas().Trim();
    const GlyphAtlas::Entry small = Find(U'¼', kSmall);
    // Called before Trim, yet it is the frame after that Trim which has nothing left for a second
    // size.
    Atlas().SpendFrame();
    Atlas().Trim();
    EXPECT_EQ(Find(U'¼', kLarge).uv, small.uv);
    EXPECT_TRUE(Find(U'¾', kSmall).page) << "one of no other size is made all the same";
    GlyphAtlas::Entry own = small;
    for (int frame = 0; frame < 20 && own.uv == small.uv; ++frame) {
        Atlas().Trim();
        own = Find(U'¼', kLarge);
    }
    EXPECT_NE(own.uv, small.uv) << "made in the frames after";
}

TEST_F(GlyphAtlasTest, ACharacterOfNoOtherSizeIsMadeWhateverTheBudget) {
    // Spends the budget, so the next character is over it and, having no other size, is made
    // anyway.
    Find(kSecond, kLarge);
    const GlyphAtlas::Entry made = Find(kThird, kSmall);
    ASSERT_TRUE(made.page);
    EXPECT_EQ(Find(kThird, kSmall).uv, made.uv);
}

TEST_F(GlyphAtlasTest, AnOutlineSpendsTheBudgetByTheWorkOfItsPen) {
    // Its pixels alone would leave the game's budget room for another character.
    Atlas().SetFrameBudget(GlyphAtlas::kPixelsPerFrame);
    // Made a frame earlier, so that it can stand in and does not count against the frame in which
    // kFourth is drawn.
    const GlyphAtlas::Entry small = Find(kFifth, kSmall);
    Atlas().Trim();
    Find(kFourth, kSmall);
    EXPECT_EQ(Find(kFifth, kLarge).uv, small.uv);
}

TEST_F(GlyphAtlasTest, CharactersKeptAtHandAreMadeFromTheFramesBudgetsAndStandInForTheirOtherSizes) {
    constexpr float kSize = 40;
    Atlas().KeepAtHand({"§¶ ¤", "<color=#FF0000>¿</color>"}, Typeface::Latin, kSize);
    std::u32string kept;
    for (const GlyphAtlas::Character& glyph : Atlas().AtHand()) kept += glyph.character;
    EXPECT_EQ(kept, U"0123456789§¶¤¿") << "the digits, then each character once, without spaces or tags";

    // A budget that one character spends: one a frame.
    Atlas().Trim();
    EXPECT_EQ(Atlas().AtHandPixelSize(), GlyphAtlas::SizeFor(kSize));
    EXPECT_EQ(Atlas().MadeAtHand(), 1U);
    Atlas().Trim();
    EXPECT_EQ(Atlas().MadeAtHand(), 2U);

    // Without a budget the rest are made at once; a window twice as large keeps them at twice the size.
    Atlas().SetFrameBudget(0);
    Atlas().Trim();
    EXPECT_EQ(Atlas().MadeAtHand(), kept.size());
    Atlas().Trim(2);
    EXPECT_EQ(Atlas().AtHandPixelSize(), GlyphAtlas::SizeFor(2 * kSize));
    EXPECT_EQ(Atlas().MadeAtHand(), kept.size());

    // Over the budget, a size of a kept character that was never made is drawn from the kept one.
    Atlas().SetFrameBudget(1);
    Atlas().Trim(2);
    // Takes the frame's budget, so the size asked for below cannot be made now.
    Find(U'½', kSmall);
    const int kept80 = Atlas().AtHandPixelSize();
    const uint8_t face = Fonts::Instance().FaceOf(U'¿', Typeface::Latin);
    const GlyphAtlas::Entry atHand =
        Atlas().Find(face, U'¿', kept80, TextPaint::kUsualOutline * kept80, TextPaint::kUsualShadow * kept80);
    const int other = kLarge;
    const GlyphAtlas::Entry stand =
        Atlas().Find(face, U'¿', other, TextPaint::kUsualOutline * other, TextPaint::kUsualShadow * other);
    ASSERT_TRUE(atHand.page);
    EXPECT_EQ(atHand.page->height, GlyphAtlas::kAtHandPageHeight) << "drawn from the pages kept at hand";
    EXPECT_EQ(stand.uv, atHand.uv);
}

TEST_F(GlyphAtlasTest, CharactersKeptAtHandFitTheirPageAndStayWhenTheRestStartAfresh) {
    // Five hundred Chinese characters would not fit at the usual size.
    std::string many;
    for (char32_t c = U'一'; c < U'一' + 500; ++c) {
        // UTF-8 in three bytes, for code points from U+0800 to U+FFFF: U+4E00 becomes E4 B8 80.
        many += static_cast<char>(0xE0 | c >> 12);
        many += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        many += static_cast<char>(0x80 | (c & 0x3F));
    }
    Atlas().KeepAtHand({many}, Typeface::SimplifiedChinese, 40);
    Atlas().Trim();
    EXPECT_LT(Atlas().AtHandPixelSize(), GlyphAtlas::SizeFor(40));
    EXPECT_GT(Atlas().AtHandPixelSize(), 10);

    Atlas().KeepAtHand({"§"}, Typeface::Latin, 20);
    Atlas().SetFrameBudget(0);
    Atlas().Trim();
    ASSERT_EQ(Atlas().MadeAtHand(), Atlas().AtHand().size());
    // Large characters of their own pile up pages until the atlas starts afresh.
    Atlas().SetFrameBudget(1);
    const uint8_t face = Fonts::Instance().FaceOf(U'A', Typeface::Latin);
    for (char32_t c = U'A'; c < U'A' + 300; ++c) {
        Atlas().Find(face, c, 160, 0, 0);
        // Opens a new frame after each 20 characters, the last time at the 300th, so the next Find
        // starts with a full budget.
        if ((c - U'A') % 20 == 19) Atlas().Trim();
    }
    Find(U'½', kLarge);
    const GlyphAtlas::Entry stand = Atlas().Find(Fonts::Instance().FaceOf(U'§', Typeface::Latin), U'§', kLarge, 0, 0);
    ASSERT_TRUE(stand.page);
    EXPECT_EQ(stand.page->height, GlyphAtlas::kAtHandPageHeight) << "drawn from the page kept at hand";
}

TEST_F(GlyphAtlasTest, WithoutABudgetAFrameMakesEveryCharacterAtItsOwnSize) {
    Atlas().SetFrameBudget(0);
    // Other tests ask for this character at 100 and 128; 101 and 129 keep their leftovers out of
    // the result.
    const GlyphAtlas::Entry small = Find(kSecond, kSmall + 1);
    EXPECT_NE(Find(kSecond, kLarge + 1).uv, small.uv);
}

}  // namespace
}  // namespace keld
