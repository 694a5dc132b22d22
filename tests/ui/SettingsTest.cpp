/*
 * Opens the settings dialog from the main page and works its switches and links the way a player
 * does, by pressing nodes by name. The fixture first installs a fake SDK, a small translation
 * table and a known language, and then enters the hub, so the screens are built on them. Each test
 * then compares what the labels show with what the user record, the audio manager or the saved
 * preferences hold. Restores wait in the fake SDK until a test answers them, which lets the tests
 * look at the dialog in between.
 */
#include "app/audio/AudioManager.h"
#include "app/save/PlayerPrefsEx.h"
#include "app/text/Translation.h"
#include "engine/ui/Image.h"
#include "publisher/localization/Localization.h"
#include "support/Found.h"
#include "ui/HubTest.h"

namespace keld {
namespace {

/// Answers a restore only when the test says so.
struct RestoringSdk : FakeSdk {
    // The callback is kept, so a test ends restore number i by calling restores[i] with a result
    // code. In the tests below, 4 ends as a success and 3 as a failure.
    void RestorePurchases(std::function<void(int)> callback) override { restores.push_back(std::move(callback)); }
    // The comma operator counts the call first and then gives the answer: false here, true for the
    // user agreement below.
    bool OpenPersonalPrivacySettingWindow() override { return ++privacyWindows, false; }
    bool OpenUserProtocol() override { return ++userAgreements, true; }

    std::vector<std::function<void(int)>> restores;
    int privacyWindows = 0, userAgreements = 0;
};

/// The settings from the main page, on a table of a few texts in English and Simplified Chinese.
class SettingsTest : public HubTest {
protected:
    SettingsTest() {
        WriteAsset("LocData.xml",
                   R"(<Asset selectedSheetIndex="0"><sheetVersions><Item name="Game" languageCodes="ENGLISH">
            <translationRows><Item key="Sound" translations="Sound"/><Item key="Settings" translations="Settings"/>
            </translationRows></Item></sheetVersions></Asset>)");
        // The Chinese file has a text for "Sound" but none for "Settings", so one screen can show
        // both a translated key and one that falls back to English.
        WriteAsset("Languages/zh-Hans.json", R"({"language": "SIMPLIFIED CHINESE", "texts": {"Sound": "音效"}})");
        // Labels ask the installed source for their texts. This one passes each key to the
        // localization table, so the assets written above decide what the screens show.
        struct FromTable : TranslationSource {
            std::string Translate(const std::string& key) override { return Localization::GetTranslation(key); }
        };
        Localization::SetLabelTranslator(Label::TranslateAll);
        TranslationSource::Install(std::make_unique<FromTable>());
        // Ownership goes to the manager through the unique_ptr. mSdk is a plain pointer for
        // reading the counters and must not be deleted here.
        SDKManager::Instance()->SetInterface(std::unique_ptr<SDKInterface>(mSdk = new RestoringSdk()));
        // Set before the hub is entered, so its first labels are already in a known language.
        User().SwitchLanguageCode("ENGLISH");
        EnterHub();
    }

    // The installed source outlives the fixture, so a plain one is put back for whatever test runs
    // next.
    ~SettingsTest() override { TranslationSource::Install(std::make_unique<TranslationSource>()); }

    void OpenSettings() {
        Press("Settings");
        ASSERT_TRUE(IsOpen(Constant::SettingDialog));
    }

    // The list marks the language in use by the sprite of its button, so the sprite's name is what
    // gets compared.
    static bool IsCurrentInList(const std::string& entry) {
        return Found(Found(World::Find("Languages/" + entry)).Get<Image>()).Sprite().Name() == "button_gold";
    }

