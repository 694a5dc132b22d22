#include "pullbrick/PullBrickManager.h"

#include "app/core/ConstantDialogs.h"
#include "app/core/ConstantScenes.h"
#include "app/dialog/DialogManager.h"
#include "config/ChapterTables.h"
#include "engine/core/Logging.h"
#include "level/dialogs/DialogKeys.h"
#include "level/scene/LevelScene.h"
#include "model/GuideState.h"
#include "model/record/UserModel.h"

namespace keld {

std::string PullBrickManager::SceneName() const { return Constant::PullBrickScene; }

const BattleSaveInfo* PullBrickManager::SavedRun() const {
    const BattleSaveInfo* save = LevelController::SavedRun();
    if (!save) return nullptr;
    const int levels = mCurStaticChapterData ? static_cast<int>(mCurStaticChapterData->LevelIds.size()) : 0;
    if (save->chapterLv >= 0 && save->chapterLv < levels) return save;
    LogWarn("A saved run at level {} does not fit chapter {}, and is left aside", save->chapterLv + 1,
            mCurBattleChapterData.chapterID);
    return nullptr;
}

void PullBrickManager::BattleProcessUpdate(float) {
    using enum BattleState;
    if (mBattleState == NONE || mBattleState == BATTLE_WIN || mBattleState == BATTLE_LOSE) return;
    if (mIsNextGoToTheGasStation || mWaveFinished || !HasWaves()) return;
    mWaveFinished = true;
}

void PullBrickManager::OnLevelWon() {
    const PickCallback pick = [this](const std::string& intensifyID, bool) {
        ThreeChooseCallBack(intensifyID);
        ShopCloseCallBack();
    };
    DialogManager::Instance()->CreateDialog(Constant::ThreeChooseDialog,
                                            {DialogParam::IsThree(true), DialogParam::PickCallBack(pick)});
}

void PullBrickManager::ResetRemainCheck(bool isRunning) {
    if (LevelScene* scene = Scene()) scene->mClickMarkObj2->SetActive(false);
    mIsStartRemainCheck = isRunning;
    mCurRemainCheckTime = kHintDelay;
}

void PullBrickManager::UpdateCheckRemian(float time) {
    if (mBattleState != BattleState::NONE || Pull().IsAddForce() || !mIsStartRemainCheck || !HasChains()) return;
    if (IsGuideStepRunning()) return;
    mCurRemainCheckTime -= time;
    if (mCurRemainCheckTime > 0) return;
    StopRemainCheck();
    Scene()->mClickMarkObj2->SetActive(true);
}

}  // namespace keld
