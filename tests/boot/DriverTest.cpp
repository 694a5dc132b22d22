/*
 * Plays the whole game through text scripts and checks what they print and how they fail. Drive
 * runs one script in a new Driver and returns its output with any failure message at the end, so
 * an empty string means that all went well in silence. Tests that need the Driver between two
 * lines make their own and feed it line by line.
 */
#include "drive/Driver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "drive/Sight.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/Template.h"
#include "engine/core/Data.h"
#include "engine/core/Folders.h"
#include "publisher/localization/LanguageFolder.h"

namespace keld {
namespace {

/// What the script printed, and then how it failed.
std::string Drive(const std::string& script, uint64_t seed = 1) {
    MuteLog();
    std::ostringstream out;
    try {
        std::istringstream lines(script);
        Driver driver({.seed = seed}, out);
        driver.RunScript(lines, "script");
        // Belongs inside the try: an announced error that never came can only be known once the
        // script is over, and so its message names no line.
        driver.Finish();
    } catch (const DriveError& failure) {
        out << failure.what();
    }
    return out.str();
}

TEST(Driver, TheSameSeedAndScriptGiveTheSameRun) {
    const std::string script =
        "until scene BattleScene\nskip tutorial\nuntil scene MainScene\nmonkey 120\ntree\nrecord\n"
        "home\nstart chapter 1\nplay until wave 2\nlevel\ntree";
    const std::string first = Drive(script, 5);
    // Without this check, two runs that failed alike would pass as equal. The wave in the next
    // check shows that the script got all the way into the fight.
    EXPECT_EQ(first.find("script:"), first.npos) << first;
    EXPECT_NE(first.find("chapter=1 wave=2"), first.npos) << first;
    EXPECT_EQ(first, Drive(script, 5));
    EXPECT_NE(first, Drive(script, 6));
}

TEST(Driver, AFailureNamesItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\ndance", "script:3: dance: unknown command"},
        {"wait soon", "script:1: wait soon: soon is not a number"},
        {"tap Nothing", "script:1: tap Nothing: nothing of that name is visible"},
        {"skip tutorial\nuntil tappable START\nopen Dialog/ShopVipDialog/ShopVipDialog.prefab\ntap START",
         "script:4: tap START: it is covered"},
        {"skip tutorial\nopen Dialog/Common/CommonSkillMsgDialog.prefab skillID=Fireball\nuntil tappable Close\n"
         "tap Close",
         "script:4: tap Close: it moved away from the pointer"},
        {"skip tutorial\nstart chapter 1\nstart chapter 1", "script:3: start chapter 1: a chapter is running"},
        {"wait 0.1\nspawn Gone.prefab", "script:2: spawn Gone.prefab: the game logged an error"},
        {"announce Gone.prefab", "the announced error never came"},
    };
    // The second Drive runs only if the check fails, to show the text.
    for (const auto& [script, failure] : cases) EXPECT_TRUE(Drive(script).starts_with(failure)) << Drive(script);
    // Once announced, the very error that failed a case above is no failure.
    EXPECT_EQ(Drive("announce Gone.prefab\nspawn Gone.prefab"), "");
    // Once the dialog has grown into place, the same tap closes it.
    EXPECT_EQ(Drive("skip tutorial\nopen Dialog/Common/CommonSkillMsgDialog.prefab skillID=Fireball\nwait 1\n"
                    "tap Close\nuntil gone CommonSkillMsgDialog"),
              "");
}

TEST(Driver, HomeClosesDialogsAndFailsAtAScreenThatCannotBeLeft) {
    MuteLog();
    std::ostringstream out;
    Driver driver({}, out);
    // The first "home" has no dialog to close, the second has one.
    for (const char* line : {"skip tutorial", "home", "open Dialog/ShopVipDialog/ShopVipDialog.prefab", "home"})
        driver.Run(line);
    EXPECT_EQ(Sight::Place(), "MainScene");

    // Covers the whole screen and is no dialog, so "home" finds no way past it.
    Template::Parse("<Canvas order='9000'><Image anchor='stretch'/></Canvas>").Instantiate();
    EXPECT_THROW(driver.Run("home"), DriveError);
}

TEST(Driver, StartingAChapterAnswersTheOfferToResumeARunningOne) {
    // The shared beginning leaves chapter 1 in wave 2 and restarts the game, so a saved run is
    // waiting. Starting chapter 1 again must go on in wave 2, not in wave 1.
    const std::string running = "skip tutorial\nstart chapter 1\nplay until wave 2\nrestart\n";
    EXPECT_EQ(Drive(running + "start chapter 1\nlevel wave 2\nplay until wave 3"), "");
    // Another chapter than the running one discards the run.
    EXPECT_EQ(Drive(running + "set mChapterID 2\nstart chapter 2\nlevel wave 1\nexpect mBattleSaveInfo null"), "");
}

TEST(Driver, SpeaksALanguageByItsNameInTheTableOrByTheCodeOfItsFileFromTheFirstLineOn) {
    namespace fs = std::filesystem;
    using namespace LanguageFolder;
    // The first line comes before the game has made the player.
    std::string script = "language GERMAN\nrecord mLanguageCode\nlanguage en\nrecord mLanguageCode\n";
    // Grows in step with `script`, one printed name for each "record", so the order in which the
    // folder lists its files does not matter.
    std::string printed = "GERMAN\nENGLISH\n";
    const std::optional<std::string> table = AssetFiles::Locate(kTable);
    // The path is used right below, so the test cannot go on without it.
    ASSERT_TRUE(table);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(fs::path(*table).parent_path() / kLanguageFolder)) {
        const std::string name = entry.path().filename();
        if (!name.ends_with(kLanguageSuffix) || name.ends_with(kGlossarySuffix)) continue;
        const Data file = ParseJson(ReadWholeFile(entry.path()).value_or(""));
        script += fmt::format("language {}\nrecord mLanguageCode\n", entry.path().stem().string());
        // The script names the language by its file's stem, while the record holds the name
        // written inside the file.
        printed += file.Find("language")->Text() + "\n";
        ++files;
    }
    // Keeps the test from passing on an empty folder, and has to change when a language is added.
    EXPECT_EQ(files, 11);
    EXPECT_EQ(Drive(script), printed);
    // Names are matched by case, so "german" fails where "GERMAN" works, and a longer code does
    // not fall back to its first part.
    for (const char* unknown : {"xx", "german", "de_DE"}) {
        EXPECT_TRUE(Drive(fmt::format("language {}", unknown)).ends_with("the table has no such language")) << unknown;
    }
}

}  // namespace
}  // namespace keld