    RestoringSdk* mSdk = nullptr;
};

TEST_F(SettingsTest, SwitchesActAtOnceAndSoundAndMusicAreSavedOnLeaving) {
    OpenSettings();
    AudioManager& audio = *AudioManager::Instance();
    ASSERT_TRUE(audio.mSoundEnable && audio.BgmEnable());
    // The starting value is read, not assumed; the later checks ask for its opposite.
    const bool vibration = User().mIsOpenZhenDong;
    Press("Sound");
    Press("Music");
    Press("Vibration");
    EXPECT_FALSE(audio.mSoundEnable);
    EXPECT_FALSE(audio.BgmEnable()) << "the music plays on, silenced";
    EXPECT_FALSE(IsShown("Music/On"));
    EXPECT_TRUE(IsShown("Music/Off"));
    EXPECT_EQ(User().mIsOpenZhenDong, !vibration) << "vibration goes to the record at each flip";
    // "unsaved" is the default handed in for a missing key. Getting it back proves that the flip
    // has not been written yet.
    EXPECT_EQ(PlayerPrefsEx::GetString("SAVE_KEY_GAME_BGM", "unsaved"), "unsaved");

    Press("Close");
    EXPECT_FALSE(IsOpen(Constant::SettingDialog));
    EXPECT_EQ(PlayerPrefsEx::GetString("SAVE_KEY_GAME_BGM"), "False");
    EXPECT_EQ(PlayerPrefsEx::GetString("SAVE_KEY_GAME_SOUND"), "False");
    EXPECT_EQ(User().mIsOpenZhenDong, !vibration);
}

TEST_F(SettingsTest, AChosenLanguageChangesTheOpenScreensAndIsSaved) {
    OpenSettings();
    EXPECT_EQ(TextOf("Language"), "English");
    Press("Language");
    ASSERT_TRUE(IsOpen(Constant::LanguageDialog));
    EXPECT_TRUE(IsCurrentInList("Language1"));
    EXPECT_FALSE(IsCurrentInList("Language2"));
    Press("Language2");

    EXPECT_FALSE(IsOpen(Constant::LanguageDialog));
    EXPECT_EQ(User().mLanguageCode, "SIMPLIFIED CHINESE");
    EXPECT_EQ(Localization::LanguageCode(), "SIMPLIFIED CHINESE");
    EXPECT_EQ(TextOf("Language"), "简体中文");
    EXPECT_TRUE(Shows("音效")) << "the open settings speak the new language";
    EXPECT_TRUE(Shows("Settings")) << "a text without a translation shows its English";
    EXPECT_EQ(Fonts::Current(), Typeface::SimplifiedChinese);

    // The language in use, chosen again, still translates, tells the screens and closes the list.
    Press("Language");
    Press("Language2");
    EXPECT_FALSE(IsOpen(Constant::LanguageDialog));
    EXPECT_EQ(TextOf("Language"), "简体中文");
}

TEST_F(SettingsTest, ASavedCodeOutsideTheListLeavesTheNameEmptyAndTheListWorking) {
    // This code matches no entry of the list, so the dialog has no name to show and the entries
    // checked below stay unmarked.
    User().SwitchLanguageCode("AR");
    OpenSettings();
    EXPECT_EQ(TextOf("Language"), "");
    Press("Language");
    for (const char* entry : {"Language1", "Language2", "Language12"}) EXPECT_FALSE(IsCurrentInList(entry));
    // The fixture writes no file for Russian. The language still becomes the current one and shows
    // its own name, while the texts stay English.
    Press("Language12");
    EXPECT_EQ(User().mLanguageCode, "RUSSIAN");
    EXPECT_EQ(TextOf("Language"), "Русский");
    EXPECT_TRUE(Shows("Sound")) << "a language without a file speaks English";
}

TEST_F(SettingsTest, RestoreShowsItsStatusAndStartsOnlyOnce) {
    OpenSettings();
    EXPECT_FALSE(IsShown("Restore")) << "the dialog hides the restore";
    // The button starts hidden, so it is looked up below its parent and switched on before it can
    // be pressed.
    Found(Found(World::Find("Links")).FindDeep("Restore")).SetActive(true);
    Press("Restore");
    // The second press comes before any answer and must not start a second restore, as the count
    // of one below checks.
    Press("Restore");
    EXPECT_EQ(TextOf("Status"), "Attempting to restore purchases..");
    RunFor(1);
    ASSERT_EQ(mSdk->restores.size(), 1u);
    mSdk->restores[0](4);
    EXPECT_EQ(TextOf("Status"), "Purchases restored successfully.");
    RunFor(1.1f);
    EXPECT_FALSE(IsShown("Status"));

    // Once the first restore has been answered, a new press may start another, which arrives as
    // restores[1].
    Press("Restore");
    RunFor(1.1f);
    ASSERT_EQ(mSdk->restores.size(), 2u);
    mSdk->restores[1](3);
    EXPECT_EQ(TextOf("Status"), "Restore purchase failed.");
}

TEST_F(SettingsTest, PublisherPagesAndTheGmWayToTheTestScene) {
    OpenSettings();
    Press("Privacy");
    Press("UserAgreement");
    EXPECT_EQ(mSdk->privacyWindows, 1);
    EXPECT_EQ(mSdk->userAgreements, 1);
    EXPECT_FALSE(IsShown("TestScene"));
    Press("Close");

    Settings().GM_TOOL_ENBALE = true;
    OpenSettings();
    Press("TestScene");
    RunFor(1);
    EXPECT_EQ(World::SceneName(), Constant::TestScene);
    EXPECT_FALSE(IsOpen(Constant::SettingDialog));

    // The test scene logs how far the trusted clock has run since it began, every two seconds.
    std::vector<std::string> warnings;
    // The listener writes into the vector by reference, so the vector is declared first and
    // outlives it. Each line is copied into a string, because the view need not stay valid after
    // the call.
    const LogListener listener([&](Severity severity, std::string_view line) {
        if (severity == Severity::Warning) warnings.emplace_back(line);
    });
    // Covers the reports at 2 and 4 seconds with a small margin and ends well before the one at 6.
    RunFor(4.05f);
    EXPECT_EQ(warnings, (std::vector<std::string>{"-2", "-4"}));
}

}  // namespace
}  // namespace keld
