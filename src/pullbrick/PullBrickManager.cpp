/*
 * Adds the pull-brick mode's rules to the shared level controller: its opening, the wait for the
 * fight's start, pausing, the check of a saved run, winning and the idle hint. The opening and the
 * wait are small state machines driven by frame time, each with a step number and a timer. Both
 * are reset by their starting method and moved on by UpdateOpening. The scene is reached through
 * Scene(), which may be absent or of another type, so calls special to this mode go through a
 * checked cast.
 */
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
#include "pullbrick/PullBrickScene.h"

namespace keld {
namespace {

/// Each step of the opening lasts this long.
constexpr float kOpeningStepTime = 0.1f;
constexpr int kOpeningSteps = 3;
/// How long the fight's start waits before it is shown.
constexpr float kFightStartWait = 0;
constexpr const char* kFightStartEffect = "FightStart";

enum WaitStep { kWaitBegun, kWaiting, kShowing };

}  // namespace

std::string PullBrickManager::SceneName() const { return Constant::PullBrickScene; }

// A new scene passes through the opening, so that a later one starts from its first step.
void PullBrickManager::PrepareScene() {
    mIsNeedResume = false;
    InitBattleStart();
}

// Returns true while the opening takes up the frame. The wait for the fight's start is updated
// before the state is checked, so it moves on in every battle state.
bool PullBrickManager::UpdateOpening(float time) {
    UpdateWaitFightStart(time);
    if (mBattleState != BattleState::BATTLE_START) return false;
    BattleHierarchyUpdate();
    UpdateBattleStart(time);
    return true;
}

void PullBrickManager::GameOver() {
    mIsGameOver = true;
    if (auto* scene = dynamic_cast<PullBrickScene*>(Scene())) scene->GameOver();
}

void PullBrickManager::InitBattleStart() {
    mBattleState = BattleState::BATTLE_START;
    mBattleStartState = 1;
    mBattleStartTimer = 0;
}

// Moves on by at most one step per call and drops any excess time. With frames of 0.04 s the timer
// passes 0.1 on the third, so the three steps take nine frames. Outside steps 1 to 3 it does
// nothing.
void PullBrickManager::UpdateBattleStart(float time) {
    if (mBattleStartState < 1 || mBattleStartState > kOpeningSteps) return;
    mBattleStartTimer += time;
    if (mBattleStartTimer < kOpeningStepTime) return;
    mBattleStartTimer = 0;
    // The comparison uses the step before the increment: at 3 the state becomes COMMON and the
    // step becomes 4, which the guard above then ignores.
    if (mBattleStartState++ == kOpeningSteps) mBattleState = BattleState::COMMON;
}

void PullBrickManager::StartWaitFightStart() {
    LogInfo("StartWaitFightStart");
    mWaitFightStartTimer = 0;
    mWaitFightStartState = kWaitBegun;
    mIsWaitFightStart = true;
}

// Each call makes at most one change of step, so even with a wait of 0 the start is shown on the
// third call: the first begins the wait, the second finds it over, the third shows it.
void PullBrickManager::UpdateWaitFightStart(float time) {
    if (!mIsWaitFightStart) return;
    if (mWaitFightStartState == kWaitBegun) {
        mWaitFightStartState = kWaiting;
    } else if (mWaitFightStartState == kWaiting) {
        mWaitFightStartTimer += time;
        if (mWaitFightStartTimer >= kFightStartWait) mWaitFightStartState = kShowing;
    } else if (mWaitFightStartState == kShowing) {
        // Ended before the scene is touched, so the wait is over even when there is no pull-brick
        // scene to show it.
        EndWaitFightStart();
        if (auto* scene = dynamic_cast<PullBrickScene*>(Scene())) {
            scene->CreateEffectUnit(kFightStartEffect, {}, 0, 1);
            scene->ShowBattleUi();
        }
    }
}

void PullBrickManager::EndWaitFightStart() {
    LogInfo("EndWaitFightStart");
    mIsWaitFightStart = false;
    mWaitFightStartTimer = 0;
    mWaitFightStartState = kWaitBegun;
}

void PullBrickManager::Pause() {
    if (mIsPause) {
        mIsNeedResume = false;
        return;
    }
    // Read before the base class pauses, and not on a second pause, so it keeps the scale from
    // before the run stopped.
    mPauseTimeScale = TimeScale();
    LevelController::Pause();
}

const BattleSaveInfo* PullBrickManager::SavedRun() const {
    const BattleSaveInfo* save = LevelController::SavedRun();
    if (!save) return nullptr;
    const int levels = mCurStaticChapterData ? static_cast<int>(mCurStaticChapterData->LevelIds.size()) : 0;
    // Levels count from 0: in a chapter of 5, saved levels 0 to 4 pass, and 5 is refused and
    // logged as level 6. Without chapter data the count is 0 and every save is refused.
    if (save->chapterLv >= 0 && save->chapterLv < levels) return save;
    LogWarn("A saved run at level {} does not fit chapter {}, and is left aside", save->chapterLv + 1,
            mCurBattleChapterData.chapterID);
    return nullptr;
}

void PullBrickManager::BattleProcessUpdate(float) {
    using enum BattleState;
    if (mBattleState == NONE || mBattleState == BATTLE_WIN || mBattleState == BATTLE_LOSE) return;
    if (mIsNextGoToTheGasStation || mWaveFinished || !HasWaves()) return;
    // Set once per wave, since the guard above returns when it is already set.
    mWaveFinished = true;
}

void PullBrickManager::OnLevelWon() {
    const PickCallback pick = [this](const std::string& intensifyID, bool) {
        // The card is applied first, and only then does the closing callback let the run go on.
        ThreeChooseCallBack(intensifyID);
        ShopCloseCallBack();
    };
    DialogManager::Instance()->CreateDialog(Constant::ThreeChooseDialog,
                                            {DialogParam::IsThree(true), DialogParam::PickCallBack(pick)});
}

void PullBrickManager::ResetRemainCheck(bool isRunning) {
    // The mark is hidden and the full delay restored whether the check starts or stops.
    if (LevelScene* scene = Scene()) scene->mClickMarkObj2->SetActive(false);
    mIsStartRemainCheck = isRunning;
    mCurRemainCheckTime = kHintDelay;
}

void PullBrickManager::UpdateCheckRemian(float time) {
    // While one of these conditions holds, the countdown stands still and keeps its remaining
    // time; only ResetRemainCheck refills it.
    if (mBattleState != BattleState::NONE || Pull().IsAddForce() || !mIsStartRemainCheck || !HasChains()) return;
    if (IsGuideStepRunning()) return;
    mCurRemainCheckTime -= time;
    if (mCurRemainCheckTime > 0) return;
    StopRemainCheck();
    // Shown last, because ResetRemainCheck hides this same mark.
    Scene()->mClickMarkObj2->SetActive(true);
}

}  // namespace keld
