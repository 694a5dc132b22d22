#include "drive/Runs.h"

#include "app/dialog/DialogManager.h"
#include "drive/Sight.h"
#include "level/controller/BattleManager.h"
#include "model/operations/Battle.h"
#include "model/record/UserModel.h"
#include "model/runtime/RunningManager.h"

namespace keld {
namespace {

/// Long enough for the curtain to open.
constexpr float kCurtainTime = 1;
/// The hub's question when the record holds a running chapter.
constexpr const char* kResumeOffer = "ongoing battle";

/// Answers the hub's offer to resume, which would otherwise stand over the level: yes when it is the chapter asked
/// for, no otherwise. True when the chapter was resumed.
bool AnswerResumeOffer(Driver& driver, int chapterID) {
    const auto& savedRun = UserModel::Instance().mBattleSaveInfo;
    if (!savedRun || !Sight::ShowsText(kResumeOffer)) return false;
    const bool resumes = savedRun->chapterID == chapterID;
    const std::optional<Vec2> answer = Sight::PointOf(resumes ? "ConfirmBox/OK" : "ConfirmBox/Cancel");
    if (!answer) throw DriveError("the offer to resume cannot be answered");
    driver.Tap(*answer);
    driver.Until([] { return !Sight::ShowsText(kResumeOffer); }, "the offer to close");
    return resumes;
}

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
    if (!AnswerResumeOffer(driver, chapterID)) {
        ApiHelper::StartBattle(chapterID, paysStamina, [](int code, const BattleChapterData& data) {
            if (code == ResultCode::kNoStamina) throw DriveError("the player lacks the stamina");
            if (code != ResultCode::kDone) throw DriveError("the player has not reached it; set mChapterID first");
            RunningManager::Instance()->mBattleType = BattleType::None;
            DialogManager::Instance()->DestroyAllDialog();
            BattleManager::Instance().OpenBattleScene(data);
        });
    }
    driver.Until(HasLevel, "the level");
    driver.Wait(kCurtainTime);
}

}  // namespace keld
