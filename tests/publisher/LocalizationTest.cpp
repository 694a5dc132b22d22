/*
 * Checks how texts are chosen from the table LocData.xml and the language files beside it, and how
 * labels, figures and the glyph atlas follow the language. Fixtures write these assets, set the
 * device's locale through the environment and restart the engine, after which lookups go through
 * the static Localization. The language comes from the device unless one is forced or set, and a
 * missing text falls back to English and then to its key. Faulty data must be logged with its
 * place while the remaining texts still work.
 */
#include "publisher/localization/Localization.h"

#include "engine/assets/Template.h"
#include "engine/render/GlyphAtlas.h"
#include "engine/render/RichText.h"
#include "engine/ui/Label.h"
#include "publisher/localization/Figures.h"
#include "publisher/localization/LocalizationData.h"
#include "support/EngineTest.h"
#include "support/Found.h"

namespace keld {
namespace {

struct Translations : EngineTest {
    // The environment belongs to the whole process, so the locale is put back for the tests that
    // follow.
    ~Translations() override { setenv("LC_ALL", "C.UTF-8", 1); }

    // `rows` become the sheet "New", whose translations are listed in the order of `codes`. The
    // default index 5 lies past the two sheets, and "New", the last one, is still used.
    void Use(const std::string& rows, int selected = 5, const char* device = "de_DE.UTF-8",
             const char* codes = "English German") {
        // LANGUAGE could outrank LC_ALL, so it is removed to leave one setting that names the
        // device's language.
        unsetenv("LANGUAGE");
        setenv("LC_ALL", device, 1);
        WriteAsset("LocData.xml", fmt::format(R"(<Asset selectedSheetIndex="{}"><sheetVersions>
            <Item name="Old" languageCodes="ENGLISH"><translationRows><Item key="Wall" translations="Old"/></translationRows></Item>
            <Item name="New" languageCodes="{}"><translationRows>{}</translationRows></Item>
            </sheetVersions></Asset>)",
                                              selected, codes, rows));
        // Comes last, as the locale and the table have to be in place when the engine starts anew.
        Restart();
    }
};

/// English in the table, German in a file of its own beside it.
struct LanguageFiles : Translations {
    void UseGerman(const std::string& texts) {
        // The texts are pasted in as raw JSON, so a test can break the file on purpose. It is
        // written before Use, which restarts.
        WriteAsset("Languages/de.json", R"({"language": "GERMAN", "texts": {)" + texts + "}}");
        // "The roof" needs an Item element of its own, because the translations attribute is split
        // at spaces.
        Use(R"(<Item key="Wall" translations="Wall"/><Item key="Roof"><translations><Item>The roof</Item></translations></Item>)",
            1, "de_DE.UTF-8", "ENGLISH");
    }

    int LoggedGaps() const { return gaps; }

