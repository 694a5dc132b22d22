// Commands that start, play and watch a chapter.

#include "battle/unit/BattleUnitObjectData.h"
#include "drive/Command.h"
#include "drive/LevelBot.h"
#include "drive/Runs.h"
#include "drive/Sight.h"
#include "level/controller/BattleManager.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"

namespace keld {
namespace {

// Takes a snapshot of the level, waiting for one first because the pointer is dereferenced right
// after.
OrderedMap<std::string, int> LevelFigures(Driver& driver) {
    driver.Until(HasLevel, "a level");
    const LevelController& level = *ActiveLevelController();
    // The stored wave counts from 0 and is shown from 1. The wall is a rounded percentage, 0.42
    // giving 42, and is also 0 when there is no wall.
    return {{"chapter", level.mCurChapterID},
            {"wave", level.mCurLevelID + 1},
            {"score", level.ShownScore()},
            {"upgrades", static_cast<int>(level.mAllIntensifyIDs.size())},
            {"health", level.Hero().GetCurHp()},
            {"enemies", level.GetNotDeadBattleEnemyNum()},
            {"wall", level.Wall() ? RoundToInt(level.Wall()->GetSurplusPrefect() * 100) : 0},
            {"revives", level.mAdRebirthCount},
            {"seconds", TruncToInt(level.mTotalTime)}};
}

void PlayUntil(Driver& driver, const std::function<bool(const LevelController&)>& isDone) {
    // `HasLevel` comes first, so `isDone` always gets a level that exists. The bot is new for each
    // call and remembers no bricks or waits from an earlier command.
    LevelBot(driver).PlayUntil([&] { return HasLevel() && isDone(*ActiveLevelController()); });
}

}  // namespace

DRIVE_COMMAND(StartChapter, "start chapter N", "set-up: starts or resumes a chapter that is open, without stamina") {
    StartChapter(driver, static_cast<int>(arguments.Integer(0)), false);
}

DRIVE_COMMAND(Play, "play [won|lost]", "a bot plays the chapter to its end by tapping; checks the result if given") {
    const std::string result = LevelBot(driver).PlayChapter() ? "won" : "lost";
    // Compared only after the whole chapter has been played and its rewards collected, so a word
    // other than "won" or "lost" fails just as late.
    if (arguments.Count() > 0 && arguments.Word(0) != result) throw DriveError("it was " + result);
}

DRIVE_COMMAND(Newcomers, "newcomers N WINS",
              "N new players each play their first session carelessly, from the tutorial to the end of the first "
              "chapter; fails when fewer than WINS of them win it") {
    // Both numbers are read before play begins, so a missing or malformed one fails at once.
    const int64_t players = arguments.Integer(0), least = arguments.Integer(1);
    int64_t wins = 0;
    for (int64_t player = 0; player < players; ++player) {
        // The first newcomer plays the game that is already running. From the second on, the data
        // folder is emptied, which fails if it is not the driver's own.
        if (player > 0) driver.StartAsNewPlayer();
        driver.Out() << "newcomer " << player + 1 << ": ";
        // `PlayChapter` prints its report behind the "newcomer" text, on the same line. A loss
        // does not end the loop; the wins are judged after the last player.
        if (LevelBot(driver, Manner::Careless).PlayChapter()) ++wins;
    }
    driver.Out() << fmt::format("{} of {} newcomers won the first chapter", wins, players) << std::endl;
    if (wins < least) throw DriveError(fmt::format("only {} won", wins));
}

DRIVE_COMMAND(PlayUntilWave, "play until wave N", "the bot plays until it arrives at that wave's wall or station") {
    // The number is read once, while the function object is made, and not again on each frame.
    PlayUntil(driver, [wave = arguments.Integer(0)](const LevelController& level) {
        // A wave's number can change before its wall is there, so a pending change of state does
        // not count as arrival unless the choice dialog is already open.
        const bool hasArrived = level.mNextBattleState == BattleState::NONE || Sight::Dialog("ThreeChooseDialog");
        // A wave that has been passed satisfies this too, so asking for wave 3 during wave 5 does
        // not play on to the end.
        return level.mCurLevelID + 1 >= wave && hasArrived;
    });
}

DRIVE_COMMAND(PlayUntilFight, "play until fight", "the bot plays until a fight is on") {
    PlayUntil(driver, [](const LevelController& level) { return level.mBattleState == BattleState::Battle; });
}

DRIVE_COMMAND(PlayUntilDialog, "play until dialog NAME", "the bot plays until a dialog of this class opens") {
    // Capturing `arguments` by reference is sound because `PlayUntil` returns before the command
    // does.
    PlayUntil(driver, [&](const LevelController&) { return Sight::Dialog(arguments.Word(0)) != nullptr; });
}

DRIVE_COMMAND(Level, "level [FIGURE VALUE]", "prints the running level's figures, or checks one") {
    const OrderedMap<std::string, int> figures = LevelFigures(driver);
    if (arguments.Count() == 0) {
        for (const auto& [name, value] : figures) driver.Out() << name << '=' << value << ' ';
        driver.Out() << '\n';
        return;
    }
    const int* value = figures.Find(arguments.Word(0));
    if (!value) throw DriveError("there is no such figure");
    // The message gives the actual value, and a figure named without a value fails in `Integer` as
    // a missing argument.
    if (*value != arguments.Integer(1)) throw DriveError(fmt::format("it is {}", *value));
}

}  // namespace keld
