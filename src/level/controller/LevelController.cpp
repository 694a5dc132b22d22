/*
 * Steps a running level by one frame and keeps its score, pause, speed-up, idle hint and camera
 * size. BattleUpdate runs the parts in a fixed order. A result passes from CheckBattleOver through
 * Decide into BATTLE_OVER, which UpdateState turns into a win or a loss on its next call and
 * follows up on the calls after that.
 */
#include "level/controller/LevelController.h"

#include "app/dialog/DialogManager.h"
#include "battle/level/ActiveLevel.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "engine/core/Logging.h"
#include "engine/render/Screen.h"
#include "engine/ui/Label.h"
#include "level/car/CarCtr.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"
#include "model/GuideState.h"
#include "model/record/UserModel.h"

namespace keld {
namespace {

constexpr float kScorePopScale = 1.2f;
constexpr float kScorePopTime = 0.2f;
/// Keeps a sum that falls just short of a whole number from reading one too low.
constexpr float kScoreSlack = 0.000001f;

constexpr float kHintDelay = 5;
constexpr float kFirstWallHintDelay = 1.5f;

constexpr float kCameraSize = 12;
constexpr float kNarrowestAspect = 0.5f;

}  // namespace

// Null both without an active controller and with one of another kind.
LevelController* ActiveLevelController() { return dynamic_cast<LevelController*>(ActiveController()); }

LevelScene* LevelController::Scene() const { return static_cast<LevelScene*>(mScene.Get()); }

CarCtr* LevelController::Car() const { return mScene ? static_cast<CarCtr*>(mScene->GetCar()) : nullptr; }

AllBrickCtr* LevelController::Wall() const {
    return mScene ? static_cast<AllBrickCtr*>(mScene->GetCurAllBrickCtr()) : nullptr;
}

void LevelController::BattleUpdate(float time) {
    if (!mIsInitFinish || UpdateOpening(time)) return;
    UpdateExtraThreeChoose();
    UpdateState(time);
    BattleProcessUpdate(time);
    mBattlefieldEffects.UpdateBattlefieldExecutionList(time);
    UpdateWaitChangeState(time);
    UpdateChangeState(time);
    UpdateScore(time);
    UpdateObjects(time);
    UpdateCheckRemian(time);
}

void LevelController::UpdateState(float time) {
    using enum BattleState;
    if (mBattleState == BATTLE_OVER) {
        WriteLog(Severity::Info, mBattleResult == kLost ? "游戏结束---输了" : "游戏结束---赢了");
        mBattleState = mBattleResult == kLost ? BATTLE_LOSE : BATTLE_WIN;
        mBattleOverState = OverStep::Decided;
        mBattleOverTimer = 0;
    } else if (mBattleState == BATTLE_WIN) {
        UpdateWin();
    } else if (mBattleState == BATTLE_LOSE) {
        UpdateLoss(time);
    }
    if (mBattleState >= BATTLE_START) return;
    if (const int result = CheckBattleOver(); result != kUndecided) Decide(result);
}

int LevelController::CheckBattleOver() const {
    // Victory is tested first, so a hero who falls in the same frame as the last enemy still wins.
    if (mWaveFinished && GetNotDeadBattleEnemyNum() == 0) return kWon;
    const UnitPtr& hero = mBattlePlayerObjectData;
    if (!hero) return kLost;
    // A heal that lands in the frame of his death gives him hit points, but does not raise him.
    const bool isAlive = hero->GetCurHp() > 0 && !hero->mIsDead;
    // Any count other than 0, even a negative one, keeps a dead hero's run undecided.
    return isAlive || hero->mReBrithCount != 0 ? kUndecided : kLost;
}

void LevelController::Decide(int result) {
    // Revive puts this state back, so it must be read before BATTLE_OVER replaces it.
    mStateBeforeResult = mBattleState;
    mBattleResult = result;
    if (result == kWon) mHasBeenPlayed = true;
    mBattleState = BattleState::BATTLE_OVER;
    mIsGameOver = true;
}

// A sum of 2.9999995 reads as 3, while 2.9 still reads as 2.
int LevelController::ShownScore() const { return TruncToInt(mAllScore + kScoreSlack); }

// Three changes queued in one frame take three frames to add up, and each starts the 0.2 second
// pop again.
void LevelController::UpdateScore(float time) {
    mScoreScaleAnimTimer -= time;
    if (!mScoreQueue.empty()) {
        mAllScore += mScoreQueue.front();
        mScoreQueue.pop_front();
        mScoreScaleAnimTimer = kScorePopTime;
    }
    Scene()->mScoreText->GetNode().SetLocalScale(mScoreScaleAnimTimer > 0 ? kScorePopScale : 1);
}

void LevelController::Pause() {
    mIsPause = true;
    // The speed-up is a factor of its own, so a fight paused at double speed resumes at double
    // speed.
    mTimeScale = 0;
}

void LevelController::Resume() {
    mIsPause = false;
    mTimeScale = 1;
}

void LevelController::SwitchFastFight(float fastRate) {
    mIsFastFight = !mIsFastFight;
    mBattleTimeRate = mIsFastFight ? fastRate : 1;
}

void LevelController::ResetRemainCheck(bool isRunning) {
    if (mScene) Scene()->mClickMarkObj2->SetActive(false);
    if (AllBrickCtr* wall = Wall()) wall->EndSoftGuid();
    mIsStartRemainCheck = isRunning;
    // The short wait needs the user model's chapter to be 1 as well, so replaying the first level
    // later waits the full 5 seconds.
    const bool isFirstWallEver = mCurChapterID == 1 && mCurLevelID == 0 && UserModel::Instance().mChapterID == 1;
    mCurRemainCheckTime = isFirstWallEver ? kFirstWallHintDelay : kHintDelay;
}

void LevelController::UpdateCheckRemian(float time) {
    // These conditions hold the countdown where it is; they do not wind it up again.
    if (mBattleState != BattleState::NONE || mPull.IsAddForce() || !mIsStartRemainCheck || !HasChains()) return;
    if (!Wall() || IsGuideStepRunning() || DialogManager::Instance()->IsDialogExist()) return;
    mCurRemainCheckTime -= time;
    if (mCurRemainCheckTime > 0) return;
    // This has to come first, because it hides the very marker and wall guide that the next lines
    // show. It also clears the running flag, so the hint comes once per start.
    StopRemainCheck();
    Scene()->mClickMarkObj2->SetActive(true);
    Wall()->StartSoftGuid();
}

bool LevelController::HasChains() const { return Car() && Car()->GetCarAttributeValue(AttributeType::ChainCount) > 0; }

float LevelController::GetCurCameraOrthographicSize() {
    const float aspect = Screen::kWidth / Screen::kHeight;
    // An aspect of 0.4 gives 0.5 / 0.4 * 12 = 15, whose half width of 6 equals that of size 12 at
    // aspect 0.5.
    return aspect > kNarrowestAspect ? kCameraSize : kNarrowestAspect / aspect * kCameraSize;
}

}  // namespace keld
