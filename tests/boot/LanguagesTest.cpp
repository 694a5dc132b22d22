#include <gtest/gtest.h>

#include <sstream>

#include "drive/Driver.h"
#include "publisher/localization/Localization.h"

namespace keld {
namespace {

/// Every screen that a player reaches in the first chapters, with the labels checked on each: hub, settings and the
/// language list, the hub's dialogs, tabs (the Train tab in both its variants) and the details they open, and a
/// chapter with its fight, pause, level shop, upgrade pick and end.
constexpr const char* kWalk = R"(skip tutorial
variant GrowthScreen TalentTree
pass chapter 3
home
language {0}
labels
tap Settings
until dialog SettingDialog
wait 0.6
labels
tap Language
until dialog LanguageDialog
wait 0.6
labels
home
open Dialog/CarListDialog/CarListDialog.prefab
until dialog CarListDialog
wait 0.6
labels
tap Skill
wait 1
labels
home
open Dialog/SignInDialog/SignInDialog.prefab
until dialog SignInDialog
wait 0.6
labels
home
open Dialog/HangeUpDialog/HangeUpDialog.prefab
until dialog HangeUpDialog
wait 0.6
labels
home
open Dialog/ShopVipDialog/ShopVipDialog.prefab
until dialog ShopVipDialog
wait 0.6
labels
home
tap ShopTab
until tappable GiftTab
tap GiftTab
wait 1
labels
drag 480 1500 480 900
wait 2
labels
drag 480 1500 480 900
wait 2
labels
drag 480 1500 480 700
wait 2
labels
home
tap Stamina
until dialog CommonGetRewardDialog
wait 0.6
labels
home
open Dialog/SuitableAge/SuitableAgeDialog.prefab
until dialog SuitableAgeDialog
wait 0.6
labels
home
tap SkillTab
wait 1
labels
tap AllAttack
wait 1
labels
home
tap SkillTab
wait 1
# The first card of the list: by its name, the one that peeps in at the foot of the list would be found first.
tap 147 960
wait 1
labels
home
tap TalentTab
wait 1
labels
tap Node
wait 1
labels
home
variant GrowthScreen Manor
home
tap TalentTab
wait 1
labels
home
open Dialog/SevenDayTaskDialog/SevenDayTaskDialog.prefab
until dialog SevenDayTaskDialog
wait 0.6
labels
home
start chapter 1
play until fight
labels
tap Pause
until dialog BattlePauseDialog
wait 0.6
labels
tap Continue
play until dialog BattleShopDialog
wait 0.6
labels
play until dialog ThreeChooseDialog
wait 0.6
labels
play until dialog BattleEndDialog
wait 0.6
labels
)";

/// Runs the walk in one language; what failed, or nothing.
std::string Walk(const std::string& code) {
    MuteLog();
    std::ostringstream out;
    try {
        std::istringstream script(fmt::format(kWalk, code));
        Driver driver({}, out);
        driver.RunScript(script, code);
        driver.Finish();
    } catch (const DriveError& failure) {
        return failure.what();
    }
    return "";
}

/// A first start speaks the desktop's language, as the C library ranks its variables, and English when the table
/// does not have that language.
TEST(FirstStart, FollowsTheDesktopLanguageOrFallsBackToEnglish) {
    const struct {
        const char *all, *messages, *lang, *code;
    } cases[] = {
        {"", "", "zh_CN.UTF-8", "SIMPLIFIED CHINESE"},
        {"zh_CN.UTF-8", "", "en_GB.UTF-8", "SIMPLIFIED CHINESE"},
        {"", "zh_SG", "en_US.UTF-8", "SIMPLIFIED CHINESE"},
        {"en_US", "zh_CN", "", "ENGLISH"},
        {"", "", "C", "ENGLISH"},
        {"", "", "xx_YY.UTF-8", "ENGLISH"},
    };
    MuteLog();
    for (const auto& desktop : cases) {
        unsetenv("LANGUAGE");
        for (const auto& [name, value] : {std::pair{"LC_ALL", desktop.all}, std::pair{"LC_MESSAGES", desktop.messages},
                                          std::pair{"LANG", desktop.lang}}) {
            *value ? setenv(name, value, 1) : unsetenv(name);
        }
        std::ostringstream out;
        Driver driver({}, out);
        driver.Run("skip tutorial");
        driver.Run("record mLanguageCode");
        EXPECT_EQ(out.str(), std::string(desktop.code) + "\n")
            << desktop.all << "|" << desktop.messages << "|" << desktop.lang;
        EXPECT_EQ(Localization::LanguageCode(), desktop.code);
    }
    setenv("LC_ALL", "C.UTF-8", 1);
}

class Languages : public testing::TestWithParam<std::string> {};

TEST_P(Languages, EveryTextFitsItsBoxOnEveryScreenOfTheFirstChapters) {
    const std::vector<std::string>& codes = Localization::LanguageCodes();
    ASSERT_NE(std::ranges::find(codes, GetParam()), codes.end()) << GetParam() << " has no file of texts";
    EXPECT_EQ(Walk(GetParam()), "");
}

INSTANTIATE_TEST_SUITE_P(All, Languages,
                         testing::Values("ENGLISH", "SIMPLIFIED CHINESE", "TRADITIONAL CHINESE", "FRENCH", "JAPANESE",
                                         "GERMAN", "KOREAN", "BAHASA (INDONESIA)", "SPANISH", "ITALIAN",
                                         "PORTUGESE [PT]", "RUSSIAN"),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name;
                             for (const char c : info.param)
                                 name += std::isalpha(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

}  // namespace
}  // namespace keld
