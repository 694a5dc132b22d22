/*
 * Moves a level between the pull phase (NONE) and the fight (Battle) in two steps: ChangeState
 * only records what is wanted, and UpdateChangeState carries it out through SetChangeState after a
 * short delay. UpdateWaitChangeState asks for the fight once the wall has come to rest, and on the
 * way it may pause the game to offer more pulls, until a callback of the dialog resumes it. Both
 * updates do nothing once mBattleState has reached BATTLE_OVER.
 */
#include "app/core/ConstantDialogs.h"
#include "app/dialog/DialogManager.h"
#include "app/remote/RemoteConfigLoader.h"
#include "battle/unit/BattleUnitObjectData.h"
#include "config/GeneralTables.h"
#include "config/LevelTables.h"
#include "config/SkillTables.h"
#include "engine/core/Logging.h"
#include "level/car/CarCtr.h"
#include "level/controller/LevelController.h"
#include "level/dialogs/InBattleAdDialog.h"
#include "level/scene/LevelScene.h"
#include "level/wall/AllBrickCtr.h"

namespace keld {
namespace {

/// Seconds for which the wall must stand still.
constexpr float kWaitChangeTime = 1;
// Seconds between the request for a state and its start.
constexpr float kChangeStateTime = 1;

/// Counts `time`; true, and back at 0, once the wall has settled.
bool HasSettled(float& timer, float time) {
    timer += time;
    if (timer < kWaitChangeTime) return false;
    // Back at 0, the same timer can serve twice in a row: first for the offer of more pulls, then
    // for the change to the fight.
    timer = 0;
    return true;
}

}  // namespace

bool LevelController::IsAdChapter() const {
    return mCurChapterID >= StaticDataInterface::Configs().GetIntDataById("BattleMultRewardUnlockChapter");
}

bool LevelController::OffersAds() const {
    return RemoteConfigLoader::Instance()->RemoteConfigAd().IsOpenAd() && HasInLevelAds();
}

void LevelController::UpdateWaitChangeState(float time) {
    // mNextBattleState keeps its value after a change is done, so the second test holds this
    // method back during the whole fight, not just during the delay before it.
    if (mIsChangeState || mNextBattleState == BattleState::Battle || mScene->mIsMoveCamera) return;
    if (mBattleState >= BattleState::BATTLE_OVER || mIsNextGoToTheGasStation) return;
    // Where the wall could not be built there is nothing to pull at, and the fight follows all the same.
    if (Wall() && (mPull.IsAddForce() || HasChains())) return;
    // A missing wall counts as still, or the fight would never start without one.
    const bool isWallStill = !Wall() || Wall()->JudgeIsStatic();
    if (UpdateMorePullsOffer(time, isWallStill)) return;
    if (!isWallStill) {
        mWaitChangeTimer = 0;
        return;
    }
    // The flag is set even when there is no car. SetChangeState clears it as the fight starts, so
    // the extra score is given once per pull phase and not on each frame of the wait.
    if (!std::exchange(mIsHaveAddScore, true) && Car()) {
        const float extraScore = Car()->GetCarAttributeValue(AttributeType::ExtraGetScore);
        LogDebug("每局额外获得积分：{0}", extraScore);
        ChangeScore(extraScore);
    }
    if (HasSettled(mWaitChangeTimer, time)) ChangeState(BattleState::Battle);
}

bool LevelController::UpdateMorePullsOffer(float time, bool isWallStill) {
    // As long as the offer is open, the caller must not go on to the fight.
    if (mIsPopAd) return true;
    if (mAdAddChainWaveCount || !OffersAds()) return false;
    if (mGetPullAdCount >= StaticDataInterface::Configs().GetIntDataById("InBattleGainMorePullsAdCount")) return false;
    if (!isWallStill || !HasSettled(mWaitChangeTimer, time)) return true;
    // Set before the test below, so the offer is weighed once and not on each frame. If it is not
    // worth making, the timer is already back at 0 and the wall has to rest for another second
    // before the fight.
    mAdAddChainWaveCount = true;
    if (!IsMorePullsWorthOffering()) return false;
    mIsPopAd = true;
    Pause();
    OpenMorePullsDialog();
    return true;
}

bool LevelController::IsMorePullsWorthOffering() const {
    const StaticConfig& configs = StaticDataInterface::Configs();
    // mCurLevelID counts from 0 and the configured level from 1: an id of 4 meets an unlock level
    // of 5.
    return Wall() && mCurLevelID + 1 >= configs.GetIntDataById("AutoPopInBattleGetPullUnlockLevelID") &&
           1 - Wall()->GetSurplusPrefect() < configs.GetFloatDataById("AutoPopInBattleGetPullUnlockProcess") &&
           PopGetPullIsEnoughSkillConditional();
}

bool LevelController::PopGetPullIsEnoughSkillConditional() const {
    AllBrickCtr* wall = Wall();
    if (!wall) return false;
    const float enoughShare = StaticDataInterface::Configs().GetFloatDataById("AutoPopInBattleGetPullUnlockSkill");
    return std::ranges::any_of(mCurBattleChapterData.onWarSkillIDs, [&](const std::string& skillID) {
        const Static_Skill_t* skill = StaticDataInterface::Skill().GetSkillData(skillID);
        if (!skill || GetCurSkillChooseCount(skillID) < skill->ChooseIntensifyCount) return false;
        const std::string propID = StaticDataInterface::BrickProp().GetBrickPropIDBySkillID(skillID);
        const auto placed = static_cast<float>(wall->GetAllSkillBrickCount(propID));
        // With 20 bricks placed and 15 left, 1 - 15 / 20 = 0.25 passes a limit of 0.3. The test
        // for more than 0 comes first, as it keeps the division from a zero.
        return placed > 0 && 1 - static_cast<float>(wall->GetCurSkillBrickCount(propID)) / placed < enoughShare;
    });
}

void LevelController::OpenMorePullsDialog() {
    // The player may have opened it by hand just before.
    if (DialogManager::Instance()->IsDialogExist(Constant::InBattleAdDialog)) return;
    // Both callbacks hold this controller by pointer, so it has to outlive the dialog.
    DialogManager::Instance()->CreateDialog(Constant::InBattleAdDialog,
                                            {InBattleAdDialog::kAdType(InBattleAdDialog::Kind::MorePulls),
                                             DialogParam::PullCallBack([this] { AdAddChainCountCallBack(); }),
                                             DialogParam::CloseCallBack([this] { CloseAddChainCountCallBack(); })});
}

void LevelController::AdAddChainCountCallBack() {
    ++mGetPullAdCount;
    // The reward takes the same way out as a plain close, because mIsPopAd and the pause have to
    // be released in both cases.
    CloseAddChainCountCallBack();
}

void LevelController::CloseAddChainCountCallBack() {
    mIsPopAd = false;
    Resume();
}

void LevelController::ChangeState(BattleState battleState) {
    mNextBattleState = battleState;
    mIsChangeState = true;
    if (battleState != BattleState::Battle) return;
    // What belongs to the pull phase ends with the request, without waiting for the delay.
    StopRemainCheck();
    Scene()->mChainCountUIObj->SetActive(false);
}

void LevelController::UpdateChangeState(float time) {
    // A change waits out a loss, as a revive may take that back.
    if (!mIsChangeState || mScene->mIsMoveCamera || mBattleState >= BattleState::BATTLE_OVER) return;
    // The timer is 0 only on the first frame of the wait, which keeps the buffs from being
    // stripped again on each later one.
    if (mChangeStateTimer == 0 && mNextBattleState == BattleState::NONE) {
        for (const UnitPtr& unit : UnitList(Units())) unit->RemoveBuffByCondition();
    }
    mChangeStateTimer += time;
    if (mChangeStateTimer <= kChangeStateTime) return;
    // The request is closed before the new state is set, so it is used up even if SetChangeState
    // turns it down.
    mIsChangeState = false;
    mChangeStateTimer = 0;
    SetChangeState(mNextBattleState);
}

void LevelController::SetChangeState(BattleState battleState) {
    // The hero's entrance, which no pause stops, must not undo a result.
    if (mBattleState >= BattleState::BATTLE_OVER) return;
    if (battleState == BattleState::NONE) {
        if (Car()) Car()->ResetCardAttr();
        if (mBattlePlayerObjectData) mBattlePlayerObjectData->ResetPlerAttr();
    } else if (battleState == BattleState::Battle) {
        mIsHaveAddScore = false;
        mHasBeenPlayed = true;
    }
    mBattleState = battleState;
}

}  // namespace keld
