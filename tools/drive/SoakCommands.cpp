// Commands that play at random, and check that the player can still get out of wherever that leads.

#include <ostream>

#include "drive/Command.h"
#include "drive/LevelBot.h"
#include "drive/Monkey.h"
#include "drive/Sight.h"
#include "level/controller/LevelController.h"
#include "model/GuideState.h"

namespace keld {
namespace {

/// All in seconds: between two looks at the screen, for which the main page must stay free of pop-ups, and that one
/// wave, or anything outside a level, may take.
constexpr float kGlance = 0.2f;
constexpr float kQuietTime = 2;
constexpr float kLongestWave = 600;
constexpr float kLongestElsewhere = 120;

/// The buttons that lead out of an overlay or a dialog, the preferred first.
constexpr const char* kWaysOut[] = {"Cancel", "Collect", "Close", "OK"};

bool IsAtHome() { return Sight::Place() == "MainScene" && !IsGuideStepRunning() && Sight::PointOf("MainDialog/Start"); }

bool TapIfReachable(Driver& driver, const std::string& name) {
    const std::optional<Vec2> point = Sight::PointOf(name);
    if (point) driver.Tap(*point);
    return point.has_value();
}

void StepHomewards(Driver& driver, LevelBot& bot) {
    if (bot.Move()) return;
    const std::string place = Sight::Place();
    if (place == "wall" || place == "fight") return;
    for (const char* button : kWaysOut) {
        if (TapIfReachable(driver, button)) return;
    }
    TapIfReachable(driver, "TabBar/MainTab");
}

/// 0 outside a level.
int CurrentWave() { return ActiveLevelController() ? ActiveLevelController()->mCurLevelID + 1 : 0; }

/// The bot plays a running chapter to its end and never leaves from the pause menu, so that a level which can be
/// neither won nor lost shows here.
void GoHome(Driver& driver) {
    LevelBot bot(driver);
    int wave = CurrentWave();
    for (float quiet = 0, spent = 0; quiet < kQuietTime; spent += kGlance) {
        if (std::exchange(wave, CurrentWave()) != CurrentWave()) spent = 0;
        if (spent > (wave > 0 ? kLongestWave : kLongestElsewhere))
            throw DriveError(
                fmt::format("{} cannot be left{}", Sight::Place(), wave > 0 ? fmt::format(" in wave {}", wave) : ""));
        quiet = !ActiveLevelController() && IsAtHome() ? quiet + kGlance : 0;
        if (quiet == 0) StepHomewards(driver, bot);
        driver.Wait(kGlance);
    }
}

}  // namespace

DRIVE_COMMAND(Monkey, "monkey N [BATCH]",
              "makes N random taps and drags and prints where; with BATCH, goes 'home' after each so many") {
    Monkey monkey(driver);
    const bool isBatched = arguments.Count() > 1;
    const int64_t batch = arguments.Integer(isBatched ? 1 : 0);
    if (batch <= 0) throw DriveError("the count must be above 0");
    for (int64_t left = arguments.Integer(0); left > 0; left -= batch) {
        monkey.Act(std::min(left, batch));
        if (isBatched) GoHome(driver);
    }
    driver.Out() << monkey.Report() << std::endl;
}

DRIVE_COMMAND(Home, "home", "gets to the main page by tapping, and plays a running chapter out; fails if it cannot") {
    GoHome(driver);
}

}  // namespace keld
