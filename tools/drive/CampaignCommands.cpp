// Commands that play chapter after chapter, to measure the balance.

#include "app/core/ConstantGoods.h"
#include "config/ChapterTables.h"
#include "drive/Command.h"
#include "drive/LevelBot.h"
#include "drive/Runs.h"
#include "drive/Spending.h"
#include "engine/core/Time.h"
#include "model/operations/Battle.h"
#include "model/record/UserModel.h"
#include "model/runtime/RunningManager.h"

namespace keld {
namespace {

/// The tries that no chapter should need more than.
constexpr int kMostTries = 5;

const Static_Chapter_t& ChapterRow(int chapterID) {
    const auto* chapter = StaticDataInterface::Chapter().GetChapterData(chapterID);
    if (!chapter) throw DriveError(fmt::format("there is no chapter {}", chapterID));
    return *chapter;
}

/// Leaves the game for just as long as the missing stamina takes to come back.
void WaitForStamina(Driver& driver, int chapterID) {
    const int64_t missing = ChapterRow(chapterID).Physical - UserModel::Instance().PropCount(Constant::Physical_ID);
    if (missing <= 0) return;
    driver.Away(missing * RunningManager::Instance()->PhysicalRecoveryDownTime);
    WaitForScene(driver);
}

/// One try at the player's chapter; true for a win.
bool TryChapter(Driver& driver, int chapterID) {
    // A new player is put straight into the first chapter.
    if (!HasLevel()) {
        WaitForStamina(driver, chapterID);
        ClaimAndSpend();
        StartChapter(driver, chapterID, true);
    }
    const bool isWon = LevelBot(driver).PlayChapter();
    WaitForScene(driver);
    return isWon;
}

}  // namespace

DRIVE_COMMAND(Campaign, "campaign [CHAPTER]",
              "the bot plays on until it has won that chapter, or the last, and spends only what it earns; "
              "fails at the fifth loss in one chapter") {
    WaitForScene(driver);
    const int lastID = arguments.Count() > 0 ? ChapterRow(static_cast<int>(arguments.Integer(0))).ID
                                             : StaticDataInterface::Chapter().GetLastChapterID();
    for (int chapterID = UserModel::Instance().mChapterID; chapterID <= lastID; ++chapterID) {
        for (int tries = 1; !TryChapter(driver, chapterID); ++tries) {
            if (tries < kMostTries) continue;
            driver.Out() << SpendingLine() << std::endl;
            throw DriveError(fmt::format("chapter {} was lost {} times", chapterID, tries));
        }
    }
    driver.Out() << SpendingLine() << std::endl;
}

DRIVE_COMMAND(Spend, "spend", "claims what is due and spends it on lasting upgrades, as 'campaign' does") {
    WaitForScene(driver);
    ClaimAndSpend();
}

DRIVE_COMMAND(PassChapter, "pass chapter N", "set-up: counts every chapter up to N as won once, with its rewards") {
    WaitForScene(driver);
    for (int chapterID = UserModel::Instance().mChapterID; chapterID <= arguments.Integer(0); ++chapterID)
        ApiHelper::EndBattle(chapterID, ChapterRow(chapterID).LevelIds.back(), true, 0);
}

}  // namespace keld
