#include "drive/Runs.h"

#include "app/dialog/DialogManager.h"
#include "level/controller/BattleManager.h"
#include "model/operations/Battle.h"
#include "model/runtime/RunningManager.h"

namespace keld {
namespace {

/// Long enough for the curtain to open.
constexpr float kCurtainTime = 1;

}  // namespace

bool HasLevel() { return ActiveLevelController() && ActiveLevelController()->mIsInitFinish; }

void WaitForScene(Driver& driver) {
    driver.Until([] { return RunningManager::Instance() && !RunningManager::Instance()->CurScene().empty(); },
                 "a scene");
    driver.Wait(kCurtainTime);
}

void StartChapter(Driver& driver, int chapterID, bool paysStamina) {
    WaitForScene(driver);
    // A level opened over a running one keeps some of its state and no longer answers taps.
    if (HasLevel()) throw DriveError("a chapter is running; 'home' ends it first");
    ApiHelper::StartBattle(chapterID, paysStamina, [](int code, const BattleChapterData& data) {
        if (code == ResultCode::kNoStamina) throw DriveError("the player lacks the stamina");
        if (code != ResultCode::kDone) throw DriveError("the player has not reached it; set mChapterID first");
        RunningManager::Instance()->mBattleType = BattleType::None;
        DialogManager::Instance()->DestroyAllDialog();
        BattleManager::Instance().OpenBattleScene(data);
    });
    driver.Until(HasLevel, "the level");
    driver.Wait(kCurtainTime);
}

}  // namespace keld
