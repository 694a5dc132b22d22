#include "engine/render/GlyphAtlas.h"

#include "engine/render/Fonts.h"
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
    GlyphAtlasTest() {
        Atlas().Trim();
        Atlas().SetFrameBudget(1);
    }
    ~GlyphAtlasTest() override { Atlas().SetFrameBudget(0); }

    static GlyphAtlas& Atlas() { return GlyphAtlas::Instance(); }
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
    EXPECT_FLOAT_EQ(stand.rect.width, small.rect.width * kLarge / kSmall);
    EXPECT_FLOAT_EQ(stand.rect.y, small.rect.y * kLarge / kSmall);

    Atlas().Trim();
    const GlyphAtlas::Entry own = Find(kFirst, kLarge);
    EXPECT_NE(own.uv, small.uv);
    EXPECT_GT(own.rect.width, small.rect.width);
    Find(kSecond, kSmall);
    EXPECT_EQ(Find(kFirst, kLarge).uv, own.uv) << "kept once made";
}

TEST_F(GlyphAtlasTest, ACharacterOfNoOtherSizeIsMadeWhateverTheBudget) {
    Find(kSecond, kLarge);
    const GlyphAtlas::Entry made = Find(kThird, kSmall);
    ASSERT_TRUE(made.page);
    EXPECT_EQ(Find(kThird, kSmall).uv, made.uv);
}

TEST_F(GlyphAtlasTest, AnOutlineSpendsTheBudgetByTheWorkOfItsPen) {
    // Its pixels alone would leave the game's budget room for another character.
    Atlas().SetFrameBudget(GlyphAtlas::kPixelsPerFrame);
    const GlyphAtlas::Entry small = Find(kFifth, kSmall);
    Atlas().Trim();
    Find(kFourth, kSmall);
    EXPECT_EQ(Find(kFifth, kLarge).uv, small.uv);
}

TEST_F(GlyphAtlasTest, WithoutABudgetAFrameMakesEveryCharacterAtItsOwnSize) {
    Atlas().SetFrameBudget(0);
    const GlyphAtlas::Entry small = Find(kSecond, kSmall + 1);
    EXPECT_NE(Find(kSecond, kLarge + 1).uv, small.uv);
}

}  // namespace
}  // namespace keld
