#include "engine/render/LineBreaks.h"

#include "engine/render/RichText.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

using LineBreaks = EngineTest;

/// The text with "|" where a line may end between words and "." where it may end only inside a word.
std::u32string Chances(const char* text, bool isJapanese) {
    const std::vector<TextLayout::Glyph> glyphs = ParseRichText(text, false);
    const std::vector<BreakChance> chances = BreakChances(glyphs, isJapanese);
    std::u32string marked;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        if (chances[i] == BreakChance::BetweenWords) marked += U'|';
        if (chances[i] == BreakChance::InsideAWord) marked += U'.';
        marked += glyphs[i].character;
    }
    return marked;
}

TEST_F(LineBreaks, FollowTheRulesOfEachScript) {
    const struct {
        const char* text;
        bool isJapanese;
        const char32_t* chances;
    } cases[] = {
        {"Pull the wall-bricks -5", false, U"Pull |the |wall-|bricks |-5"},
        {"Daño +40 % más", false, U"Daño |+40 % |más"},
        // A verb keeps its kana, a katakana word its letters, small kana and the long-vowel mark their word.
        {"1回の連射で狙う敵+1", true, U"1回.の|連.射.で|狙.う|敵|+1"},
        {"ゴールドスキルボックスを1つ", true, U"ゴー.ル.ド.ス.キ.ル.ボッ.ク.ス|を|1つ"},
        {"「ガチャ」、VIPの壁", true, U"「ガ.チャ」、|VIP|の|壁"},
        // Chinese breaks anywhere but before closing punctuation and between a number and its counter.
        {"每面墙1个砖块。", false, U"每|面|墙|1个|砖|块。"},
        {"벽돌 1개", false, U"벽돌 |1개"},
    };
    for (const auto& text : cases) EXPECT_EQ(Chances(text.text, text.isJapanese), text.chances) << text.text;
}

TEST_F(LineBreaks, KeepANameWholeButLetItsSpacesBreak) {
    SetNamesKeptWhole({"セカンドウィンド", "スパイクトラップ", "レンガ", "Check-In", "Ящик навыков"});
    EXPECT_EQ(Chances("セカンドウィンドを得る", true), U"セカンドウィンド|を|得.る");
    EXPECT_EQ(Chances("各壁のスパイクトラップレンガ+1", true), U"各.壁.の|スパイクトラップ|レンガ|+1");
    EXPECT_EQ(Chances("Daily Check-In", false), U"Daily |Check-In");
    EXPECT_EQ(Chances("Ящик навыков", false), U"Ящик |навыков");
    SetNamesKeptWhole({});
    EXPECT_EQ(Chances("セカンドウィンド", true), U"セ.カ.ン.ド.ウィ.ン.ド");
}

}  // namespace
}  // namespace keld
