/*
 * Checks the names a language's glossary gives and that a line never breaks inside a name of the
 * current language. Line breaks are asked of the renderer's BreakChances, so the tests cover the
 * way from glossary file to text layout. A faulty glossary must be logged by file name and yield
 * no names.
 */
#include "publisher/localization/Glossary.h"

#include "engine/render/LineBreaks.h"
#include "engine/render/RichText.h"
#include "publisher/localization/Localization.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

using Glossary = EngineTest;

bool Has(const std::vector<std::string>& names, const std::string& name) {
    return std::ranges::find(names, name) != names.end();
}

/// Whether a line may break somewhere inside the text.
bool Breaks(const char* text) {
    // There is one chance per glyph. If all eight glyphs of a name say Never, the count equals the
    // size and the text stays whole.
    return std::ranges::count(BreakChances(ParseRichText(text, false), true), BreakChance::Never) <
           static_cast<long>(ParseRichText(text, false).size());
}

TEST_F(Glossary, GivesEachLanguagesNamesAndTheSpokenOnesStayWhole) {
    EXPECT_TRUE(Has(GlossaryNames("ENGLISH"), "Spike Trap"));
    EXPECT_TRUE(Has(GlossaryNames("JAPANESE"), "スパイクトラップ"));
    EXPECT_TRUE(Has(GlossaryNames("RUSSIAN"), "Очки вызова"));
    EXPECT_TRUE(GlossaryNames("KLINGON").empty());

    Localization::SetLanguage("JAPANESE");
    EXPECT_FALSE(Breaks("スパイクトラップ"));
    // The name stays whole, but the words after it bring a place to break.
    EXPECT_TRUE(Breaks("スパイクトラップを置く"));
    Localization::SetLanguage("ENGLISH");
    // Protection follows the current language: under English the same Japanese word is ordinary
    // text.
    EXPECT_TRUE(Breaks("スパイクトラップ"));
}

TEST_F(Glossary, AFaultyOneIsNamedAndHasNoNames) {
    WriteAsset("LocData.xml", R"(<Asset selectedSheetIndex="0"><sheetVersions><Item name="Only" languageCodes="ENGLISH">
        <translationRows><Item key="Wall" translations="Wall"/></translationRows></Item></sheetVersions></Asset>)");
    // The first is valid JSON whose terms have the wrong shape, the second breaks off midway.
    for (const char* faulty : {R"({"language": "GERMAN", "terms": ["Mauer"]})", R"({"language": "GERMAN", )"}) {
        WriteAsset("Languages/de.glossary.json", faulty);
        // The restart makes the game read the file just written in place of what it had loaded.
        Restart();
        EXPECT_TRUE(GlossaryNames("GERMAN").empty()) << faulty;
        EXPECT_TRUE(LoggedError("Languages/de.glossary.json: it must be")) << faulty;
    }
}

}  // namespace
}  // namespace keld