    int gaps = 0;
    // Counts the log lines about missing texts, so a test can tell one report from one per lookup.
    LogListener listener{[this](Severity, std::string_view line) { gaps += line.find("doesn't exist") != line.npos; }};
};

TEST_F(LanguageFiles, AreLaidInAndAGapShowsTheEnglishLoggedOnce) {
    UseGerman(R"("Wall": "Mauer", "Gone": "Weg")");
    EXPECT_EQ(Localization::LanguageCodes(), (std::vector<std::string>{"ENGLISH", "GERMAN"}));
    EXPECT_EQ(Localization::GetTranslation("Wall"), "Mauer");
    // Three lookups of the same missing text leave a single line in the log.
    for (int look = 0; look < 3; ++look) EXPECT_EQ(Localization::GetTranslation("Roof"), "The roof");
    EXPECT_EQ(LoggedGaps(), 1);
    // "Gone" is only in the German file. Keys come from the table, so its "Weg" isn't used and the
    // key itself is shown.
    EXPECT_EQ(Localization::GetTranslation("Gone"), "Gone");

    Localization::forcedLanguage() = "AR";
    // AR is in neither the table nor a file, so both lookups give the English text; for "Wall"
    // that happens to equal the key.
    EXPECT_EQ(Localization::GetTranslation("Roof"), "The roof");
    EXPECT_EQ(Localization::GetTranslation("Wall"), "Wall");
    EXPECT_EQ(LoggedGaps(), 3);
}

TEST_F(LanguageFiles, AFaultyFileIsNamedWithItsLineAndTheRestStands) {
    const struct {
        const char *texts, *error;
    } cases[] = {
        {"\n\"Wall\": \"Mauer\",\n\"Wall\": \"Wand\"", "Languages/de.json:3: Wall: this key is there twice"},
        {"\n\"Wall\": 5", "Languages/de.json:2: Wall: this is not a text"},
        {"\n\"Wall\" \"Mauer\"", "Languages/de.json:2: this is not valid JSON"},
        {"\"Wall\": \"Mauer\"},\n\"notes\": {\"a\": \"b\"", "Languages/de.json:2: only the language and its texts"},
    };
    for (const auto& faulty : cases) {
        UseGerman(faulty.texts);
        // The English table must still answer, however broken the German file is.
        EXPECT_EQ(Localization::GetTranslation("Roof"), "The roof");
        EXPECT_TRUE(LoggedError(faulty.error));
    }
}

TEST_F(LanguageFiles, ABadTextIsLoggedWithItsLineAndEveryOtherIsKept) {
    // The nested value in the third case holds a "Roof" of its own, which must be skipped with the
    // rest and not replace the real one. Of a key that is there twice, the first text stays.
    const struct {
        const char *texts, *error;
    } cases[] = {
        {"\n\"Wall\": 5,\n\"Roof\": \"Das Dach\"", "Languages/de.json:2: Wall: this is not a text; it is left out"},
        {"\n\"Wall\": null, \"Roof\": \"Das Dach\"", "Languages/de.json:2: Wall: this is not a text"},
        {"\"Roof\": \"Das Dach\",\n\"Wall\": [\"a\", {\"Roof\": [1]}], \"Ill\": \"Krank\"",
         "Languages/de.json:2: Wall: this is not a text"},
        {"\"Roof\": \"Das Dach\",\n\"Roof\": \"Das Haus\"", "Languages/de.json:2: Roof: this key is there twice"},
    };
    for (const auto& faulty : cases) {
        UseGerman(faulty.texts);
        EXPECT_EQ(Localization::GetTranslation("Roof"), "Das Dach") << faulty.texts;
        // The bad or absent German text gives way to the English "Wall".
        EXPECT_EQ(Localization::GetTranslation("Wall"), "Wall") << faulty.texts;
        EXPECT_TRUE(LoggedError(faulty.error));
    }
}

TEST_F(LanguageFiles, LetGoWhenTheAppQuits) {
    UseGerman(R"("Wall": "Mauer")");
    EXPECT_TRUE(Localization::IsValid());
    World::Quit();
    // Quitting releases the data as well, so Data() is null afterwards.
    EXPECT_FALSE(Localization::IsValid());
    EXPECT_EQ(LocalizationIO::Data(), nullptr);
}

using ShippedTexts = EngineTest;

TEST_F(ShippedTexts, HaveAFontForEveryCharacterInTheirLanguage) {
    Fonts& fonts = Fonts::Instance();
    for (const std::string& code : Localization::LanguageCodes()) {
        std::string missing;
        for (const std::string& key : Localization::TranslationKeys()) {
            // Asking for the text by language includes the fallback, so English shown in a gap
            // must also be covered by that language's typeface.
            for (const TextLayout::Glyph& glyph : ParseRichText(Localization::GetTranslation(key, code), true)) {
                const char32_t c = glyph.character;
                // Spaces and control characters need no glyph. Missing ones are gathered, so one
                // failure lists them all for the language.
                if (c > ' ' && !fonts.Has(c, LocalizationTypeface(code)))
                    missing += fmt::format(" U+{:04X}", uint32_t(c));
            }
        }
        EXPECT_EQ(missing, "") << code;
    }
}

TEST(DesktopLanguages, ChooseTheCodeOfTheirScriptOrRegion) {
    // A script outranks a region: zh-Hant-CN is traditional and zh-Hans-TW simplified. Without a
    // script TW and HK mean traditional, and plain zh means simplified. A language the game lacks,
    // or an empty name, gives English.
    const std::pair<const char*, const char*> cases[] = {
        {"zh-Hant", "TRADITIONAL CHINESE"},
        {"zh-Hant-CN", "TRADITIONAL CHINESE"},
        {"zh-TW", "TRADITIONAL CHINESE"},
        {"zh-HK", "TRADITIONAL CHINESE"},
        {"zh-Hans-TW", "SIMPLIFIED CHINESE"},
        {"zh-CN", "SIMPLIFIED CHINESE"},
        {"zh", "SIMPLIFIED CHINESE"},
        {"pt-BR", "PORTUGESE [PT]"},
        {"id-ID", "BAHASA (INDONESIA)"},
        {"nl-NL", "ENGLISH"},
        {"", "ENGLISH"},
    };
    for (const auto& [desktop, code] : cases) EXPECT_EQ(LocalizationLanguageCode(desktop), code) << desktop;
}

constexpr const char* kRows =
    R"(<Item key="Wall" translations="Wall Mauer"/><Item key="Ill" translations="Illil ab"/>)";

TEST_F(Translations, FollowTheDeviceUnlessForcedAndFallBackToTheKey) {
    Use(kRows);
    EXPECT_EQ(Localization::GetTranslation("Wall"), "Mauer");
    EXPECT_EQ(Localization::GetTranslation("Roof"), "Roof");
    // French isn't among the codes of this table, so the English text is given.
    EXPECT_EQ(Localization::GetTranslation("Ill", "FRENCH"), "Illil");
    Localization::forcedLanguage() = "ENGLISH";
    EXPECT_EQ(Localization::GetTranslation("Ill"), "Illil");
    // Without a forced language the device's German counts again.
    Localization::forcedLanguage().reset();
    EXPECT_EQ(Localization::LanguageCode(), "GERMAN");

    Use(kRows, 5, "ja_JP.UTF-8");
    EXPECT_EQ(Localization::LanguageCode(), "ENGLISH");
    // Lookups follow the newly selected sheet, which knows only English.
    LocalizationIO::SelectSheet(LocalizationIO::SheetIndexOf("Old"));
    EXPECT_EQ(Localization::GetTranslation("Wall"), "Old");
}

TEST_F(Translations, ASwitchReachesLabelsButNotTranslators) {
    Use(kRows);
    Label::SetTranslator([](const std::string& key) { return Localization::GetTranslation(key); });
    // Hands the switch a way to translate the labels again; the translator above only supplies the
    // text for a key.
    Localization::SetLabelTranslator(Label::TranslateAll);
    const Node& root =
        *Template::Parse(R"(<Canvas><Label text="Wall"/><Label class="Translator" key="Wall"/></Canvas>)")
             .Instantiate();
    Frames(1);
    Localization::SetLanguage("ENGLISH");
    EXPECT_EQ(Found(root.Child(0)->Get<Label>()).Text(), "Wall");
    // The plain label changes with the language, while the one with the Translator class keeps the
    // German it got at first.
    EXPECT_EQ(Found(root.Child(1)->Get<Label>()).Text(), "Mauer");

    Localization::SetLongestStringMode(true);
    // The longest text wins whatever the language: "Mauer" over "Wall", and "Illil" over "ab" even
    // when German is asked for.
    EXPECT_EQ(Localization::GetTranslation("Wall"), "Mauer");
    EXPECT_EQ(Localization::GetTranslation("Ill", "GERMAN"), "Illil");
}

TEST_F(Translations, TheCharactersOfTheLanguageAreKeptAtHandFromTheStartAndAfterASwitch) {
    const auto kept = [] {
        std::u32string characters;
        for (const GlyphAtlas::Character& glyph : GlyphAtlas::Instance().AtHand()) characters += glyph.character;
        return characters;
    };
    // The empty second Item leaves "Roof" without a German text.
    Use(R"(<Item key="Street" translations="Road Straße"/>
           <Item key="Roof"><translations><Item>Roof</Item><Item></Item></translations></Item>)");
    Localization::GetTranslation("Roof");
    // Digits come first, then each character once in order of appearance: "Straße" gives all six
    // of its letters, and the English "Roof" adds R, o and f.
    EXPECT_EQ(kept(), U"0123456789StraßeRof") << "German, with the English text where it has none";
    Localization::SetLanguage("ENGLISH");
    // The set is built anew for English: "Road" gives four letters and "Roof" adds only the f, so
    // nothing of the German is left.
    EXPECT_EQ(kept(), U"0123456789Roadf");
}

TEST_F(Translations, FiguresAreWrittenInTheLanguageFromTheStartAndAfterASwitch) {
    Use(kRows);
    Localization::GetTranslation("Wall");
    EXPECT_EQ(Figures::Current().Decimal(1.5, 1), "1,5") << "the device's German";
    // The switch must replace the current Figures too, or English texts would show a decimal
    // comma.
    Localization::SetLanguage("ENGLISH");
    EXPECT_EQ(Figures::Current().Decimal(1.5, 1), "1.5");
}

TEST_F(Translations, AFaultyTableIsReportedAndSurvived) {
    // A repeated key keeps its first row, hence "Mauer". Codes are compared without regard to
    // case, so "German GERMAN" is a repetition. The broken rows start on the third line of the
    // table that Use writes, which is the line the error names.
    const struct {
        std::string rows;
        int selected;
        const char *codes, *error, *text;
    } cases[] = {
        {kRows, -1, "English German", "No valid Localization dataset", "Wall"},
        {std::string(kRows) + R"(<Item key="Wall" translations="B B"/>)", 1, "English German", "twice", "Mauer"},
        {kRows, 1, "German GERMAN", "twice", "Wall"},
        {R"(<Item key="Wall" translations="Only"/>)", 1, "English German", "has no German text", "Only"},
        {"<broken", 1, "English", "LocData.xml:3", "Wall"},
    };
    for (const auto& faulty : cases) {
        Use(faulty.rows, faulty.selected, "de_DE", faulty.codes);
        EXPECT_EQ(Localization::GetTranslation("Wall"), faulty.text);
        EXPECT_TRUE(LoggedError(faulty.error));
    }
}

}  // namespace
}  // namespace keld
