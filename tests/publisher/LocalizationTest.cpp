#include "publisher/localization/Localization.h"

#include "engine/assets/Template.h"
#include "engine/ui/Label.h"
#include "publisher/localization/LocalizationData.h"
#include "support/EngineTest.h"

namespace keld {
namespace {

struct Translations : EngineTest {
    ~Translations() override { unsetenv("LC_ALL"); }

    void Use(const std::string& rows, int selected = 5, const char* device = "de_DE.UTF-8",
             const char* codes = "English German") {
        unsetenv("LANGUAGE");
        setenv("LC_ALL", device, 1);
        WriteAsset("LocData.xml", fmt::format(R"(<Asset selectedSheetIndex="{}"><sheetVersions>
            <Item name="Old" languageCodes="ENGLISH"><translationRows><Item key="Wall" translations="Old"/></translationRows></Item>
            <Item name="New" languageCodes="{}"><translationRows>{}</translationRows></Item>
            </sheetVersions></Asset>)",
                                              selected, codes, rows));
        Restart();
    }
};

constexpr const char* kRows =
    R"(<Item key="Wall" translations="Wall Mauer"/><Item key="Ill" translations="Illil ab"/>)";

TEST_F(Translations, FollowTheDeviceUnlessForcedAndFallBackToTheKey) {
    Use(kRows);
    EXPECT_EQ(Localization::GetTranslation("Wall"), "Mauer");
    EXPECT_EQ(Localization::GetTranslation("Roof"), "Roof");
    EXPECT_EQ(Localization::GetTranslation("Ill", "FRENCH"), "Ill");
    Localization::forcedLanguage() = "ENGLISH";
    EXPECT_EQ(Localization::GetTranslation("Ill"), "Illil");
    Localization::forcedLanguage().reset();
    EXPECT_EQ(Localization::LanguageCode(), "GERMAN");

    Use(kRows, 5, "ja_JP.UTF-8");
    EXPECT_EQ(Localization::LanguageCode(), "ENGLISH");
    LocalizationIO::SelectSheet(LocalizationIO::SheetIndexOf("Old"));
    EXPECT_EQ(Localization::GetTranslation("Wall"), "Old");
    EXPECT_EQ(LocalizationLanguageCode("pt-BR"), "PORTUGESE [PT]");
    EXPECT_EQ(LocalizationLanguageCode("zh-TW"), "TRADITIONAL CHINESE");
}

TEST_F(Translations, ASwitchReachesLabelsButNotTranslators) {
    Use(kRows);
    Label::SetTranslator([](const std::string& key) { return Localization::GetTranslation(key); });
    Localization::SetLabelTranslator(Label::TranslateAll);
    const Node& root =
        *Template::Parse(R"(<Canvas><Label text="Wall"/><Label class="Translator" key="Wall"/></Canvas>)")
             .Instantiate();
    Frames(1);
    Localization::SetLanguage("ENGLISH");
    EXPECT_EQ(root.Child(0)->Get<Label>()->Text(), "Wall");
    EXPECT_EQ(root.Child(1)->Get<Label>()->Text(), "Mauer");

    Localization::SetLongestStringMode(true);
    EXPECT_EQ(Localization::GetTranslation("Wall"), "Mauer");
    EXPECT_EQ(Localization::GetTranslation("Ill", "GERMAN"), "Illil");
}

TEST_F(Translations, AFaultyTableIsReportedAndSurvived) {
    const struct {
        std::string rows;
        int selected;
        const char *codes, *error, *text;
    } cases[] = {
        {kRows, -1, "English German", "No valid Localization dataset", "Wall"},
        {std::string(kRows) + R"(<Item key="Wall" translations="B B"/>)", 1, "English German", "twice", "Mauer"},
        {kRows, 1, "German GERMAN", "twice", "Wall"},
        {R"(<Item key="Wall" translations="Only"/>)", 1, "English German", "has no German text", "Wall"},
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
